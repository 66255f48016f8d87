/*
 * Pairs each level's number with two name strings and the function that makes its class, in one
 * constant table handed out by reference.
 */
#include "packages/levels.h"

#include "packages/level1/Level1.h"
#include "packages/level2/Level2.h"
#include "packages/level3/Level3.h"
#include "packages/level4/Level4.h"
#include "packages/level5/Level5.h"
#include "packages/level6/Level6.h"

namespace roomescape {

namespace {

// Rows run in level order, so level n sits at index n - 1: level 3 is kLevels[2]. The size is
// repeated in levelTable's return type, and both must change together.
const std::array<LevelRow, 6> kLevels = {{
    {1, "MainGameMc1", "LEVEL1", &makeLevel<Level1>},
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
