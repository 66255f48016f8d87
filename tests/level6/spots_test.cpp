// Level 6's other close-ups: what a new game arms and offers, the one-item targets as a table,
// the music box (an item, then a tap), the taps of the calendar and the umbrella stand, the
// wall chart read by looking, the tin box's inspection window, and the exit door with the
// continues that reach it.

#include <ostream>
#include <string>
#include <vector>

#include "tests/level6/level6_fixture.h"

namespace level6test {
namespace {

// ---------------------------------------------------------------------------------------------
// A new game

using Level6NewGame = Level6Test;

TEST_F(Level6NewGame, EverySpotIsArmedEachRoomHasItsArrowsAndOnlyTheFuseLiesOut) {
    for (const RoomAtStart r : {RoomAtStart{1, 8, false, true}, RoomAtStart{2, 10, true, true},
                                RoomAtStart{3, 6, true, false}}) {
        SCOPED_TRACE(r.n);
        expectAtStart(r);
        EXPECT_EQ(level().container(r.n)->child("obj15_0").isSet(), r.n == 2);
    }
    walkTo(2);
    EXPECT_TRUE(offered(level().container(2), 15));
    pickUp(level().container(2), 15);
    EXPECT_EQ(level().GAME_Arr, std::vector<int>{15});
    walkTo(1);
    walkTo(2);
    EXPECT_FALSE(level().container(2)->child("obj15_0")->visible());
}

TEST_F(Level6NewGame, TheSlotsPastItem17NeverEnterThePanel) {
    for (int id = 18; id <= 20; ++id) {
        const ClipRef s = slot(id);
        ASSERT_TRUE(s.isSet());
        EXPECT_GT(s->stageBounds().top, 640) << id;
    }
}

// ---------------------------------------------------------------------------------------------
// The one-item targets

struct UseCase {
    const char* name;
    int room, k;
    int item, flag;
    int reward;        // 0: a clue, nothing to take
    int completeWhen;  // the hit flag that closes a clue spot; 0: the reward's take
};

const UseCase kUses[] = {
    {"Drawer", 1, 2, 7, 2, 1, 0},       {"Portrait", 1, 3, 14, 3, 0, 22},
    {"DeskLamp", 1, 8, 8, 32, 0, 7},    {"SlideViewer", 2, 2, 3, 13, 0, 28},
    {"CoinBank", 2, 4, 17, 15, 7, 0},   {"Cabinet", 2, 5, 10, 16, 8, 0},
    {"FishTank", 2, 7, 16, 19, 0, 6},   {"Trapdoor", 2, 8, 11, 20, 9, 0},
    {"Projector", 2, 9, 12, 21, 0, 24},
};

void PrintTo(const UseCase& c, std::ostream* os) {
    *os << c.name;
}

class Level6Use : public Level6Test, public ::testing::WithParamInterface<UseCase> {};

TEST_P(Level6Use, OnlyItsItemMovesItOnAndItStaysUntilItsPurposeIsServed) {
    const UseCase& c = GetParam();
    const int other = c.item == 5 ? 2 : 5;
    give(other);
    give(c.item);
    ClipRef v = open(c.room, c.k);
    ASSERT_EQ(v->currentLabel(), "a1");
    tap(v->child("hitMc"));
    use(v, other);
    settle();
    EXPECT_EQ(v->currentLabel(), "a1");
    EXPECT_FALSE(flag(c.flag));
    EXPECT_TRUE(level().isHeld(other));

    use(v, c.item);
    EXPECT_TRUE(flag(c.flag));
    EXPECT_TRUE(stage.inputLocked());
    EXPECT_FALSE(level().isHeld(c.item));
    settle();
    EXPECT_EQ(v->currentLabel(), "a3");
    EXPECT_FALSE(stage.inputLocked());
    down();
    EXPECT_EQ(state(c.room, c.k)->currentLabel(), "a2");
    EXPECT_TRUE(spotArmed(c.room, c.k));
    v = open(c.room, c.k);
    EXPECT_EQ(v->currentLabel(), "a3");
    if (c.reward != 0) {
        pickUp(v, c.reward);
        EXPECT_TRUE(level().isHeld(c.reward));
    } else {
        level().setFlag(c.completeWhen);
    }
    down();
    EXPECT_FALSE(spotArmed(c.room, c.k));
}

INSTANTIATE_TEST_SUITE_P(Level6, Level6Use, ::testing::ValuesIn(kUses),
                         [](const auto& row) { return std::string(row.param.name); });

// ---------------------------------------------------------------------------------------------
// The music box, the calendar, the umbrella stand and the wall chart

using Level6Spots = Level6Test;

TEST_F(Level6Spots, TheMusicBoxWoundAndLeftPlaysAtTheNextLook) {
    give(2);
    ClipRef box = open(2, 6);
    EXPECT_FALSE(armed(box->child("clickmc")));
    use(box, 2);
    EXPECT_TRUE(flag(17));
    settle();
    ASSERT_EQ(box->currentLabel(), "a3");
    EXPECT_TRUE(armed(box->child("clickmc")));
    down();
    EXPECT_EQ(state(2, 6)->currentLabel(), "a1");  // wound, but only playing shows
    box = open(2, 6);
    ASSERT_EQ(box->currentLabel(), "a3");
    tap(box->child("clickmc"));
    EXPECT_TRUE(flag(18));
    EXPECT_TRUE(stage.inputLocked());
    settle();
    EXPECT_EQ(box->currentLabel(), "a5");
    EXPECT_TRUE(offered(box, 17));
    pickUp(box, 17);
    down();
    EXPECT_EQ(state(2, 6)->currentLabel(), "a2");
    EXPECT_FALSE(spotArmed(2, 6));
}

TEST_F(Level6Spots, ATapOpensTheCalendarAndTheUmbrellaStandOnce) {
    struct Case {
        int room, k, flag, reward, completeWhen;
    };
    for (const Case c : {Case{1, 1, 1, 0, 24}, Case{3, 3, 26, 11, 0}}) {
        SCOPED_TRACE(c.k);
        ClipRef v = open(c.room, c.k);
        ASSERT_EQ(v->currentLabel(), "a1");
        tap(v->child("clickmc"));
        EXPECT_TRUE(flag(c.flag));
        EXPECT_TRUE(stage.inputLocked());
        settle();
        EXPECT_EQ(v->currentLabel(), "a3");
        if (c.reward != 0) {
            EXPECT_TRUE(offered(v, c.reward));
        }
        down();
        EXPECT_EQ(state(c.room, c.k)->currentLabel(), "a2");
        v = open(c.room, c.k);
        EXPECT_EQ(v->currentLabel(), "a3");
        EXPECT_FALSE(v->child("clickmc").isSet());
        if (c.reward != 0) {
            pickUp(v, c.reward);
        } else {
            level().setFlag(c.completeWhen);
        }
        down();
        EXPECT_FALSE(spotArmed(c.room, c.k));
    }
}

TEST_F(Level6Spots, LookingAtTheWallChartIsTheSideboardsClueUntilItOpens) {
    open(3, 4);
    EXPECT_TRUE(flag(27));
    EXPECT_FALSE(stage.inputLocked());
    down();
    EXPECT_TRUE(spotArmed(3, 4));
    level().setFlag(12);
    walkTo(2);
    walkTo(3);
    EXPECT_FALSE(spotArmed(3, 4));
}

// ---------------------------------------------------------------------------------------------
// The tin box's window

using Level6Window = Level6Test;

TEST_F(Level6Window, TheTinBoxOpensOnTheCanWhoseTakingSpendsTheBox) {
    give(9);
    give(5);
    tap(slot(9));
    settle();
    const ClipRef window = lc("InWind");
    ASSERT_EQ(window->currentLabel(), "a1");
    EXPECT_FALSE(level().isSelected(9));
    EXPECT_TRUE(lc("CloseBtn")->visible());
    const ClipRef box = window->child("in_1");
    tap(box->child("clickmc"));
    EXPECT_TRUE(flag(33));
    settle();
    EXPECT_EQ(box->currentLabel(), "a3");
    EXPECT_TRUE(offered(box, 13));
    // Closed before the can is taken: both stay, and the box opens straight on the can.
    tap(lc("CloseBtn"));
    settle();
    EXPECT_EQ(window->currentLabel(), "empty");
    EXPECT_TRUE(level().isHeld(9));
    tap(slot(9));
    settle();
    ASSERT_EQ(window->currentLabel(), "a1");
    EXPECT_EQ(window->child("in_1")->currentLabel(), "a3");
    pickUp(window->child("in_1"), 13);
    EXPECT_FALSE(level().isHeld(9));
    EXPECT_EQ(level().GAME_Arr, (std::vector<int>{13, 5}));
    EXPECT_EQ(window->currentLabel(), "a1");  // the window stays until closed
}

// ---------------------------------------------------------------------------------------------
// The exit door

class Level6Door : public Level6Test {
  protected:
    void turnTheKey() {
        give(4);
        const ClipRef lock = open(3, 6);
        use(lock, 4);
    }
};

TEST_F(Level6Door, TheKeyClosesTheLockByItselfAndTheDoorEndsTheLevel) {
    turnTheKey();
    EXPECT_TRUE(flag(29));
    EXPECT_TRUE(stage.inputLocked());
    runUntil([&] { return view(3, 6)->currentLabel() == "a3"; });
    ASSERT_EQ(view(3, 6)->currentLabel(), "a3");
    EXPECT_TRUE(stage.inputLocked());
    run(260);  // the close comes 300 ms after the unlocked state shows
    EXPECT_FALSE(flag(30));
    EXPECT_EQ(spot(3, 6)->currentFrame(), 2);
    run(40);
    EXPECT_TRUE(flag(30));
    EXPECT_EQ(spot(3, 6)->currentFrame(), 1);
    EXPECT_TRUE(stage.inputLocked());
    runUntil([&] { return flag(31); });
    EXPECT_TRUE(flag(31));
    EXPECT_TRUE(main->LevelCompletbg);
    EXPECT_TRUE(stage.inputLocked());
    EXPECT_FALSE(spotArmed(3, 6));
    settle();
    EXPECT_EQ(level().GAME_LEVEL->currentLabel(), "FinalPage");
    EXPECT_EQ(level().LEVEL_SO->size(), 0u);
    EXPECT_TRUE(main->GAME_LEVEL_END[6]);
    EXPECT_FALSE(stage.inputLocked());
}

// The exit dialog opened and closed in the lock's wait gives the game its lock back: a Down
// then is lost, the close-up still closes by itself and the door still ends the level.
TEST_F(Level6Door, BackNoAndDownInTheWaitLeaveTheEndAsItWas) {
    turnTheKey();
    runUntil([&] { return view(3, 6)->currentLabel() == "a3"; });
    ASSERT_TRUE(app.sendKey(platform::Key::Back));
    tap(stage.root()->child("ext_level")->child("exNo"));
    EXPECT_TRUE(stage.inputLocked());
    pokeAt(lc("DownBtn"));
    EXPECT_EQ(spot(3, 6)->currentFrame(), 2);
    runUntil([&] { return flag(31); });
    EXPECT_TRUE(flag(30));
    EXPECT_TRUE(flag(31));
    EXPECT_EQ(spot(3, 6)->currentFrame(), 1);
    settle();  // the completion page resets the flags
    EXPECT_EQ(level().GAME_LEVEL->currentLabel(), "FinalPage");
    EXPECT_FALSE(stage.inputLocked());
}

// Saved at each step of the end, a continued game still ends: the lock's close-up reopens and
// closes itself, a closed lock plays the door, an opened door goes straight to the completion
// page without the end-of-level sequence.
TEST_F(Level6Door, AContinueFromAnyStepOfTheEndStillEndsTheLevel) {
    struct Case {
        const char* step;
        bool closed, opened;
    };
    for (const Case c : {Case{"lock open", false, false}, Case{"lock closed", true, false},
                         Case{"door open", true, true}}) {
        SCOPED_TRACE(c.step);
        platform::MemoryStorage saved;
        {
            auto& l = level();
            walkTo(3);
            l.setFlag(29);
            l.OBJECTTAKE_ARR[4] = 1;
            if (c.closed) l.setFlag(30);
            if (c.opened) l.setFlag(31);
            l.GME_TOPCOUNT = c.closed ? 0 : 6;
            l.GME_ID = c.closed ? 0 : l.container(3)->childIndex(spot(3, 6));
            l.SAVE_FUN();
            saved.files = storage.files;
        }
        Rerun again(saved);
        again.continueLevel();
        again.settle();
        EXPECT_EQ(again.levelClip()->currentLabel(), "FinalPage");
        EXPECT_EQ(again.level().LEVEL_SO->size(), 0u);
        if (c.opened) {
            EXPECT_FALSE(again.main->FinalAdShow);  // no end-of-level sequence
        }
        EXPECT_FALSE(again.stage.inputLocked());
    }
}

}  // namespace
}  // namespace level6test
