// The level table of the kit's replay program: the fixture level in level 1's place. Levels 2
// to 6 are never played here; their rows make level objects with one empty scene on their own
// placeholder clips, so that the shell's table stays whole without the levels' code.

#include "packages/levels.h"

#include "packages/framework/LevelBase.h"
#include "tests/kit/KitLevel.h"

namespace roomescape {

namespace {

class UnplayedLevel final : public LevelBase {
  public:
    UnplayedLevel(Shell& shell, platform::ClipRef levelClip, const LevelData& data)
        : LevelBase(shell, std::move(levelClip), data) {}
};

template <int K>
const LevelData& unplayedData() {
    static const LevelData d = [] {
        LevelData l;
        l.level = K;
        l.spots = {0};
        l.complete = {{}, {0}};
        l.completion = {{}, {{}}};
        l.buttons = {{}, {0, 0, 0, 0}};
        l.navigation = {{}, {{"", "", "", ""}}};
        l.windowItems = {0};
        l.windowRules = {{}};
        return l;
    }();
    return d;
}

template <int K>
std::unique_ptr<LevelBase> makeUnplayed(Shell& shell, platform::ClipRef levelClip) {
    return std::make_unique<UnplayedLevel>(shell, std::move(levelClip), unplayedData<K>());
}

const std::array<LevelRow, 6> kLevels = {{
    {1, "MainGameMc1", "LEVEL1", &makeLevel<KitLevel>},
    {2, "MainGameMc2", "LEVEL2", &makeUnplayed<2>},
    {3, "MainGameMc3", "LEVEL3", &makeUnplayed<3>},
    {4, "MainGameMc4", "LEVEL4", &makeUnplayed<4>},
    {5, "MainGameMc5", "LEVEL5", &makeUnplayed<5>},
    {6, "MainGameMc6", "LEVEL6", &makeUnplayed<6>},
}};

}  // namespace

const std::array<LevelRow, 6>& levelTable() {
    return kLevels;
}

}  // namespace roomescape
