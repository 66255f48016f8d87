// The oil can, item 21, used twice, at the safe of room 4 (spot 3) and in the clockwork's
// window (window 4), in either order: the first use hides its slot and shows it again, still
// held and selected; the second removes it, and nothing later changes the panel.

#include <vector>

#include "tests/level5/level5_fixture.h"

namespace level5test {
namespace {

class Level5OilCan : public Level5Test {
  protected:
    void SetUp() override {
        Level5Test::SetUp();
        give(15);  // the clockwork, window 4's item
        give(21);
        give(18);  // the key card, the safe's second target
    }
    // The oil can at the safe: the slot hidden while the use plays, then the state "a3".
    void oilTheSafe(bool first) {
        const ClipRef safe = open(4, 3);
        EXPECT_EQ(safe->currentLabel(), "a1");
        use(safe, 21);
        EXPECT_TRUE(flag(8));
        EXPECT_TRUE(stage.inputLocked());
        EXPECT_FALSE(slotOf(21)->visible());
        EXPECT_TRUE(level().isHeld(21));
        settle();
        EXPECT_EQ(safe->currentLabel(), "a3");
        EXPECT_EQ(flag(29), !first);
        down();
        EXPECT_EQ(spot(4, 3)->currentLabel(), "a4");
    }
    void oilTheClockwork(bool first) {
        const ClipRef clockwork = openWindow(15, 4);
        EXPECT_EQ(clockwork->currentLabel(), "a1");
        EXPECT_FALSE(level().isSelected(15));
        select(21);
        tap(clockwork);
        EXPECT_TRUE(flag(28));
        EXPECT_FALSE(slotOf(21)->visible());
        settle();
        EXPECT_EQ(clockwork->currentLabel(), "a3");
        EXPECT_EQ(flag(30), !first);
        EXPECT_TRUE(offered(clockwork, 19));
    }
    void expectShownAgain() {
        EXPECT_TRUE(level().isHeld(21));
        EXPECT_TRUE(slotOf(21)->visible());
    }
    void expectGone() {
        EXPECT_FALSE(level().isHeld(21));
        EXPECT_TRUE(level().taken(21));
        EXPECT_GT(slotOf(21)->stageBounds().top, 640) << "parked out of view";
    }
};

TEST_F(Level5OilCan, TheSafeFirstThenTheClockworkRemovesItThere) {
    oilTheSafe(true);
    expectShownAgain();
    EXPECT_TRUE(level().isSelected(21)) << "it keeps its selection";
    oilTheClockwork(false);
    expectGone();
    pickUp(lc("InWind")->child("in_4"), 19);
    EXPECT_FALSE(level().isHeld(15)) << "taking the clock hand spends the clockwork";
    closeWindow();
    // The safe's "a3" reached again sets its own latch and leaves the panel as it is.
    const std::vector<int> held = level().GAME_Arr;
    const ClipRef safe = open(4, 3);
    EXPECT_EQ(safe->currentLabel(), "a3");
    EXPECT_TRUE(flag(29));
    EXPECT_EQ(level().GAME_Arr, held);
    expectGone();
    use(safe, 18);
    settle();
    EXPECT_EQ(safe->currentLabel(), "a5");
    EXPECT_TRUE(offered(safe, 13));
}

TEST_F(Level5OilCan, TheClockworkFirstThenTheSafeRemovesItThere) {
    oilTheClockwork(true);
    expectShownAgain();
    EXPECT_TRUE(level().isSelected(21));
    closeWindow();  // the clock hand not taken yet: the clockwork stays held
    oilTheSafe(false);
    expectGone();
    // Window 4 opened again while the clockwork is still held: its end state runs again, sets
    // its latch and changes nothing.
    const std::vector<int> held = level().GAME_Arr;
    const ClipRef clockwork = openWindow(15, 4);
    EXPECT_EQ(clockwork->currentLabel(), "a3");
    EXPECT_TRUE(flag(30));
    EXPECT_EQ(level().GAME_Arr, held);
    expectGone();
}

struct Wrong {
    const char* name;
    int selected;  // 0: none
};

// Wrong item or none: neither target acts, and both stay ready for the oil can.
TEST_F(Level5OilCan, NeitherTargetTakesAnotherItemOrNone) {
    for (const Wrong& w : {Wrong{"none", 0}, Wrong{"the key card", 18}}) {
        SCOPED_TRACE(w.name);
        const ClipRef safe = open(4, 3);
        if (w.selected != 0) select(w.selected);
        tap(safe->child("hitMc"));
        EXPECT_FALSE(flag(8));
        EXPECT_EQ(safe->currentLabel(), "a1");
        down();
        const ClipRef clockwork = openWindow(15, 4);
        if (w.selected != 0) select(w.selected);
        tap(clockwork);
        EXPECT_FALSE(flag(28));
        EXPECT_EQ(clockwork->currentLabel(), "a1");
        closeWindow();
    }
    EXPECT_TRUE(slotOf(21)->visible());
    oilTheSafe(true);
}

}  // namespace
}  // namespace level5test
