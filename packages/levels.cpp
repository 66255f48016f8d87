#include "packages/levels.h"

#include "packages/level1/Level1.h"
#include "packages/level2/Level2.h"
#include "packages/level3/Level3.h"
#include "packages/level4/Level4.h"
#include "packages/level5/Level5.h"
#include "packages/level6/Level6.h"

namespace roomescape {

namespace {

template <class L>
std::unique_ptr<LevelBase> make(Shell& shell, platform::ClipRef levelClip) {
    return std::make_unique<L>(shell, std::move(levelClip));
}

const std::array<LevelRow, 6> kLevels = {{
    {1, "MainGameMc1", "LEVEL1", &make<Level1>},
    {2, "MainGameMc2", "LEVEL2", &make<Level2>},
    {3, "MainGameMc3", "LEVEL3", &make<Level3>},
    {4, "MainGameMc4", "LEVEL4", &make<Level4>},
    {5, "MainGameMc5", "LEVEL5", &make<Level5>},
    {6, "MainGameMc6", "LEVEL6", &make<Level6>},
}};

}  // namespace

const std::array<LevelRow, 6>& levelTable() {
    return kLevels;
}

const LevelRow& levelRow(int k) {
    return kLevels[static_cast<std::size_t>(k >= 1 && k <= 6 ? k - 1 : 0)];
}

}  // namespace roomescape
