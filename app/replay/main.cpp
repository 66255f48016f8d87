// roomescape-replay: the game headless on a virtual clock, played by scripts.

#include <algorithm>
#include <set>

#include "app/replay/game.h"
#include "packages/MainClass.h"
#include "packages/framework/LevelBase.h"

namespace {

using platform::ClipRef;
using roomescape::LevelBase;
using roomescape::MainClass;

class GameAdapter final : public replay::Game {
  public:
    GameAdapter(platform::Stage& stage, platform::Services& services)
        : stage_(stage), main_(stage, services) {
        // The root reaches the stage right after the app object is made.
        main_.StageInit();
    }

    std::optional<replay::Record> levelRecord() const override {
        const LevelBase* l = main_.firstLevelObject();
        if (!l) return std::nullopt;
        const roomescape::Record r = l->saveRecord();
        return replay::Record(r.begin(), r.end());
    }

    void quitSaving() override {
        // As the exit dialog's Yes: every level object the shell holds saves, then the app quits.
        for (int k = 1; k <= 6; ++k) {
            if (LevelBase* l = main_.levelObject(k)) l->SAVE_FUN();
        }
        main_.services().app.requestQuit();
    }

    bool goToLevelSelect() override {
        waitFor([&] { return label() == "a2"; }, 10000);
        tap(main_.GAME_MC->child("play_btn"));
        tap(main_.GAME_MC->child("next_btns"));
        return label() == "a4";
    }

    bool enterLevel(int k) override {
        if (!goToLevelSelect()) return false;
        const std::string name = "L" + std::to_string(k);
        if (main_.GAME_MC->child(name)->currentFrame() == 2) {
            tap(main_.GAME_MC->child(name));
            tap(main_.GAME_MC->child("level_ad")->child("levelYes"));
            waitFor([&] { return !stage_.inputLocked(); }, 1000);
        }
        tap(main_.GAME_MC->child(name));
        waitFor([&] { return main_.levelObject(k) != nullptr; }, 1000);
        return main_.levelObject(k) != nullptr;
    }

    std::vector<std::string> invariantViolations() const override {
        std::vector<std::string> out;
        for (int k = 1; k <= 6; ++k) {
            const LevelBase* l = main_.levelObject(k);
            if (!l) continue;
            std::set<int> seen;
            for (int id : l->GAME_Arr) {
                const std::string where =
                    "level " + std::to_string(k) + ": GAME_Arr holds " + std::to_string(id);
                if (id < 1 || id > l->GAME_Total)
                    out.push_back(where + ", outside 1.." + std::to_string(l->GAME_Total));
                else if (l->OBJECTTAKE_ARR[static_cast<std::size_t>(id)] != 1)
                    out.push_back(where + " without its take flag");
                if (!seen.insert(id).second) out.push_back(where + " twice");
            }
        }
        return out;
    }

  private:
    std::string label() const { return main_.GAME_MC->currentLabel(); }

    template <class Done>
    void waitFor(Done done, int ms) {
        auto& s = stage_.scheduler();
        const platform::Micros end = s.now() + ms * platform::Micros{1000};
        while (!done()) {
            const auto due = s.nextDue();
            if (!due || *due > end) break;
            s.advanceTo(*due);
        }
    }

    void tap(const ClipRef& c) {
        waitFor([&] { return !stage_.inputLocked(); }, 5000);
        if (!c.isSet()) return;
        const platform::Rect b = c->stageBounds();
        const platform::Point p{(b.left + b.right) / 2, (b.top + b.bottom) / 2};
        stage_.pointerDown(p);
        stage_.pointerUp(p);
        stage_.scheduler().runDue();
    }

    platform::Stage& stage_;
    MainClass main_;
};

}  // namespace

int main(int argc, char** argv) {
    return replay::replayMain(
        argc, argv, {ROOMESCAPE_ASSETS_DIR, [](platform::Stage& stage, platform::Services& s) {
                         return std::make_unique<GameAdapter>(stage, s);
                     }});
}
