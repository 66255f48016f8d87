// The cabinet of room 3 (spot 5): the wheel in its socket, then its two wheels, each turned
// once in either order; and the sub-view that leads there.

#include <string>

#include "tests/level5/level5_fixture.h"

namespace level5test {
namespace {

class Level5Wheels : public Level5Test {
  protected:
    // The cabinet opened with the wheel already in its socket: the wheels on show.
    ClipRef openWheels() {
        level().setFlag(19);
        const ClipRef cabinet = open(3, 5);
        EXPECT_EQ(cabinet->currentLabel(), "a3");
        return cabinet;
    }
    ClipRef wheel(const ClipRef& cabinet, int w) { return cabinet->child("r" + std::to_string(w)); }
};

TEST_F(Level5Wheels, TheSocketTakesTheWheelInItsSubViewAndDownGoesBackTwice) {
    give(20);
    const ClipRef cabinet = open(3, 5);
    EXPECT_EQ(cabinet->currentLabel(), "a1");
    tap(cabinet->child("clickmc"));
    EXPECT_EQ(cabinet->currentLabel(), "a2");
    EXPECT_TRUE(level().DOWN_CLIP == cabinet);
    down();  // back to the cabinet's front
    EXPECT_EQ(cabinet->currentLabel(), "a1");
    EXPECT_EQ(spot(3, 5)->currentFrame(), 2);
    tap(cabinet->child("clickmc"));
    select(20);
    tap(cabinet->child("hitMc"));
    EXPECT_TRUE(flag(19));
    EXPECT_FALSE(level().isHeld(20));
    EXPECT_EQ(cabinet->currentLabel(), "a3");
    // The sub-view is still open: Down leads back to "a1", which goes straight on to the
    // wheels; a second Down closes the close-up.
    down();
    EXPECT_EQ(cabinet->currentLabel(), "a3");
    EXPECT_EQ(wheel(cabinet, 2)->rotation(), 180);
    down();
    EXPECT_EQ(spot(3, 5)->currentFrame(), 1);
    EXPECT_EQ(openWheels()->currentLabel(), "a3");
}

struct Order {
    const char* name;
    int first, second;
};

// Wheel 1 counts at its tap, wheel 2 when its turn ends; each turn is a whole turn, locked.
TEST_F(Level5Wheels, OneTurnOfEachWheelInEitherOrderOpensTheCabinet) {
    for (const Order& o : {Order{"wheel 1 first", 1, 2}, Order{"wheel 2 first", 2, 1}}) {
        SCOPED_TRACE(o.name);
        resetHere();
        const ClipRef cabinet = openWheels();
        EXPECT_EQ(wheel(cabinet, 1)->rotation(), 0);
        EXPECT_EQ(wheel(cabinet, 2)->rotation(), 180);
        tap(wheel(cabinet, o.first));
        EXPECT_TRUE(stage.inputLocked());
        EXPECT_EQ(flag(21), o.first == 1);
        run(300);
        EXPECT_NE(wheel(cabinet, o.first)->rotation(), o.first == 1 ? 0 : 180);
        EXPECT_FALSE(flag(22));
        settle();
        EXPECT_EQ(wheel(cabinet, o.first)->rotation(), o.first == 1 ? 0 : 180)
            << "a turn ends where it began";
        EXPECT_FALSE(flag(20));
        tap(wheel(cabinet, o.second));
        if (o.second == 1) {
            EXPECT_TRUE(flag(20)) << "wheel 2 counted already: solved at the tap";
        } else {
            EXPECT_FALSE(flag(20)) << "wheel 2 counts only when its turn ends";
            run(700);
            EXPECT_TRUE(flag(22));
            EXPECT_TRUE(flag(20));
        }
        settle();
        EXPECT_EQ(cabinet->currentLabel(), "a5");
        EXPECT_FALSE(stage.inputLocked());
        EXPECT_TRUE(offered(cabinet, 10));
        pickUp(cabinet, 10);
        down();
        EXPECT_EQ(spot(3, 5)->currentLabel(), "a3");
        EXPECT_FALSE(spotArmed(3, 5));
    }
}

TEST_F(Level5Wheels, AWheelTurnedStaysCountedAndTheAnglesStartAgainAtEveryLook) {
    ClipRef cabinet = openWheels();
    tap(wheel(cabinet, 2));
    run(300);
    pokeAt(lc("DownBtn"));  // input is locked mid-turn: the tap is lost
    EXPECT_EQ(spot(3, 5)->currentFrame(), 2);
    settle();
    EXPECT_TRUE(flag(22));
    tap(wheel(cabinet, 2));  // again: it turns, and nothing else
    settle();
    EXPECT_FALSE(flag(20));
    down();
    cabinet = open(3, 5);
    EXPECT_EQ(wheel(cabinet, 1)->rotation(), 0);
    EXPECT_EQ(wheel(cabinet, 2)->rotation(), 180);
    tap(wheel(cabinet, 1));
    EXPECT_TRUE(flag(20));
    settle();
    EXPECT_EQ(cabinet->currentLabel(), "a5");
    // Solved and not taken: every look goes straight to the tin box.
    down();
    EXPECT_EQ(open(3, 5)->currentLabel(), "a5");
}

// Back, No and Down while a wheel turns: the dialog gives the turn's lock back and the Down is
// lost; the turn ends and lifts it.
TEST_F(Level5Wheels, TheExitDialogDuringATurnGivesItsLockBack) {
    const ClipRef cabinet = openWheels();
    tap(wheel(cabinet, 2));
    backAndNo();
    EXPECT_TRUE(stage.inputLocked());
    pokeAt(lc("DownBtn"));
    EXPECT_EQ(spot(3, 5)->currentFrame(), 2);
    settle();
    EXPECT_TRUE(flag(22));
    EXPECT_FALSE(stage.inputLocked());
}

// The close-up taken away while a wheel turns: its turn goes with it, and input is free.
TEST_F(Level5Wheels, ACabinetGoneMidTurnLeavesInputFree) {
    const ClipRef cabinet = openWheels();
    tap(wheel(cabinet, 1));
    EXPECT_TRUE(stage.inputLocked());
    platform::Event none{};
    level().DownBtn_fun(none);
    settle();
    EXPECT_FALSE(stage.inputLocked());
    EXPECT_EQ(level().turning, 0);
}

}  // namespace
}  // namespace level5test
