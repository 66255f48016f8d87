#pragma once
// Level 4 entered from the level select page and started with New, with the ways to reach its
// later rooms without playing the rooms before them, and a second run of the app on what the
// first one stored.

#include <string>

#include "packages/level4/Level4.h"
#include "tests/game/level_fixture.h"

namespace level4test {

using platform::ClipRef;

class Level4Test : public gametest::LevelTest<roomescape::Level4, 4> {
  protected:
    // Doors 1 and 2 as if opened: the flags their close-ups and animations set, and room 1
    // entered again so that its Right arrow shows.
    void openDoors(bool door2 = true) {
        for (int n : {16, 17, 18}) level().setFlag(n);
        if (door2) {
            for (int n : {29, 30, 31}) level().setFlag(n);
        }
        level().FRAME_FUN(level().CFRAME);
        settle();
    }
    ClipRef sceneView(int n, int k) { return spot(n, k)->child("m" + std::to_string(k) + "_2"); }
};

// The app started again on what an earlier run stored, and level 4 continued from its start
// page.
using Rerun = gametest::Rerun<roomescape::Level4, 4>;

}  // namespace level4test
