#pragma once
// Level 5 on the game's own art, started with New: the habits of its close-up tests.

#include <functional>
#include <string>

#include "packages/level5/Level5.h"
#include "platform/runtime/stage.h"
#include "tests/game/level_fixture.h"

namespace level5test {

using platform::ClipRef;

class Level5Test : public gametest::LevelTest<roomescape::Level5, 5> {
  protected:
    void setFlags(std::initializer_list<int> flags) {
        for (int f : flags) level().setFlag(f);
    }
    // Lets time pass in frames until `done` holds (3 s at most).
    void runUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 90 && !done(); ++i) frames(1);
    }
    ClipRef slotOf(int id) { return level().slot(id); }
    // A new game's tables in the room the player stands in, as between the cases of a table.
    void resetHere() {
        const int n = level().CFRAME;
        level().RESET_FUN();
        level().FRAME_FUN(n);
        settle();
    }
    // The inspection window's content clip `in_<w>`, opened by pressing its item's slot.
    ClipRef openWindow(int id, int w) {
        select(id);  // a press on the item's slot opens its window
        settle();
        EXPECT_EQ(lc("InWind")->currentLabel(), "a" + std::to_string(w));
        return lc("InWind")->child("in_" + std::to_string(w));
    }
    void closeWindow() {
        tap(lc("CloseBtn"));
        settle();
    }
};

}  // namespace level5test
