#pragma once
// Level 6 on the game's own art, started with New, and the habits its tests share.

#include <functional>
#include <string>

#include "packages/level6/Level6.h"
#include "platform/runtime/stage.h"
#include "tests/game/level_fixture.h"

namespace level6test {

using platform::ClipRef;
using roomescape::Level6;
using roomescape::LevelBase;

// The app started again on what an earlier run stored, and level 6 continued from its start
// page.
using Rerun = gametest::Rerun<Level6, 6>;

class Level6Test : public gametest::LevelTest<Level6, 6> {
  protected:
    ClipRef state(int n, int k) { return LevelBase::stateOf(spot(n, k), k); }
    ClipRef slot(int id) { return level().slot(id); }
    // Lets frames pass until `done` holds (five seconds at most).
    void runUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 150 && !done(); ++i) frames(1);
    }
};

}  // namespace level6test
