// Level 3's rooms: a new game, the generic use targets and the coat, the fishing rod, the pump
// with its two stages and the flooded pit, the exit door and the level's end, the three
// inspection windows, and games continued in the middle of these.

#include <functional>
#include <set>
#include <string>

#include "packages/level3/Level3.h"
#include "platform/runtime/stage.h"
#include "tests/game/level_fixture.h"

namespace level3test {

using platform::ClipRef;
using Level3Test = gametest::LevelTest<roomescape::Level3, 3>;
namespace {

using platform::EventType;
using roomescape::Level3;

// The app started again on what an earlier run stored, and level 3 continued from its start
// page.
using Rerun = gametest::Rerun<Level3, 3>;

class Level3Rooms : public Level3Test {
  protected:
    // A continued game's entry into room n with the close-up of spot k open, as Continue makes
    // it from a record saved there.
    void enterWithCloseUpOpen(int n, int k) {
        walkTo(n);
        level().GME_TOPCOUNT = k;
        level().GME_ID = level().container(n)->childIndex(spot(n, k));
        level().FRAME_FUN(n);
    }
    void runUntil(const std::function<bool()>& done, int limitMs = 5000) {
        for (int t = 0; t < limitMs && !done(); t += 5) run(5);
    }
};

// ---------------------------------------------------------------------------------------------
// A new game and the walk between the rooms

using Level3NewGame = Level3Rooms;

TEST_F(Level3NewGame, StartsWithNothingDoneEverySpotArmedAndTheArrowsOfEachRoom) {
    auto& l = level();
    for (int n = 1; n <= 22; ++n) EXPECT_FALSE(flag(n)) << "flag " << n;
    for (int id = 1; id <= 17; ++id) EXPECT_FALSE(l.taken(id)) << "item " << id;
    EXPECT_TRUE(l.GAME_Arr.empty());
    for (const RoomAtStart r : {RoomAtStart{1, 6, false, true}, RoomAtStart{2, 3, true, true},
                                RoomAtStart{3, 5, true, false}}) {
        SCOPED_TRACE(r.n);
        expectAtStart(r);
    }
    // The items lying in the shed and the cellar are offered there.
    EXPECT_TRUE(offered(l.container(3), 16));
    walkTo(2);
    EXPECT_TRUE(offered(l.container(2), 6));
}

TEST_F(Level3NewGame, ARecordSavedBeforeAnyGameContinuesIntoTheCabin) {
    // A first run that only opens the level's start page, and saves as it goes to the
    // background.
    const platform::MemoryStorage none;
    Rerun first(none);
    first.enterLevel();
    gametest::settle(first.stage);
    ASSERT_EQ(first.levelClip()->currentLabel(), "StartPage");
    first.app.sendDeactivate();
    first.app.sendActivate();

    Rerun again(first.storage);
    again.continueLevel();
    gametest::settle(again.stage);
    EXPECT_EQ(again.levelClip()->currentLabel(), "a1");
    EXPECT_EQ(again.level().CFRAME, 1);
    EXPECT_TRUE(again.level().GAME_Arr.empty());
    for (int n = 1; n <= 22; ++n) EXPECT_FALSE(again.level().flag(n)) << "flag " << n;
    for (int k = 1; k <= 6; ++k) {
        EXPECT_TRUE(again.level().spotClip(1, k)->has(
            platform::EventType::Tap, static_cast<roomescape::LevelBase*>(&again.level()),
            &roomescape::LevelBase::ZOOM_PRESS_FUN))
            << "spot " << k;
    }
}

TEST_F(Level3NewGame, TheRecordHoldsItsTwentySixKeysAndTheEmptyListsAsEmpty) {
    const std::set<std::string> keys = {"GME_TOPCOUNT",
                                        "GME_ID",
                                        "CFRAME",
                                        "GAME_Arr",
                                        "GAME_Total",
                                        "ARROW_BTN_ARRAY",
                                        "HITCOUNT",
                                        "BTN_Array",
                                        "Btn_Nav_Array",
                                        "COMPLETE_ARR1",
                                        "COMPLETE_ARR2",
                                        "COMPLETE_ARR3",
                                        "GME_IN_WIN_ARR",
                                        "GME_IN_WIN_OBJ_ARR",
                                        "OBJECTTAKE_ARR",
                                        "HIT_ARR",
                                        "MHitArr",
                                        "OBJ_HIT_ARR",
                                        "HIT_CLIP",
                                        "SAMEOBJHITVALArr",
                                        "ZOOM_COMPLETE_ARR1",
                                        "ZOOM_COMPLETE_ARR2",
                                        "ZOOM_COMPLETE_ARR3",
                                        "TIMECNT",
                                        "Score",
                                        "GameComplete"};
    const roomescape::Record r = level().saveRecord();
    std::set<std::string> found;
    for (const auto& [key, value] : r) found.insert(key);
    EXPECT_EQ(found, keys);
    for (const char* empty : {"MHitArr", "OBJ_HIT_ARR", "SAMEOBJHITVALArr"}) {
        ASSERT_TRUE(r.at(empty).isList()) << empty;
        EXPECT_TRUE(r.at(empty).asList().empty()) << empty;
    }
    EXPECT_EQ(r.at("HITCOUNT").asInt(), 0);
}

// ---------------------------------------------------------------------------------------------
// The generic use targets

using Level3UseTargets = Level3Rooms;

struct UseCase {
    int room, k;
    int item, flag;
    int reward;  // 0: a clue spot, which gives nothing
};

// In the order of play, so that no case holds an item a later case's spot still gives.
const UseCase kUses[] = {
    {3, 5, 1, 2, 2},   {1, 3, 2, 3, 3},    {2, 3, 3, 4, 0},    {1, 6, 4, 6, 5},    {2, 1, 8, 9, 9},
    {3, 3, 10, 11, 0}, {1, 4, 11, 13, 12}, {1, 1, 12, 14, 13}, {3, 2, 14, 17, 15},
};

TEST_F(Level3UseTargets, EachTakesOnlyItsOwnItemOnceAndGivesWhatItHolds) {
    for (const UseCase& c : kUses) {
        SCOPED_TRACE("room " + std::to_string(c.room) + " spot " + std::to_string(c.k));
        const int wrong = 16;  // the pump handle, which no spot here takes or gives
        give(c.item);
        give(wrong);
        const std::string state = "m" + std::to_string(c.k) + "_2";
        walkTo(c.room);
        EXPECT_EQ(spot(c.room, c.k)->child(state)->currentLabel(), "a1");
        const ClipRef v = open(c.room, c.k);
        ASSERT_EQ(v->currentLabel(), "a1");
        // No item, then the wrong one: nothing happens and the target stays armed.
        tap(v->child("hitMc"));
        use(v, wrong);
        settle();
        EXPECT_EQ(v->currentLabel(), "a1");
        EXPECT_TRUE(level().isHeld(wrong));
        EXPECT_TRUE(armed(v->child("hitMc")));

        use(v, c.item);
        EXPECT_TRUE(flag(c.flag));
        EXPECT_TRUE(stage.inputLocked());
        EXPECT_FALSE(level().isHeld(c.item));
        settle();
        EXPECT_EQ(v->currentLabel(), "a3");
        EXPECT_FALSE(stage.inputLocked());
        if (c.reward != 0) {
            EXPECT_TRUE(offered(v, c.reward));
            pickUp(v, c.reward);
            EXPECT_TRUE(level().isHeld(c.reward));
        }
        down();
        EXPECT_EQ(spot(c.room, c.k)->child(state)->currentLabel(), "a2");
        // A use spot closes once its reward is taken; a clue spot waits for its lock.
        EXPECT_EQ(spotArmed(c.room, c.k), c.reward == 0);
        if (c.reward != 0) {
            EXPECT_FALSE(spot(c.room, c.k)
                             ->child(state)
                             ->child("obj" + std::to_string(c.reward) + "_0")
                             ->visible());
        }
        level().OBJECT_SPLICE_FUN(wrong);
    }
}

TEST_F(Level3UseTargets, AReopenedSpotShowsItsRewardUntilTakenThenCloses) {
    give(12);
    ClipRef v = open(1, 1);
    use(v, 12);
    settle();
    down();
    EXPECT_TRUE(spotArmed(1, 1));
    v = open(1, 1);
    EXPECT_EQ(v->currentLabel(), "a3");
    EXPECT_FALSE(v->child("hitMc").isSet());
    pickUp(v, 13);
    down();
    EXPECT_FALSE(spotArmed(1, 1));
    tap(spot(1, 1));
    settle();
    EXPECT_EQ(spot(1, 1)->currentFrame(), 1);
}

TEST_F(Level3UseTargets, TheCoatsPocketAnswersOnce) {
    const ClipRef v = open(1, 2);
    const ClipRef pocket = v->child("clickmc");
    tap(pocket);
    EXPECT_TRUE(flag(1));
    EXPECT_FALSE(pocket.isSet());  // the pocket's button belongs to the first state only
    settle();
    EXPECT_EQ(v->currentLabel(), "a3");
    EXPECT_TRUE(offered(v, 1));
    down();
    EXPECT_EQ(spot(1, 2)->child("m2_2")->currentLabel(), "a2");
    EXPECT_TRUE(spot(1, 2)->child("m2_2")->child("obj1_0")->visible());
    const ClipRef again = open(1, 2);
    EXPECT_EQ(again->currentLabel(), "a3");
    pickUp(again, 1);
    down();
    EXPECT_FALSE(spotArmed(1, 2));
}

// A window opened over a close-up parks its target and gives it back when it closes.
TEST_F(Level3UseTargets, TheTinBoxsWindowOverTheClockLeavesTheClockWorking) {
    give(4);
    give(6);
    const ClipRef wallClock = open(1, 6);
    select(6);
    ASSERT_EQ(lc("InWind")->currentLabel(), "a1");
    settle();
    EXPECT_FALSE(level().isSelected(6));
    tap(lc("CloseBtn"));
    settle();
    use(wallClock, 4);
    EXPECT_TRUE(flag(6));
    settle();
    EXPECT_TRUE(offered(wallClock, 5));
}

// ---------------------------------------------------------------------------------------------
// The fishing rod in the shed

using Level3FishingRod = Level3Rooms;

TEST_F(Level3FishingRod, TakesTheMagnetOnceAndGivesTheIronKey) {
    give(7);
    give(5);
    walkTo(2);
    const ClipRef rod = level().container(2)->child("stick");
    const ClipRef line = rod->child("hitMc");
    EXPECT_EQ(rod->currentLabel(), "a1");
    tap(line);
    select(5);
    tap(line);
    settle();
    EXPECT_EQ(rod->currentLabel(), "a1");
    EXPECT_TRUE(level().isHeld(5));
    EXPECT_FALSE(flag(8));

    select(7);
    tap(line);
    EXPECT_TRUE(flag(8));
    EXPECT_FALSE(level().isHeld(7));
    EXPECT_TRUE(stage.inputLocked());
    EXPECT_FALSE(line.isSet());  // the line's target belongs to the first state only
    settle();
    EXPECT_EQ(rod->currentLabel(), "a3");
    EXPECT_FALSE(stage.inputLocked());
    EXPECT_TRUE(offered(rod, 8));

    // Entered again, the rod shows its catch until it is taken.
    walkTo(3);
    walkTo(2);
    const ClipRef again = level().container(2)->child("stick");
    EXPECT_EQ(again->currentLabel(), "a3");
    EXPECT_TRUE(offered(again, 8));
    pickUp(again, 8);
    walkTo(1);
    walkTo(2);
    EXPECT_EQ(level().container(2)->child("stick")->currentLabel(), "a3");
    EXPECT_FALSE(level().container(2)->child("stick")->child("obj8_0")->visible());
}

TEST_F(Level3FishingRod, ASaveWhileTheLineDipsStillLeavesTheKeyOnIt) {
    give(7);
    walkTo(2);
    select(7);
    tap(level().container(2)->child("stick")->child("hitMc"));
    saveInTheBackground();
    Rerun again(storage);
    again.continueLevel();
    gametest::settle(again.stage);
    ASSERT_EQ(again.levelClip()->currentLabel(), "a2");
    const ClipRef rod = again.level().container(2)->child("stick");
    EXPECT_EQ(rod->currentLabel(), "a3");
    EXPECT_TRUE(rod->child("obj8_0")->visible());
    EXPECT_FALSE(again.level().isHeld(7));
}

// ---------------------------------------------------------------------------------------------
// The pump and the flooded pit

class Level3Pump : public Level3Rooms {
  protected:
    ClipRef pit() { return level().container(3)->child("hole"); }
};

TEST_F(Level3Pump, TheHandleIsRefusedBeforeTheHoseAndTheFirstTargetAnswersOnce) {
    give(15);
    give(16);
    const ClipRef pump = open(3, 4);
    ASSERT_EQ(pump->currentLabel(), "a1");
    EXPECT_FALSE(pump->child("hitMc1").isSet());
    use(pump, 16);
    settle();
    EXPECT_EQ(pump->currentLabel(), "a1");
    EXPECT_TRUE(level().isHeld(16));

    use(pump, 15);
    EXPECT_TRUE(flag(18));
    settle();
    EXPECT_EQ(pump->currentLabel(), "a3");
    EXPECT_FALSE(flag(19));
    EXPECT_FALSE(stage.inputLocked());
    EXPECT_TRUE(armed(pump->child("hitMc1")));
    EXPECT_EQ(level().HIT_ID, 16);
}

TEST_F(Level3Pump, ClosedBetweenTheStagesItOpensAgainAtTheSecond) {
    give(15);
    ClipRef pump = open(3, 4);
    use(pump, 15);
    settle();
    down();
    EXPECT_EQ(spot(3, 4)->child("m4_2")->currentLabel(), "a2");
    EXPECT_TRUE(spotArmed(3, 4));
    pump = open(3, 4);
    EXPECT_EQ(pump->currentLabel(), "a3");
    EXPECT_TRUE(armed(pump->child("hitMc1")));
    EXPECT_EQ(pit()->currentLabel(), "a1");
}

TEST_F(Level3Pump, TheSecondStageClosesTheCloseUpAndThePitDrainsOnTheDoorKey) {
    give(15);
    walkTo(3);
    pickUp(level().container(3), 16);  // the handle lies on the cellar's floor
    const ClipRef pump = open(3, 4);
    use(pump, 15);
    settle();
    use(pump, 16, "hitMc1");
    EXPECT_TRUE(flag(19));
    EXPECT_TRUE(stage.inputLocked());
    EXPECT_FALSE(level().isHeld(16));
    runUntil([&] { return pump->currentLabel() == "a5"; });
    ASSERT_EQ(pump->currentLabel(), "a5");
    // 100 ms later the close-up closes by itself; input stays locked until then.
    run(80);
    EXPECT_EQ(spot(3, 4)->currentFrame(), 2);
    EXPECT_TRUE(stage.inputLocked());
    run(30);
    EXPECT_EQ(spot(3, 4)->currentFrame(), 1);
    EXPECT_EQ(level().GME_TOPCOUNT, 0);
    runUntil([&] { return flag(20); }, 300);
    EXPECT_TRUE(flag(20));
    EXPECT_TRUE(stage.inputLocked());  // the pit drains with input locked
    settle();
    EXPECT_EQ(pit()->currentLabel(), "a3");
    EXPECT_FALSE(stage.inputLocked());
    EXPECT_FALSE(lc("DownBtn")->visible());
    EXPECT_FALSE(spotArmed(3, 4));
    EXPECT_TRUE(offered(pit(), 17));
    pickUp(pit(), 17);
    EXPECT_TRUE(level().isHeld(17));
    walkTo(2);
    walkTo(3);
    EXPECT_EQ(pit()->currentLabel(), "a3");
    EXPECT_FALSE(pit()->child("obj17_0")->visible());
}

// Back and No while the pump waits to close, then Down: the dialog gives the wait its lock
// back, so Down is lost and the pit still drains in the cellar.
TEST_F(Level3Pump, TheExitDialogInThePumpsWaitLosesNoDrain) {
    give(15);
    give(16);
    const ClipRef pump = open(3, 4);
    use(pump, 15);
    settle();
    use(pump, 16, "hitMc1");
    runUntil([&] { return pump->currentLabel() == "a5"; });
    ASSERT_EQ(pump->currentLabel(), "a5");
    backAndNo();
    EXPECT_TRUE(stage.inputLocked());
    pokeAt(lc("DownBtn"));
    EXPECT_EQ(spot(3, 4)->currentFrame(), 2);
    settle();
    EXPECT_TRUE(flag(20));
    EXPECT_EQ(pit()->currentLabel(), "a3");
    EXPECT_FALSE(stage.inputLocked());
    EXPECT_TRUE(offered(pit(), 17));
}

TEST_F(Level3Pump, AContinueAfterThePumpRanDrainsThePitWithoutATap) {
    give(15);
    give(16);
    level().OBJECT_SPLICE_FUN(15);
    level().OBJECT_SPLICE_FUN(16);
    level().setFlag(18);
    level().setFlag(19);
    walkTo(3);
    saveInTheBackground();
    Rerun again(storage);
    again.continueLevel();
    gametest::settle(again.stage);
    ASSERT_EQ(again.levelClip()->currentLabel(), "a3");
    EXPECT_TRUE(again.level().flag(20));
    const ClipRef drained = again.level().container(3)->child("hole");
    EXPECT_EQ(drained->currentLabel(), "a3");
    EXPECT_TRUE(drained->child("obj17_0")->visible());
    EXPECT_FALSE(again.stage.inputLocked());
}

// ---------------------------------------------------------------------------------------------
// The exit door and the level's end

class Level3Door : public Level3Rooms {
  protected:
    ClipRef door() { return spot(1, 5)->child("m5_2"); }
    ClipRef ins() { return main->GAME_MC->child("nMc")->child("ins"); }
    ClipRef turnTheKey() {
        give(17);
        const ClipRef lock = open(1, 5);
        use(lock, 17);
        return lock;
    }
};

TEST_F(Level3Door, TheDoorKeyOpensTheDoorAndTheLevelEnds) {
    const ClipRef lock = turnTheKey();
    EXPECT_TRUE(flag(21));
    EXPECT_FALSE(level().isHeld(17));
    EXPECT_TRUE(stage.inputLocked());
    runUntil([&] { return lock->currentLabel() == "a3"; });
    ASSERT_EQ(lock->currentLabel(), "a3");
    // One close, 100 ms after the lock has turned; input stays locked all along.
    run(80);
    EXPECT_EQ(spot(1, 5)->currentFrame(), 2);
    run(30);
    EXPECT_EQ(spot(1, 5)->currentFrame(), 1);
    EXPECT_FALSE(lc("DownBtn")->visible());
    EXPECT_FALSE(spotArmed(1, 5));
    runUntil([&] { return flag(22); }, 300);
    ASSERT_TRUE(flag(22));
    EXPECT_TRUE(stage.inputLocked());
    EXPECT_TRUE(main->LevelCompletbg);
    // The door keeps playing: its opening is more than a couple of frames long.
    EXPECT_NE(door()->currentLabel(), "a3");
    frames(2);
    EXPECT_FALSE(lc("LeftBtn")->visible());
    EXPECT_FALSE(lc("RightBtn")->visible());
    runUntil([&] { return door()->currentLabel() == "a3"; }, 2000);
    EXPECT_EQ(door()->currentLabel(), "a3");
    EXPECT_TRUE(main->GAME_MC->child("nMc")->visible());
    EXPECT_EQ(main->GAME_MC->child("nMc")->currentLabel(), "a2");
    settle();
    EXPECT_EQ(level().GAME_LEVEL->currentLabel(), "FinalPage");
    EXPECT_EQ(level().LEVEL_SO->size(), 0u);
    EXPECT_TRUE(main->GAME_LEVEL_END[3]);
    EXPECT_FALSE(stage.inputLocked());
    EXPECT_TRUE(level().GAME_Arr.empty());
    for (int n = 1; n <= 22; ++n) EXPECT_FALSE(flag(n)) << "flag " << n;
}

// The cabin's binder may attach the door's states again while it stands at "a3": the end of
// the level still comes once.
TEST_F(Level3Door, ADoorBoundAgainAtItsEndStartsNoSecondSequence) {
    turnTheKey();
    runUntil([&] { return flag(22); });
    ASSERT_TRUE(flag(22));
    runUntil([&] { return door()->currentLabel() == "a3"; }, 2000);
    ASSERT_EQ(door()->currentLabel(), "a3");
    frames(3);
    const int inFrame = ins()->currentFrame();
    ASSERT_GT(inFrame, ins()->frameOf("a2"));
    // The spot's scene view runs on the next frame and binds the door, whose "a3" runs on the
    // frame after.
    level().ZOOM_SHOTS_FUN(1);
    frames(4);
    EXPECT_EQ(door()->currentLabel(), "a3");
    EXPECT_GE(ins()->currentFrame(), inFrame);
    settle();
    EXPECT_EQ(level().GAME_LEVEL->currentLabel(), "FinalPage");
    // A new game from the completion page is not ended by anything left of the old one.
    tap(lc("again_btn"));
    tap(lc("play_btn"));
    settle();
    EXPECT_EQ(level().GAME_LEVEL->currentLabel(), "a1");
    run(3000);
    EXPECT_EQ(level().GAME_LEVEL->currentLabel(), "a1");
    EXPECT_FALSE(stage.inputLocked());
}

TEST_F(Level3Door, AContinueAfterTheDoorBeganToOpenGoesStraightToTheCompletionPage) {
    turnTheKey();
    runUntil([&] { return flag(22); });
    ASSERT_TRUE(flag(22));
    saveInTheBackground();

    Rerun again(storage);
    again.continueLevel();
    gametest::settle(again.stage);
    again.expectStraightOnTheCompletionPage();
}

// A game saved while the unlocked door's close-up waited to close: it closes once more, by
// itself, and the door opens.
TEST_F(Level3Door, AReopenedLockClosesItselfAndTheDoorOpens) {
    level().setFlag(21);
    level().OBJECTTAKE_ARR[17] = 1;
    enterWithCloseUpOpen(1, 5);
    frames(2);
    EXPECT_EQ(view(1, 5)->currentLabel(), "a3");
    run(150);
    EXPECT_EQ(spot(1, 5)->currentFrame(), 1);
    runUntil([&] { return flag(22); }, 300);
    EXPECT_TRUE(flag(22));
    settle();
    EXPECT_EQ(level().GAME_LEVEL->currentLabel(), "FinalPage");
}

// The same re-opened close-up, left with Down before it closes by itself: the delayed step
// finds nothing to close, the door opens all the same and input is not left locked.
TEST_F(Level3Door, AReopenedLockLeftWithDownStillOpensTheDoor) {
    level().setFlag(21);
    level().OBJECTTAKE_ARR[17] = 1;
    enterWithCloseUpOpen(1, 5);
    frames(2);
    ASSERT_EQ(view(1, 5)->currentLabel(), "a3");
    EXPECT_FALSE(stage.inputLocked());
    tap(lc("DownBtn"));
    runUntil([&] { return flag(22); }, 300);
    EXPECT_TRUE(flag(22));
    settle();
    EXPECT_EQ(level().GAME_LEVEL->currentLabel(), "FinalPage");
    EXPECT_FALSE(stage.inputLocked());
    EXPECT_TRUE(main->GAME_LEVEL_END[3]);
}

// ---------------------------------------------------------------------------------------------
// The inspection windows

using Level3Windows = Level3Rooms;

struct WindowCase {
    int item, window;
    int reward;
};

TEST_F(Level3Windows, EachWindowSpendsItsItemWhenItsRewardIsTaken) {
    for (const WindowCase c : {WindowCase{6, 1, 7}, WindowCase{13, 2, 14}, WindowCase{9, 3, 10}}) {
        SCOPED_TRACE(c.window);
        give(c.item);
        if (c.window == 1) give(5);
        select(c.item);
        ASSERT_EQ(lc("InWind")->currentLabel(), "a" + std::to_string(c.window));
        settle();
        EXPECT_FALSE(level().isSelected(c.item));
        const ClipRef in = lc("InWind")->child("in_" + std::to_string(c.window));
        // Pressed again while the window shows, the slot only selects.
        tap(level().slot(c.item));
        EXPECT_TRUE(level().isSelected(c.item));
        EXPECT_EQ(lc("InWind")->currentLabel(), "a" + std::to_string(c.window));
        tap(level().slot(c.item));
        switch (c.window) {
            case 1:
                use(in, 5);
                break;
            case 2:
                tap(in->child("clickmc"));
                settle();
                tap(in->child("clickmc1"));
                break;
            default:
                tap(in->child("clickmc"));
        }
        settle();
        ASSERT_TRUE(offered(in, c.reward));
        pickUp(in, c.reward);
        EXPECT_TRUE(level().isHeld(c.reward));
        EXPECT_FALSE(level().isHeld(c.item));
        EXPECT_EQ(lc("InWind")->currentLabel(), "a" + std::to_string(c.window));
        tap(lc("CloseBtn"));
        settle();
        EXPECT_EQ(level().GAME_Arr.front(), c.reward);
    }
}

TEST_F(Level3Windows, ThePurseOpensClaspFirstAndKeepsItsStepWhenClosed) {
    give(13);
    select(13);
    settle();
    ClipRef purse = lc("InWind")->child("in_2");
    EXPECT_EQ(purse->currentLabel(), "a1");
    EXPECT_FALSE(purse->child("clickmc1").isSet());
    tap(purse->child("clickmc"));
    EXPECT_TRUE(flag(15));
    EXPECT_EQ(purse->currentLabel(), "a2");
    EXPECT_FALSE(stage.inputLocked());
    tap(lc("CloseBtn"));
    settle();
    select(13);
    settle();
    purse = lc("InWind")->child("in_2");
    EXPECT_EQ(purse->currentLabel(), "a2");
    EXPECT_FALSE(purse->child("clickmc").isSet());
    EXPECT_TRUE(armed(purse->child("clickmc1")));
    tap(purse->child("clickmc1"));
    EXPECT_TRUE(flag(16));
    EXPECT_EQ(purse->currentLabel(), "a3");
    EXPECT_TRUE(offered(purse, 14));
}

}  // namespace
}  // namespace level3test
