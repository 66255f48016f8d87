// monkey-fixture: the replay program on the game's shell and art, with a level table of its own
// whose level 1 breaks one of the rules the monkey checks, so that a test can see each check
// fire. Which rule is named by the environment variable MONKEY_FIXTURE_FAULT (unset or "none":
// a level that keeps every rule), so that the replay scripts the monkey writes run the same
// broken level again. The level has level 1's tables and art but none of its content: a few
// moments after New it breaks its rule by itself, whatever the monkey taps. Levels 2 to 6 are
// the game's own data on the shared code, as the game has them.

#include <cstdlib>
#include <string>
#include <string_view>

#include "app/replay/game_adapter.h"
#include "packages/framework/LevelBase.h"
#include "packages/level1/Level1.h"
#include "packages/level2/Level2.h"
#include "packages/level3/Level3.h"
#include "packages/level4/Level4.h"
#include "packages/level5/Level5.h"
#include "packages/level6/Level6.h"
#include "packages/levels.h"

namespace roomescape {

namespace {

enum class Fault {
    None,
    HitFlagCleared,    // a hit flag set, then cleared
    TakeFlagCleared,   // a take flag set, then cleared
    HeldNotTaken,      // an item in GAME_Arr without its take flag
    HeldTwice,         // an item in GAME_Arr twice
    RecordUnloadable,  // a record written that the level refuses to load
    LockLeft,          // input locked with nothing to unlock it
    Diagnostic,        // a move to a label the art does not have
};

Fault faultFromEnvironment() {
    const char* v = std::getenv("MONKEY_FIXTURE_FAULT");
    const std::string_view name = v ? v : "none";
    if (name == "hit") return Fault::HitFlagCleared;
    if (name == "take") return Fault::TakeFlagCleared;
    if (name == "untaken") return Fault::HeldNotTaken;
    if (name == "twice") return Fault::HeldTwice;
    if (name == "record") return Fault::RecordUnloadable;
    if (name == "lock") return Fault::LockLeft;
    if (name == "diagnostic") return Fault::Diagnostic;
    return Fault::None;
}

class BrokenLevel final : public LevelBase {
  public:
    BrokenLevel(Shell& shell, platform::ClipRef levelClip)
        : LevelBase(shell, std::move(levelClip), Level1::data()), fault_(faultFromEnvironment()) {}

    // The first scene entry of a game (New or Continue) sets the fault going.
    void FRAME_FUN(int scene) override {
        LevelBase::FRAME_FUN(scene);
        if (started_) return;
        started_ = true;
        // Each step is more than the monkey's longest wait after the one before, so that its
        // check sees every state in between.
        switch (fault_) {
            case Fault::None:
                break;
            case Fault::HitFlagCleared:
                later(500, [this] { setFlag(5); });
                later(3000, [this] { HIT_ARR[5] = 0; });
                break;
            case Fault::TakeFlagCleared:
                later(500, [this] { OBJECTTAKE_ARR[7] = 1; });
                later(3000, [this] { OBJECTTAKE_ARR[7] = 0; });
                break;
            case Fault::HeldNotTaken:
                later(500, [this] { GAME_Arr.insert(GAME_Arr.begin(), 2); });
                break;
            case Fault::HeldTwice:
                later(500, [this] {
                    OBJECTTAKE_ARR[3] = 1;
                    GAME_Arr.insert(GAME_Arr.begin(), {3, 3});
                });
                break;
            case Fault::RecordUnloadable:
                later(500, [this] {
                    Score = -1;
                    SAVE_FUN();
                });
                break;
            case Fault::LockLeft:
                later(500, [this] { DisabledFunc(); });
                break;
            case Fault::Diagnostic:
                later(500, [this] { GAME_LEVEL->gotoAndStop("NoSuchLabel"); });
                break;
        }
    }

  private:
    Fault fault_;
    bool started_ = false;
};

const std::array<LevelRow, 6> kLevels = {{
    {1, "MainGameMc1", "LEVEL1", &makeLevel<BrokenLevel>},
    {2, "MainGameMc2", "LEVEL2", &makeLevel<Level2>},
    {3, "MainGameMc3", "LEVEL3", &makeLevel<Level3>},
    {4, "MainGameMc4", "LEVEL4", &makeLevel<Level4>},
    {5, "MainGameMc5", "LEVEL5", &makeLevel<Level5>},
    {6, "MainGameMc6", "LEVEL6", &makeLevel<Level6>},
}};

}  // namespace

const std::array<LevelRow, 6>& levelTable() {
    return kLevels;
}

}  // namespace roomescape

int main(int argc, char** argv) {
    return replay::replayMain(argc, argv, {ROOMESCAPE_ASSETS_DIR, &replay::makeGameAdapter});
}
