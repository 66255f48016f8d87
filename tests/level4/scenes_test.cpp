// Level 4's rooms: the arrows its doors open, the barrel, the chair, the close-ups that close
// themselves and what a Down or a save in their delay leaves, the spots that open others, the
// inspection windows, and the blind whose crank leaves before its flag comes.

#include <string>

#include "tests/level4/level4_fixture.h"

namespace level4test {
namespace {

using Level4Rooms = Level4Test;

TEST_F(Level4Rooms, EachDoorOpensItsRoomsRightArrowForGood) {
    EXPECT_FALSE(lc("RightBtn")->visible());
    EXPECT_FALSE(lc("LeftBtn")->visible());
    struct Case {
        int room, item, used, guard, opened;
        const char* door;
    };
    for (const Case c : {Case{1, 13, 16, 17, 18, "door1"}, Case{2, 20, 29, 30, 31, "door2"}}) {
        SCOPED_TRACE(c.door);
        EXPECT_FALSE(lc("RightBtn")->visible());
        give(c.item);
        const ClipRef v = open(c.room, c.room == 1 ? 9 : 11);
        use(v, c.item);
        EXPECT_TRUE(flag(c.used));
        EXPECT_FALSE(flag(c.guard));
        EXPECT_TRUE(stage.inputLocked()) << "locked from the use to the close";
        settle();
        EXPECT_TRUE(flag(c.guard));
        EXPECT_EQ(level().GME_TOPCOUNT, 0);
        EXPECT_TRUE(flag(c.opened));
        EXPECT_TRUE(lc("RightBtn")->visible());
        EXPECT_EQ(level().BTN_Array[static_cast<std::size_t>(c.room)][1], 1);
        EXPECT_EQ(level().container(c.room)->child(c.door)->currentLabel(), "a3");
        tap(lc("RightBtn"));
        settle();
        EXPECT_EQ(level().CFRAME, c.room + 1);
        EXPECT_TRUE(lc("LeftBtn")->visible());
    }
    EXPECT_FALSE(lc("RightBtn")->visible()) << "room 3 has no Right";
    walkTo(1);
    EXPECT_EQ(level().container(1)->child("door1")->currentLabel(), "a3");
}

TEST_F(Level4Rooms, TheClampSetsTheBarrelGoingAndTheBarrelOffersTheHammerUntilTaken) {
    give(1);
    const ClipRef v = open(1, 1);
    use(v, 1);
    EXPECT_TRUE(flag(1));
    settle();
    EXPECT_TRUE(flag(2));
    EXPECT_TRUE(flag(3));
    EXPECT_FALSE(spotArmed(1, 1));
    const ClipRef barrel = level().container(1)->child("barel");
    EXPECT_EQ(barrel->currentLabel(), "a3");
    EXPECT_TRUE(offered(barrel, 2));
    // Entered again, the barrel is open at once and still offers the hammer.
    level().FRAME_FUN(1);
    settle();
    EXPECT_TRUE(offered(barrel, 2));
    pickUp(barrel, 2);
    level().FRAME_FUN(1);
    settle();
    EXPECT_FALSE(barrel->child("obj2_0")->visible());
}

TEST_F(Level4Rooms, TheWheelOnTheChairOpensTheCupboardWithoutLeavingTheRoom) {
    EXPECT_FALSE(spotArmed(1, 3));
    const ClipRef chair = level().container(1)->child("Chair");
    give(5);
    give(1);
    // Another item, or none, changes nothing.
    tap(chair->child("hitMc"));
    settle();
    select(1);
    tap(chair->child("hitMc"));
    settle();
    EXPECT_FALSE(flag(7));
    select(5);
    tap(chair->child("hitMc"));
    settle();
    EXPECT_TRUE(flag(7));
    EXPECT_FALSE(level().isHeld(5));
    EXPECT_EQ(chair->currentLabel(), "a2");
    EXPECT_TRUE(spotArmed(1, 3));
    level().FRAME_FUN(1);
    settle();
    EXPECT_TRUE(spotArmed(1, 3)) << "the chair's a2 opens the cupboard at every entry";
    const ClipRef v = open(1, 3);
    pickUp(v, 7);
    down();
    EXPECT_FALSE(spotArmed(1, 3));
}

// Input is free during the flower pot's delay: a Down first lets the plant grow at that entry,
// and the delay then finds no close-up and only lifts the lock.
class Level4FlowerPot : public Level4Test {
  protected:
    void sow(bool downFirst) {
        give(8);
        const ClipRef v = open(1, 6);
        use(v, 8);
        EXPECT_TRUE(flag(11));
        for (int i = 0; i < 30 && v->currentLabel() != "a3"; ++i) frames(1);
        ASSERT_EQ(v->currentLabel(), "a3");
        EXPECT_FALSE(stage.inputLocked());
        EXPECT_EQ(level().GME_TOPCOUNT, 6);
        if (downFirst) tap(lc("DownBtn"));
        settle();
        EXPECT_EQ(level().GME_TOPCOUNT, 0);
        EXPECT_TRUE(flag(12));
        EXPECT_FALSE(stage.inputLocked());
        const ClipRef pot = sceneView(1, 6);
        EXPECT_EQ(pot->currentLabel(), "a3");
        EXPECT_TRUE(offered(pot, 9));
        EXPECT_FALSE(spotArmed(1, 6));
    }
};

TEST_F(Level4FlowerPot, ThePlantGrowsOnceTheCloseUpHasClosedItself) {
    sow(false);
}

TEST_F(Level4FlowerPot, ThePlantGrowsAlsoWhenDownComesBeforeTheClose) {
    sow(true);
}

TEST_F(Level4Rooms, TheCurtainOpensTheFuseBoxAndTheFuseBoxTheScreen) {
    openDoors();
    walkTo(2);
    EXPECT_FALSE(spotArmed(2, 7));
    EXPECT_FALSE(spotArmed(2, 8));
    ClipRef v = open(2, 6);
    tap(v->child("clickmc"));
    settle();
    EXPECT_TRUE(flag(24));
    EXPECT_TRUE(spotArmed(2, 7)) << "armed before the curtain's close-up is closed";
    EXPECT_FALSE(spotArmed(2, 6));
    down();
    EXPECT_FALSE(spotArmed(2, 6));
    give(18);
    v = open(2, 7);
    EXPECT_FALSE(level().container(2)->child("m8")->child("green")->visible());
    use(v, 18);
    EXPECT_TRUE(level().container(2)->child("m8")->child("green")->visible());
    EXPECT_FALSE(spotArmed(2, 8)) << "the screen opens once the close-up has closed";
    settle();
    EXPECT_TRUE(flag(27));
    EXPECT_TRUE(spotArmed(2, 8));
    open(2, 8);
    EXPECT_TRUE(flag(26));
    down();
    // Solved, the green locker closes the screen for good, whatever the fuse box writes.
    level().setFlag(28);
    level().FRAME_FUN(2);
    settle();
    EXPECT_FALSE(spotArmed(2, 8));
    EXPECT_EQ(level().COMPLETE_ARR[2][8], 1);
}

TEST_F(Level4Rooms, ASaveDuringADoorsCloseOpensTheDoorOnContinue) {
    give(13);
    const ClipRef v = open(1, 9);
    use(v, 13);
    EXPECT_FALSE(flag(17));
    saveInTheBackground();
    Rerun again(storage);
    again.continueLevel();
    auto& l = again.level();
    EXPECT_EQ(l.GME_TOPCOUNT, 9);
    again.settle();
    EXPECT_EQ(l.GME_TOPCOUNT, 0) << "the close-up re-opened and closed itself";
    EXPECT_TRUE(l.flag(17));
    EXPECT_TRUE(l.flag(18));
    EXPECT_TRUE(again.levelClip()->child("RightBtn")->visible());
    EXPECT_FALSE(again.stage.inputLocked());
}

// The crank leaves at the use and its flag comes with the state after it; a game whose record
// has the crank gone but not the flag still reaches the blind's button.
TEST_F(Level4Rooms, TheBlindCountsACrankNoLongerHeldAsOnItsSpindle) {
    openDoors();
    walkTo(3);
    auto& l = level();
    l.OBJECTTAKE_ARR[23] = 1;  // taken, used, and not held: the flag did not come
    ClipRef v = open(3, 2);
    EXPECT_EQ(v->currentLabel(), "a2");
    EXPECT_TRUE(flag(33));
    tap(v->child("clickmc"));
    settle();
    EXPECT_TRUE(flag(34));
    EXPECT_TRUE(offered(v, 24));
}

TEST_F(Level4Rooms, TheMachineTakesItsTwoGearsInTurnAndOpensTheCabinet) {
    openDoors();
    give(27);
    give(29);
    walkTo(3);
    ClipRef cabinet = open(3, 7);
    EXPECT_EQ(cabinet->currentLabel(), "a1");
    EXPECT_FALSE(cabinet->child("obj30_0").isSet()) << "shut, with nothing to take";
    down();
    ClipRef v = open(3, 3);
    use(v, 29, "hitMc");  // the small gear does not fit the first axle
    settle();
    EXPECT_FALSE(flag(39));
    use(v, 27);
    settle();
    EXPECT_EQ(v->currentLabel(), "a3");
    down();
    v = open(3, 3);
    EXPECT_EQ(v->currentLabel(), "a3") << "re-opened between the gears";
    use(v, 29, "hitMc1");
    EXPECT_TRUE(flag(40));
    settle();
    EXPECT_TRUE(flag(50));
    EXPECT_EQ(level().GME_TOPCOUNT, 0);
    cabinet = open(3, 7);
    EXPECT_TRUE(flag(41));
    EXPECT_EQ(cabinet->currentLabel(), "a3");
    EXPECT_TRUE(offered(cabinet, 30));
    EXPECT_TRUE(offered(cabinet, 31));
}

TEST_F(Level4Rooms, EachWindowGivesItsItemAndSpendsTheOneInspected) {
    struct Case {
        int window, shown;
        int uses[2];
        const char* buttons[2];
        int gives;
    };
    const Case cases[] = {{1, 28, {0, 0}, {"clickmc", nullptr}, 29},
                          {2, 4, {3, 6}, {"hitMc", "hitMc1"}, 5},
                          {3, 11, {10, 0}, {"hitMc", nullptr}, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        give(c.shown);
        for (int id : c.uses) {
            if (id != 0) give(id);
        }
        tap(level().slot(c.shown));
        settle();
        // Shown afresh at every opening of the window.
        const auto in = [&] { return lc("InWind")->child("in_" + std::to_string(c.window)); };
        ASSERT_EQ(lc("InWind")->currentLabel(), "a" + std::to_string(c.window));
        for (int s = 0; s < 2; ++s) {
            if (c.buttons[s] == nullptr) continue;
            if (c.uses[s] != 0) {
                use(in(), c.uses[s], c.buttons[s]);
            } else {
                tap(in()->child(c.buttons[s]));
            }
            settle();
            if (s == 0 && c.buttons[1] != nullptr) {
                // Closed and opened again between the two: the second target is armed.
                tap(lc("CloseBtn"));
                tap(level().slot(c.shown));
                settle();
                EXPECT_EQ(in()->currentLabel(), "a3");
            }
        }
        EXPECT_TRUE(offered(in(), c.gives));
        EXPECT_TRUE(level().isHeld(c.shown));
        pickUp(in(), c.gives);
        EXPECT_FALSE(level().isHeld(c.shown)) << "spent as its item is picked up";
        EXPECT_EQ(lc("InWind")->currentLabel(), "a" + std::to_string(c.window));
        tap(lc("CloseBtn"));
        settle();
    }
}

}  // namespace
}  // namespace level4test
