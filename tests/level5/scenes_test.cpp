// Level 5's rooms: the arrows, the clock whose auto-close turns the wheel and opens the hatch,
// the sub-views, the windows and the exit door, with a continued game where it matters.

#include <string>
#include <vector>

#include "tests/level5/level5_fixture.h"

namespace level5test {
namespace {

using roomescape::Level5;

// The app started again on what an earlier run stored, and level 5 continued.
using Rerun = gametest::Rerun<Level5, 5>;

class Level5Rooms : public Level5Test {
  protected:
    // The clock with its hand on, wound: its close-up plays to "a4" and waits to close.
    ClipRef windTheClock() {
        give(19);
        const ClipRef wallClock = open(1, 2);
        use(wallClock, 19);
        EXPECT_TRUE(flag(13));
        EXPECT_EQ(wallClock->currentLabel(), "a2");
        tap(wallClock->child("clickmc"));
        EXPECT_TRUE(flag(14));
        runUntil([&] { return wallClock->currentLabel() == "a4"; });
        EXPECT_FALSE(stage.inputLocked());
        return wallClock;
    }
    ClipRef wheel() { return level().container(1)->child("wheel"); }
};

struct Arrows {
    int room;
    bool left, right;
};

TEST_F(Level5Rooms, EachRoomShowsTheArrowsOfItsRow) {
    for (const Arrows& a : {Arrows{1, false, true}, Arrows{2, true, true}, Arrows{3, true, true},
                            Arrows{4, true, false}, Arrows{1, false, true}}) {
        SCOPED_TRACE(a.room);
        walkTo(a.room);
        EXPECT_EQ(level().CFRAME, a.room);
        EXPECT_EQ(lc("LeftBtn")->visible(), a.left);
        EXPECT_EQ(lc("RightBtn")->visible(), a.right);
        EXPECT_FALSE(lc("UpBtn")->visible());
        EXPECT_EQ(lc("sizetxt")->text(), std::to_string(a.room));
    }
}

// The hatch is shut until the auto-close after the clock; the wheel turns once then, with
// input locked, and rests at "a3" at every later entry, without the lock.
TEST_F(Level5Rooms, TheClocksAutoCloseTurnsTheWheelAndOpensTheHatchOnce) {
    EXPECT_FALSE(spotArmed(1, 4));
    windTheClock();
    run(100);
    EXPECT_TRUE(flag(15));
    EXPECT_EQ(spot(1, 2)->currentFrame(), 3) << "closed, the clock's room view going";
    EXPECT_FALSE(flag(39));
    frames(1);
    EXPECT_TRUE(flag(39));
    EXPECT_TRUE(spotArmed(1, 4));
    EXPECT_FALSE(spotArmed(1, 2));
    frames(1);
    EXPECT_EQ(wheel()->currentLabel(), "a2");
    EXPECT_TRUE(stage.inputLocked());
    settle();
    EXPECT_EQ(wheel()->currentLabel(), "a3");
    EXPECT_TRUE(flag(16));
    EXPECT_FALSE(stage.inputLocked());

    walkTo(2);
    walkTo(1);
    frames(1);
    EXPECT_EQ(wheel()->currentLabel(), "a3");
    EXPECT_FALSE(stage.inputLocked());
    EXPECT_TRUE(spotArmed(1, 4));
    const ClipRef hatch = open(1, 4);
    EXPECT_TRUE(offered(hatch, 18));
    pickUp(hatch, 18);
    down();
    EXPECT_FALSE(spotArmed(1, 4));
    EXPECT_EQ(spot(1, 4)->currentLabel(), "a3");
    EXPECT_EQ(level().COMPLETE_ARR[1][4], 1);
}

// Down in the 100 ms before the auto-close: the close-up closes itself, the delay finds
// nothing to close, and the hatch opens at the next entry of the room.
TEST_F(Level5Rooms, ADownBeforeTheAutoCloseLeavesTheHatchToTheNextEntry) {
    windTheClock();
    tap(lc("DownBtn"));
    EXPECT_FALSE(flag(15));
    run(200);
    EXPECT_TRUE(flag(15));
    EXPECT_FALSE(flag(39));
    EXPECT_FALSE(spotArmed(1, 4));
    EXPECT_EQ(wheel()->currentLabel(), "a1");
    const ClipRef cupboard = open(1, 1);  // a close-up opened now stays open
    run(200);
    EXPECT_EQ(spot(1, 1)->currentFrame(), 2);
    EXPECT_EQ(cupboard->currentLabel(), "a1");
    down();
    EXPECT_TRUE(flag(39));
    EXPECT_TRUE(spotArmed(1, 4));
    EXPECT_EQ(wheel()->currentLabel(), "a3");
}

TEST_F(Level5Rooms, TheClockHandOnAndTheClockLeftOpensAgainOnTheWindingButton) {
    give(19);
    ClipRef wallClock = open(1, 2);
    use(wallClock, 19);
    down();
    wallClock = open(1, 2);
    EXPECT_EQ(wallClock->currentLabel(), "a2");
    EXPECT_TRUE(wallClock->child("clickmc")->handCursor());
}

// A game saved with the clock wound and its close-up open continues into it: the close-up
// goes on to "a4" and closes itself again, and the hatch opens.
TEST_F(Level5Rooms, AContinueInTheWoundClocksCloseUpStillOpensTheHatch) {
    windTheClock();
    saveInTheBackground();
    Rerun again(storage);
    again.continueLevel();
    again.settle();
    EXPECT_TRUE(again.level().flag(15));
    EXPECT_TRUE(again.level().flag(39));
    EXPECT_EQ(again.level().GME_TOPCOUNT, 0);
    EXPECT_EQ(again.level().container(1)->child("wheel")->currentLabel(), "a3");
    EXPECT_EQ(again.level().COMPLETE_ARR[1][4], 0);
}

TEST_F(Level5Rooms, TheToolboxTrayDownGoesBackAndOnlyBothItemsCloseTheSpot) {
    give(3);
    const ClipRef toolbox = open(2, 2);
    tap(toolbox->child("clickmc"));
    EXPECT_EQ(toolbox->currentLabel(), "a2");
    down();
    EXPECT_EQ(toolbox->currentLabel(), "a1");
    EXPECT_TRUE(toolbox->child("clickmc")->handCursor());
    tap(toolbox->child("clickmc"));
    use(toolbox, 3);
    EXPECT_TRUE(flag(2));
    settle();
    EXPECT_EQ(toolbox->currentLabel(), "a4");
    pickUp(toolbox, 15);
    down();
    EXPECT_TRUE(spotArmed(2, 2)) << "the wheel still lies in the tray";
    pickUp(open(2, 2), 20);
    down();
    EXPECT_FALSE(spotArmed(2, 2));
}

TEST_F(Level5Rooms, TheCrankInTheDoorsLockLeftBeforeItsTurnOpensAgainOnTheTurn) {
    give(9);
    ClipRef lock = open(2, 3);
    use(lock, 9);
    EXPECT_EQ(lock->currentLabel(), "a2");
    down();
    EXPECT_EQ(spot(2, 3)->child("m3_2")->currentLabel(), "a2");
    lock = open(2, 3);
    EXPECT_EQ(lock->currentLabel(), "a2");
    EXPECT_TRUE(lock->child("clickmc")->handCursor());
}

// The crank turned: input stays locked through the auto-close, the door and the shell's end of
// the level, which ends on the completion page.
TEST_F(Level5Rooms, TheExitDoorEndsTheLevelUnderOneLock) {
    give(9);
    const ClipRef lock = open(2, 3);
    use(lock, 9);
    tap(lock->child("clickmc"));
    EXPECT_TRUE(flag(36));
    bool everFree = false;
    for (int i = 0; i < 60 && !flag(38); ++i) {
        frames(1);
        everFree = everFree || !stage.inputLocked();
    }
    EXPECT_FALSE(everFree);
    EXPECT_TRUE(flag(37));
    EXPECT_TRUE(flag(38));
    EXPECT_TRUE(main->LevelCompletbg);
    frames(1);
    EXPECT_FALSE(lc("LeftBtn")->visible());
    EXPECT_FALSE(lc("RightBtn")->visible());
    const ClipRef door = spot(2, 3)->child("m3_2")->child("door");
    runUntil([&] { return door->currentLabel() == "a3"; });
    EXPECT_EQ(door->currentLabel(), "a3");
    EXPECT_TRUE(stage.inputLocked());
    // The room's scripts bound again while the door stands open: its "a3" runs once more, and
    // the end-of-level sequence under way goes on rather than starting again.
    const ClipRef ins = main->GAME_MC->child("nMc")->child("ins");
    ASSERT_EQ(ins->currentLabel(), "a2");
    frames(2);
    const int reached = ins->currentFrame();
    level().FRAME_FUN(2);
    frames(3);
    EXPECT_GT(ins->currentFrame(), reached);
    settle();
    EXPECT_EQ(level().GAME_LEVEL->currentLabel(), "FinalPage");
    EXPECT_TRUE(main->GAME_LEVEL_END[5]);
    EXPECT_EQ(level().LEVEL_SO->size(), 0u);
    EXPECT_FALSE(stage.inputLocked());
}

// Back, No and Down between the crank's turn and the door: the dialog gives the lock back, the
// Down is lost, and the door still opens.
TEST_F(Level5Rooms, TheExitDialogDuringTheCranksTurnKeepsTheDoorComing) {
    give(9);
    const ClipRef lock = open(2, 3);
    use(lock, 9);
    tap(lock->child("clickmc"));
    backAndNo();
    EXPECT_EQ(stage.root()->currentLabel(), "a5");
    EXPECT_EQ(lock->currentLabel(), "a3");
    EXPECT_TRUE(stage.inputLocked());
    pokeAt(lc("DownBtn"));
    EXPECT_EQ(lock->currentLabel(), "a3");
    EXPECT_EQ(spot(2, 3)->currentFrame(), 2);
    settle();
    // The completion page has reset the flags: the door was the way there.
    EXPECT_EQ(level().GAME_LEVEL->currentLabel(), "FinalPage");
    EXPECT_TRUE(main->GAME_LEVEL_END[5]);
}

// A game saved in a close-up of room 1 after the clock had set the wheel's trigger, the hatch
// not yet opened: the room's entry opens the hatch and arms its spots again, but not the spot
// whose close-up it re-opens.
TEST_F(Level5Rooms, AContinueIntoRoomOnesCloseUpLeavesItsOwnSpotUnarmed) {
    level().setFlag(15);
    level().setFlag(39);  // the hatch's opening waits for the continued game
    open(1, 1);
    level().HIT_ARR[39] = 0;
    saveInTheBackground();
    Rerun again(storage);
    again.continueLevel();
    again.settle();
    auto& l = again.level();
    EXPECT_EQ(l.GME_TOPCOUNT, 1);
    EXPECT_TRUE(l.flag(39));
    const ClipRef cupboard = l.spotClip(1, 1);
    EXPECT_EQ(cupboard->currentFrame(), 2);
    EXPECT_FALSE(cupboard->has(platform::EventType::Tap, static_cast<roomescape::LevelBase*>(&l),
                               &roomescape::LevelBase::ZOOM_PRESS_FUN));
    EXPECT_EQ(l.COMPLETE_ARR[1][4], 0);
}

TEST_F(Level5Rooms, AContinueAfterTheDoorBeganToOpenGoesStraightToTheCompletionPage) {
    give(9);
    const ClipRef lock = open(2, 3);
    use(lock, 9);
    tap(lock->child("clickmc"));
    runUntil([&] { return flag(38); });
    ASSERT_TRUE(flag(38));
    saveInTheBackground();
    Rerun again(storage);
    again.continueLevel();
    again.settle();
    again.expectStraightOnTheCompletionPage();
}

TEST_F(Level5Rooms, TheWindowsGiveLockCsCluesAndTheTinBoxsOilCan) {
    give(7);
    give(12);
    give(10);
    ClipRef card = openWindow(7, 1);
    EXPECT_FALSE(flag(25));
    tap(card->child("clickmc"));
    settle();
    EXPECT_TRUE(flag(25));
    EXPECT_EQ(card->currentLabel(), "a3");
    closeWindow();
    EXPECT_EQ(openWindow(7, 1)->currentLabel(), "a3") << "turned over for good";
    closeWindow();
    openWindow(12, 2);
    EXPECT_TRUE(flag(26)) << "a look is enough";
    closeWindow();
    ClipRef tin = openWindow(10, 3);
    tap(tin->child("clickmc"));
    settle();
    EXPECT_TRUE(flag(27));
    closeWindow();
    tin = openWindow(10, 3);
    EXPECT_EQ(tin->currentLabel(), "a3");
    EXPECT_TRUE(offered(tin, 21));
    pickUp(tin, 21);
    EXPECT_FALSE(level().isHeld(10)) << "taking the oil can spends the box";
    EXPECT_EQ(lc("InWind")->currentLabel(), "a3");
    EXPECT_TRUE(level().isHeld(7));
    EXPECT_TRUE(level().isHeld(12));
}

// The clue spots stay open after their use until their lock is solved; the projector left
// between the film and its switch opens again on the switch.
TEST_F(Level5Rooms, TheClueSpotsStayOpenUntilTheirLocksAre) {
    give(16);
    give(14);
    ClipRef projector = open(3, 2);
    use(projector, 16);
    settle();
    EXPECT_EQ(projector->currentLabel(), "a3");
    down();
    EXPECT_EQ(spot(3, 2)->currentLabel(), "a3");
    EXPECT_TRUE(spotArmed(3, 2));
    projector = open(3, 2);
    EXPECT_EQ(projector->currentLabel(), "a3");
    tap(projector->child("clickmc"));
    settle();
    EXPECT_TRUE(flag(12));
    down();
    EXPECT_EQ(open(3, 2)->currentLabel(), "a5");
    down();
    use(open(3, 3), 14);
    settle();
    down();
    EXPECT_TRUE(spotArmed(3, 2));
    EXPECT_TRUE(spotArmed(3, 3));
    setFlags({6, 7});  // both locks solved
    walkTo(2);
    walkTo(3);
    EXPECT_FALSE(spotArmed(3, 2));
    EXPECT_FALSE(spotArmed(3, 3));
}

// The strip moves 390 a step: the fifth held item comes where the first stood.
TEST_F(Level5Rooms, TheInventoryScrollsFourSlotsAStep) {
    for (int id : {1, 2, 3, 4, 6, 8}) give(id);
    const ClipRef strip = lc("PAN_MC")->child("CONT_MC");
    const double first = slotOf(8)->stageBounds().top;  // the newest, on top
    tap(lc("PAN_MC")->child("Up_Arr"));
    EXPECT_TRUE(stage.inputLocked());
    settle();
    EXPECT_EQ(strip->y(), -390);
    EXPECT_EQ(slotOf(2)->stageBounds().top, first) << "the fifth slot, where the first was";
    tap(lc("PAN_MC")->child("Down_Arr"));
    settle();
    EXPECT_EQ(strip->y(), 0);
    tap(lc("PAN_MC")->child("Down_Arr"));
    settle();
    EXPECT_EQ(strip->y(), 0) << "no further than the top";
}

// The ids the level never offers stay parked below the strip, out of the panel.
TEST_F(Level5Rooms, SlotsOfItemsNeverOfferedStayOutOfTheStrip) {
    for (int id : {5, 22, 23, 24, 25, 26, 27, 28, 29, 30}) {
        EXPECT_GT(slotOf(id)->y(), 3000) << id;
    }
}

}  // namespace
}  // namespace level5test
