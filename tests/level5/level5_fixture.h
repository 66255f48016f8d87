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
    // Uses a held item on the `hitMc` of an open close-up.
    void use(const ClipRef& in, int id, const char* target = "hitMc") {
        select(id);
        tap(in->child(target));
    }
    void setFlags(std::initializer_list<int> flags) {
        for (int f : flags) level().setFlag(f);
    }
    // Lets time pass in frames until `done` holds (3 s at most).
    void runUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 90 && !done(); ++i) frames(1);
    }
    // A press and a release on the middle of a clip, whatever the input lock says.
    void pokeAt(const ClipRef& c) {
        const platform::Rect b = c->stageBounds();
        const platform::Point p{(b.left + b.right) / 2, (b.top + b.bottom) / 2};
        stage.pointerDown(p);
        stage.pointerUp(p);
    }
    // Back opens the exit dialog, whose buttons answer whatever lock was on; No closes it and
    // gives the game back the lock it had.
    void backAndNo() {
        ASSERT_TRUE(app.sendKey(platform::Key::Back));
        tap(stage.root()->child("ext_level")->child("exNo"));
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
