// The exit dialog opened in the middle of a locked animation or a close's delay: No gives the
// game back its lock, so the taps on Down that follow are lost and the curtain still uncovers
// the fuse box, door 2 still opens, and the flower pot's delay still lifts its lock.

#include "tests/level4/level4_fixture.h"

namespace level4test {
namespace {

class Level4Dialog : public Level4Test {
  protected:
    void backNoAndDownTwice() {
        ASSERT_TRUE(app.sendKey(platform::Key::Back));
        tap(stage.root()->child("ext_level")->child("exNo"));
        EXPECT_TRUE(stage.inputLocked());
        pokeAt(lc("DownBtn"));
        pokeAt(lc("DownBtn"));
    }
};

TEST_F(Level4Dialog, TheCurtainStillUncoversTheFuseBox) {
    openDoors();
    walkTo(2);
    const ClipRef v = open(2, 6);
    tap(v->child("clickmc"));
    EXPECT_TRUE(flag(24));
    backNoAndDownTwice();
    settle();
    EXPECT_EQ(level().GME_TOPCOUNT, 6) << "the close-up stayed open";
    EXPECT_EQ(v->currentLabel(), "a3");
    EXPECT_EQ(level().COMPLETE_ARR[2][7], 0);
    down();
    EXPECT_TRUE(spotArmed(2, 7));
}

TEST_F(Level4Dialog, DoorTwoStillOpensWithItsArrow) {
    openDoors(false);
    walkTo(2);
    give(20);
    const ClipRef v = open(2, 11);
    use(v, 20);
    EXPECT_TRUE(flag(29));
    backNoAndDownTwice();
    settle();
    EXPECT_TRUE(flag(30));
    EXPECT_TRUE(flag(31));
    EXPECT_EQ(level().GME_TOPCOUNT, 0);
    EXPECT_TRUE(lc("RightBtn")->visible());
    EXPECT_FALSE(stage.inputLocked());
}

}  // namespace
}  // namespace level4test
