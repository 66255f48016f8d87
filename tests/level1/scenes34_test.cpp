// Rooms 3 and 4 of level 1: their use targets, the clues of the wall panel and the poster, the
// exit door and the level's end, the sliding blocks of the block tray, the three inspection
// windows, and saves taken half-way through an animation.

#include <functional>
#include <string>

#include "packages/level1/Level1.h"
#include "platform/runtime/stage.h"
#include "tests/game/level_fixture.h"

namespace level1test {

using platform::ClipRef;
using Level1Test = gametest::LevelTest<roomescape::Level1, 1>;
namespace {

using platform::EventType;
using platform::Point;
using roomescape::Level1;
using roomescape::LevelBase;

Point middle(const ClipRef& c) {
    const platform::Rect b = c->stageBounds();
    return {(b.left + b.right) / 2, (b.top + b.bottom) / 2};
}

// The app started again on what an earlier run stored, and level 1 continued from its start
// page.
using Rerun = gametest::Rerun<Level1, 1>;

using Level1Rooms34 = Level1Test;

// ---------------------------------------------------------------------------------------------
// The use targets of rooms 3 and 4

using Level1Rooms34Spots = Level1Rooms34;

TEST_F(Level1Rooms34Spots, EachTargetTakesItsItemAndGivesWhatItHolds) {
    struct Case {
        int room, k, item, doneFlag, reward;
    };
    const Case cases[] = {
        {3, 2, 8, 18, 24}, {3, 3, 22, 19, 0},  {3, 6, 16, 22, 25},
        {4, 3, 4, 26, 12}, {4, 4, 23, 28, 13}, {4, 5, 14, 27, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("room " + std::to_string(c.room) + " spot " + std::to_string(c.k));
        give(c.item);
        const ClipRef v = open(c.room, c.k);
        use(v, c.item);
        EXPECT_FALSE(level().isHeld(c.item));
        EXPECT_TRUE(stage.inputLocked());
        settle();
        EXPECT_TRUE(flag(c.doneFlag));
        EXPECT_EQ(v->currentLabel(), "a3");
        EXPECT_FALSE(stage.inputLocked());
        if (c.reward != 0) {
            EXPECT_TRUE(offered(v, c.reward));
            pickUp(v, c.reward);
            EXPECT_TRUE(level().isHeld(c.reward));
        }
        down();
        EXPECT_EQ(spot(c.room, c.k)->child("m" + std::to_string(c.k) + "_2")->currentLabel(), "a2");
        // A spot that gives an item is done with it; the two clues stay until their locks open.
        EXPECT_EQ(spotArmed(c.room, c.k), c.reward == 0);
    }
}

TEST_F(Level1Rooms34Spots, TheLampAndTheFlipBoardSetTheirFlagsOnlyAtTheEndOfTheirAnimation) {
    struct Case {
        int room, k, item, doneFlag;
    };
    for (const Case c : {Case{3, 3, 22, 19}, Case{4, 5, 14, 27}}) {
        SCOPED_TRACE(c.room);
        give(c.item);
        const ClipRef v = open(c.room, c.k);
        use(v, c.item);
        EXPECT_EQ(v->currentLabel(), "a2");
        EXPECT_FALSE(flag(c.doneFlag));
        settle();
        EXPECT_TRUE(flag(c.doneFlag));
        down();
    }
}

TEST_F(Level1Rooms34Spots, TheDarkPanelOpensOnceTheProjectorHasRun) {
    walkTo(4);
    EXPECT_FALSE(spotArmed(4, 1));
    EXPECT_FALSE(spot(4, 1)->child("m1_2")->child("lit")->visible());
    // What the projector's last state does.
    level().setFlag(15);
    level().COMPLETE_ARR[4][1] = 0;
    walkTo(3);
    walkTo(4);
    EXPECT_TRUE(spotArmed(4, 1));
    EXPECT_TRUE(spot(4, 1)->child("m1_2")->child("lit")->visible());
    const ClipRef panel = open(4, 1);
    tap(panel->child("clickmc"));
    EXPECT_TRUE(stage.inputLocked());
    EXPECT_FALSE(flag(29));
    settle();
    EXPECT_TRUE(flag(29));
    EXPECT_EQ(panel->currentLabel(), "a3");
    down();
    EXPECT_EQ(spot(4, 1)->child("m1_2")->currentLabel(), "a2");
    EXPECT_TRUE(spotArmed(4, 1));
}

TEST_F(Level1Rooms34Spots, TheWoodBlockGoesInOnceAndTheTrayOpensStraightOnItsBlocks) {
    give(3);
    const ClipRef tray = open(4, 2);
    EXPECT_FALSE(tray->child("b1")->visible());
    tap(tray->child("clickmc"));
    settle();
    EXPECT_EQ(tray->currentLabel(), "a2");
    EXPECT_TRUE(level().DOWN_CLIP == tray);
    use(tray, 3);
    EXPECT_TRUE(flag(25));
    EXPECT_TRUE(stage.inputLocked());
    settle();
    EXPECT_EQ(tray->currentLabel(), "a4");
    EXPECT_TRUE(tray->child("b1")->has(EventType::Press, &level(), &Level1::downfun));
    down();  // back to the tray, the close-up still open
    EXPECT_EQ(tray->currentLabel(), "a1");
    EXPECT_TRUE(tray->child("b1")->visible());
    tap(tray->child("clickmc"));
    settle();
    EXPECT_EQ(tray->currentLabel(), "a4");
    down();
    down();
    EXPECT_EQ(spot(4, 2)->child("m2_2")->currentLabel(), "a2");
}

// ---------------------------------------------------------------------------------------------
// The clues: the wall panel and the poster of room 3

using Level1Rooms34Clues = Level1Rooms34;

TEST_F(Level1Rooms34Clues, ThePanelShowsItsCodeOnlyOnceThePowerIsOn) {
    ClipRef panel = open(3, 1);
    EXPECT_EQ(panel->currentLabel(), "a1");
    tap(panel->child("clickmc"));
    settle();
    EXPECT_EQ(panel->currentLabel(), "a2");
    EXPECT_TRUE(flag(16));
    EXPECT_FALSE(flag(17));
    down();
    EXPECT_EQ(spot(3, 1)->child("m1_2")->currentLabel(), "a2");
    EXPECT_TRUE(spotArmed(3, 1));

    level().setFlag(1);
    panel = open(3, 1);
    EXPECT_EQ(panel->currentLabel(), "a3");
    EXPECT_TRUE(flag(17));
    EXPECT_FALSE(stage.inputLocked());
    down();
    EXPECT_EQ(spot(3, 1)->child("m1_2")->currentLabel(), "a3");
}

TEST_F(Level1Rooms34Clues, WithThePowerOnTheFirstTapShowsTheCode) {
    level().setFlag(1);
    const ClipRef panel = open(3, 1);
    EXPECT_EQ(panel->currentLabel(), "a1");
    tap(panel->child("clickmc"));
    settle();
    EXPECT_EQ(panel->currentLabel(), "a3");
    EXPECT_TRUE(flag(16));
    EXPECT_TRUE(flag(17));
}

TEST_F(Level1Rooms34Clues, ThePosterIsReadByOpeningItAndStaysOpenToTheEnd) {
    open(3, 4);
    EXPECT_TRUE(flag(20));
    down();
    EXPECT_TRUE(spotArmed(3, 4));
    level().setFlag(37);
    walkTo(4);
    walkTo(3);
    EXPECT_FALSE(spotArmed(3, 4));
}

// ---------------------------------------------------------------------------------------------
// The exit door

class Level1Rooms34Door : public Level1Rooms34 {
  protected:
    ClipRef door() { return spot(3, 5)->child("m5_2")->child("door"); }
    // Opens the lock's close-up and turns the door key in it.
    ClipRef turnTheKey() {
        give(6);
        const ClipRef lock = open(3, 5);
        use(lock, 6);
        return lock;
    }
    void runUntil(const std::function<bool()>& done, int limitMs = 5000) {
        for (int t = 0; t < limitMs && !done(); t += 5) run(5);
    }
};

TEST_F(Level1Rooms34Door, TheDoorKeyOpensTheDoorAndTheLevelEnds) {
    const ClipRef lock = turnTheKey();
    EXPECT_TRUE(flag(21));
    EXPECT_FALSE(level().isHeld(6));
    EXPECT_TRUE(stage.inputLocked());
    runUntil([&] { return lock->currentLabel() == "a3"; });
    ASSERT_EQ(lock->currentLabel(), "a3");
    // One close, 300 ms after the lock has turned; input stays locked all along.
    run(280);
    EXPECT_EQ(spot(3, 5)->currentFrame(), 2);
    EXPECT_FALSE(flag(23));
    run(30);
    EXPECT_EQ(spot(3, 5)->currentFrame(), 1);
    EXPECT_TRUE(flag(23));
    EXPECT_FALSE(spotArmed(3, 5));
    runUntil([&] { return flag(24); }, 200);
    ASSERT_TRUE(flag(24));
    EXPECT_TRUE(stage.inputLocked());
    EXPECT_TRUE(main->LevelCompletbg);
    EXPECT_FALSE(lc("LeftBtn")->visible());
    EXPECT_FALSE(lc("RightBtn")->visible());
    runUntil([&] { return door()->currentLabel() == "a3"; }, 2000);
    EXPECT_EQ(door()->currentLabel(), "a3");
    EXPECT_TRUE(main->GAME_MC->child("nMc")->visible());
    EXPECT_EQ(main->GAME_MC->child("nMc")->currentLabel(), "a2");
    EXPECT_TRUE(main->FinalAdShow);
    settle();
    EXPECT_EQ(level().GAME_LEVEL->currentLabel(), "FinalPage");
    EXPECT_EQ(level().LEVEL_SO->size(), 0u);
    EXPECT_TRUE(main->GAME_LEVEL_END[1]);
    EXPECT_FALSE(stage.inputLocked());
}

TEST_F(Level1Rooms34Door, AContinueAfterTheDoorBeganToOpenGoesStraightToTheCompletionPage) {
    turnTheKey();
    runUntil([&] { return flag(24); });
    ASSERT_TRUE(flag(24));
    saveInTheBackground();

    Rerun again(storage);
    again.continueLevel();
    again.settle();
    again.expectStraightOnTheCompletionPage();
}

// A game saved while the unlocked door's close-up waited to close: it closes once more, by
// itself, and Down cannot leave it before that.
TEST_F(Level1Rooms34Door, AReopenedLockClosesItselfAndTheDoorOpens) {
    walkTo(3);
    level().setFlag(21);
    level().OBJECTTAKE_ARR[6] = 1;
    level().GME_TOPCOUNT = 5;
    level().GME_ID = level().container(3)->childIndex(spot(3, 5));
    level().FRAME_FUN(3);
    frames(2);
    EXPECT_EQ(view(3, 5)->currentLabel(), "a3");
    EXPECT_TRUE(stage.inputLocked());
    run(300);
    EXPECT_TRUE(flag(23));
    EXPECT_EQ(spot(3, 5)->currentFrame(), 1);
    frames(1);
    EXPECT_TRUE(flag(24));
    EXPECT_TRUE(stage.inputLocked());
    settle();
    EXPECT_EQ(level().GAME_LEVEL->currentLabel(), "FinalPage");
}

// ---------------------------------------------------------------------------------------------
// A save taken during the animation after an accepted use: the item is gone, the flag not yet
// set. A continued game finishes the step.

using Level1Rooms34Saves = Level1Rooms34;

TEST_F(Level1Rooms34Saves, ASaveDuringTheLampOrTheFlipBoardStillReachesTheFlag) {
    struct Case {
        int room, k, item, doneFlag;
    };
    for (const Case c : {Case{3, 3, 22, 19}, Case{4, 5, 14, 27}}) {
        SCOPED_TRACE(c.room);
        give(c.item);
        const ClipRef v = open(c.room, c.k);
        use(v, c.item);
        ASSERT_FALSE(flag(c.doneFlag));
        saveInTheBackground();
        settle();
        down();

        Rerun again(storage);
        again.continueLevel();
        again.settle();
        Level1& l = again.level();
        EXPECT_EQ(l.CFRAME, c.room);
        EXPECT_TRUE(l.flag(c.doneFlag));
        EXPECT_EQ(
            l.subOf(l.container(c.room)->child("m" + std::to_string(c.k)), c.k)->currentLabel(),
            "a3");
        EXPECT_FALSE(again.stage.inputLocked());
    }
}

// ---------------------------------------------------------------------------------------------
// The sliding blocks

class Level1Rooms34Blocks : public Level1Rooms34 {
  protected:
    enum { kUp = 1, kRight, kDown, kLeft };
    static constexpr int kSlide = 2500;  // long enough for any slide to its stop

    void SetUp() override {
        Level1Rooms34::SetUp();
        give(3);
        tray = open(4, 2);
        tap(tray->child("clickmc"));
        settle();
        use(tray, 3);
        settle();
        ASSERT_EQ(tray->currentLabel(), "a4");
    }
    ClipRef part(const char* kind, int i) { return tray->child(kind + std::to_string(i)); }
    ClipRef block(int i) { return part("b", i); }
    ClipRef mark(int i) { return part("s", i); }
    ClipRef arrow(int i) { return part("r", i); }
    bool armed(int i) { return arrow(i)->has(EventType::Press, &level(), &Level1::rotFun); }
    bool onMark(int i) { return block(i)->child("hit")->overlaps(mark(i)->child("hit")); }
    Point at(int i) { return {block(i)->x(), block(i)->y()}; }
    bool moving() { return tray->hasEnterFrame(); }

    // Holds an arrow down for a while, then lets go on it.
    void hold(int dir, int ms = kSlide) {
        const Point p = middle(arrow(dir));
        stage.pointerDown(p);
        run(ms);
        stage.pointerUp(p);
    }
    void slide(int i, int dir) {
        tap(block(i));
        hold(dir);
    }

    ClipRef tray;
};

TEST_F(Level1Rooms34Blocks, TheArrowsAnswerOnlyOnceABlockIsPressed) {
    for (int d = kUp; d <= kLeft; ++d) EXPECT_FALSE(armed(d));
    const Point start = at(2);
    hold(kUp, 500);
    EXPECT_EQ(at(2).y, start.y);
    EXPECT_FALSE(moving());

    tap(block(2));
    for (int d = kUp; d <= kLeft; ++d) EXPECT_TRUE(armed(d));
    EXPECT_TRUE(block(2)->glow().has_value());
    const Point three = at(3);
    tap(block(3));
    EXPECT_TRUE(block(3)->glow().has_value());
    EXPECT_FALSE(block(2)->glow().has_value());
    hold(kUp, 300);
    EXPECT_LT(at(3).y, three.y);
    EXPECT_EQ(at(2).y, start.y);
}

// Every push here meets its obstacle at the first step, the pointer still down.
TEST_F(Level1Rooms34Blocks, APushIntoABlockOrAWallDoesNotMove) {
    slide(1, kDown);  // block 1 now lies against the bottom wall
    struct Case {
        int block, dir;
    };
    for (const Case c : {Case{4, kRight}, Case{2, kUp}, Case{3, kLeft}, Case{1, kDown}}) {
        SCOPED_TRACE(c.block);
        tap(block(c.block));
        const Point before = at(c.block);
        stage.pointerDown(middle(arrow(c.dir)));
        run(300);
        EXPECT_FALSE(moving());
        EXPECT_EQ(at(c.block).x, before.x);
        EXPECT_EQ(at(c.block).y, before.y);
        stage.pointerUp(middle(arrow(c.dir)));
    }
}

TEST_F(Level1Rooms34Blocks, ASlideStopsShortOfTheWallOnTheStepGrid) {
    const Point start = at(1);
    slide(1, kDown);
    EXPECT_GT(at(1).y, start.y);
    EXPECT_FALSE(block(1)->overlaps(tray->child("box")));
    block(1)->setY(at(1).y + 3);
    EXPECT_TRUE(block(1)->overlaps(tray->child("box")));
    block(1)->setY(at(1).y - 3);
    EXPECT_EQ(static_cast<int>(at(1).y - start.y) % 3, 0);
}

TEST_F(Level1Rooms34Blocks, ALatchSetWhileMovingStopsTheHeldArrowUntilTheNextBlockPress) {
    slide(1, kDown);
    slide(1, kLeft);
    tap(block(1));
    stage.pointerDown(middle(arrow(kUp)));
    for (int t = 0; t < 3000 && !level().hit1; t += 10) run(10);
    ASSERT_TRUE(level().hit1);
    EXPECT_FALSE(armed(kUp));
    EXPECT_TRUE(armed(kDown));
    // Counted, block 1 slides on to the wall, onto its corner mark.
    EXPECT_TRUE(moving());
    run(1000);
    stage.pointerUp(middle(arrow(kUp)));
    EXPECT_EQ(at(1).x, mark(1)->x());
    EXPECT_EQ(at(1).y, mark(1)->y());

    hold(kUp, 300);
    EXPECT_FALSE(moving());
    hold(kDown, 300);
    EXPECT_GT(at(1).y, mark(1)->y());
    EXPECT_TRUE(level().hit1);  // off its mark again, still counted

    const Point three = at(3);
    tap(block(3));
    EXPECT_TRUE(armed(kUp));
    hold(kUp, 300);
    EXPECT_LT(at(3).y, three.y);
}

TEST_F(Level1Rooms34Blocks, TheFourthLatchSolvesAtOnceAndTheTrayGivesTheMagnet) {
    slide(4, kUp);
    slide(4, kRight);
    slide(4, kDown);
    slide(3, kLeft);
    slide(3, kDown);
    EXPECT_TRUE(level().hit3);
    tap(block(3));
    hold(kUp, 500);  // moved off its mark: it stays counted
    EXPECT_FALSE(onMark(3));
    slide(2, kUp);
    slide(2, kRight);
    slide(1, kUp);
    ASSERT_FALSE(flag(30));

    tap(block(1));
    stage.pointerDown(middle(arrow(kLeft)));
    for (int t = 0; t < 3000 && !flag(30); t += 5) run(5);
    ASSERT_TRUE(flag(30));
    EXPECT_FALSE(onMark(3));
    EXPECT_EQ(tray->currentLabel(), "a4");
    EXPECT_TRUE(stage.inputLocked());
    EXPECT_FALSE(moving());
    for (int i = 1; i <= 4; ++i) {
        EXPECT_FALSE(armed(i));
        EXPECT_FALSE(block(i)->has(EventType::Press, &level(), &Level1::downfun));
        EXPECT_FALSE(block(i)->glow().has_value());
    }
    const Point stopped = at(1);
    run(150);
    EXPECT_EQ(at(1).x, stopped.x);
    EXPECT_EQ(tray->currentLabel(), "a4");
    stage.pointerUp(middle(arrow(kLeft)));
    run(60);
    EXPECT_EQ(tray->currentLabel(), "a5");
    EXPECT_FALSE(level().DOWN_CLIP.isSet());
    settle();
    EXPECT_EQ(tray->currentLabel(), "a6");
    EXPECT_FALSE(stage.inputLocked());
    EXPECT_TRUE(offered(tray, 11));
    pickUp(tray, 11);
    EXPECT_TRUE(level().isHeld(11));
    down();
    EXPECT_EQ(spot(4, 2)->currentFrame(), 1);
    EXPECT_EQ(spot(4, 2)->child("m2_2")->currentLabel(), "a3");
    EXPECT_FALSE(spotArmed(4, 2));
}

TEST_F(Level1Rooms34Blocks, AReleaseAnywhereEndsTheMove) {
    tap(block(1));
    stage.pointerDown(middle(arrow(kDown)));
    run(200);
    ASSERT_TRUE(moving());
    stage.pointerUp({45, 600});  // below the inventory, far from the tray
    EXPECT_FALSE(moving());
    const Point stopped = at(1);
    run(500);
    EXPECT_EQ(at(1).y, stopped.y);
}

TEST_F(Level1Rooms34Blocks, LeavingTheViewEndsTheMove) {
    const Point start = at(1);
    tap(block(1));
    stage.pointerDown(middle(arrow(kDown)));
    run(200);
    ASSERT_TRUE(moving());
    level().DOWN_SET_FUN();  // as Down would, the pointer still held
    EXPECT_EQ(tray->currentLabel(), "a1");
    EXPECT_FALSE(moving());
    run(200);
    stage.pointerUp({45, 600});

    // The puzzle view comes back as the art lays it out, its arrows waiting for a block.
    tap(tray->child("clickmc"));
    settle();
    ASSERT_EQ(tray->currentLabel(), "a4");
    EXPECT_EQ(at(1).y, start.y);
    EXPECT_FALSE(armed(kDown));

    // The whole close-up closing under a held arrow leaves nothing running.
    tap(block(1));
    stage.pointerDown(middle(arrow(kDown)));
    run(200);
    level().DOWN_SET_FUN();
    level().DOWN_SET_FUN();
    EXPECT_EQ(spot(4, 2)->currentFrame(), 1);
    run(200);
    stage.pointerUp({45, 600});
    settle();
}

// ---------------------------------------------------------------------------------------------
// The inspection windows

class Level1Rooms34Windows : public Level1Rooms34 {
  protected:
    ClipRef window() { return lc("InWind"); }
    ClipRef content(int k) { return window()->child("in_" + std::to_string(k)); }
    // Presses the slot of the item whose window this is.
    void inspect(int id) {
        tap(level().slot(id));
        settle();
    }
    void closeWindow() {
        tap(lc("CloseBtn"));
        settle();
    }
};

TEST_F(Level1Rooms34Windows, TheTinBoxGoesAtTheBulbsPickUpBeforeItsIconLands) {
    give(21);
    give(1);
    inspect(21);
    ASSERT_EQ(window()->currentLabel(), "a1");
    use(content(1), 1);
    EXPECT_TRUE(flag(39));
    EXPECT_TRUE(stage.inputLocked());
    settle();
    EXPECT_EQ(content(1)->currentLabel(), "a3");
    EXPECT_TRUE(offered(content(1), 22));

    // Looked at again before the bulb is taken, the box shows it at once.
    closeWindow();
    inspect(21);
    EXPECT_EQ(content(1)->currentLabel(), "a3");
    EXPECT_TRUE(offered(content(1), 22));

    tap(content(1)->child("obj22_0"));
    EXPECT_FALSE(level().isHeld(21));
    EXPECT_TRUE(level().isHeld(22));
    EXPECT_NE(lc("called")->x(), 1000.0);  // the icon is still on its way
    settle();
    EXPECT_EQ(lc("called")->x(), 1000.0);
    EXPECT_EQ(window()->currentLabel(), "a1");
    EXPECT_TRUE(lc("CloseBtn")->visible());
}

TEST_F(Level1Rooms34Windows, TheEnvelopeOpensWithATapAndGivesTheCoin) {
    give(9);
    inspect(9);
    ASSERT_EQ(content(2)->currentLabel(), "a1");
    tap(content(2)->child("clickmc"));
    EXPECT_TRUE(flag(40));
    EXPECT_EQ(content(2)->currentLabel(), "a2");
    EXPECT_FALSE(stage.inputLocked());
    closeWindow();
    inspect(9);
    EXPECT_EQ(content(2)->currentLabel(), "a2");
    pickUp(content(2), 23);
    EXPECT_TRUE(level().isHeld(23));
    EXPECT_FALSE(level().isHeld(9));
}

TEST_F(Level1Rooms34Windows, TheNoteIsReadByLookingAndStaysHeld) {
    give(15);
    inspect(15);
    EXPECT_EQ(window()->currentLabel(), "a3");
    EXPECT_TRUE(flag(41));
    closeWindow();
    EXPECT_TRUE(level().isHeld(15));
}

TEST_F(Level1Rooms34Windows, ACloseUpsTargetWorksAgainAfterAWindowCloses) {
    give(8);
    give(15);
    const ClipRef shelf = open(3, 2);
    inspect(15);
    closeWindow();
    use(shelf, 8);
    EXPECT_TRUE(flag(18));
    settle();
    EXPECT_EQ(shelf->currentLabel(), "a3");
}

// The tin box's window arms a target of its own; closing it must give back the close-up's item
// with its clip, or the shelf would refuse the scissors.
TEST_F(Level1Rooms34Windows, ACloseUpsTargetWorksAgainAfterTheTinBoxsTarget) {
    give(8);
    give(21);
    const ClipRef shelf = open(3, 2);
    inspect(21);
    EXPECT_TRUE(level().HIT_PARENT_CLIP == content(1));
    closeWindow();
    use(shelf, 8);
    EXPECT_TRUE(flag(18));
    settle();
    EXPECT_EQ(shelf->currentLabel(), "a3");
}

}  // namespace
}  // namespace level1test
