// Rooms 2, 5 and 6 of level 1: the five locks, the projector, the two-stage clockwork box, the
// pipe behind its look inside, the use targets and the tin box lying in room 6.

#include <ostream>
#include <string>

#include "packages/level1/Level1.h"
#include "platform/runtime/stage.h"
#include "tests/game/dial_lock_test.h"
#include "tests/game/level_fixture.h"

namespace level1test {

using platform::ClipRef;
using Level1Test = gametest::LevelTest<roomescape::Level1, 1>;
namespace {

using gametest::DialLockTest;
using gametest::OpenDialLockTest;
using roomescape::LevelBase;

using Level1Rooms256 = Level1Test;

// ---------------------------------------------------------------------------------------------
// The four-dial locks

const gametest::DialLockCase kDialLocks[] = {
    {"ToolCabinet", {2, 2}, 7, {5, 2, 3, 6}, {19}, 9, 7, 12, {{3, 3}}},
    {"Mailbox", {2, 5}, 11, {7, 8, 9, 6}, {27}, 12, 9, 26, {{4, 5}}},
    {"Strongbox", {5, 3}, 8, {4, 5, 7, 2}, {17}, 34, 16, 14, {{3, 1}}},
    {"WallSafe", {6, 2}, 8, {5, 4, 2, 7}, {20}, 37, 19, 14, {{3, 4}}},
};

// Both fixtures run over the same table, so a row added to `kDialLocks` is tested by both.
INSTANTIATE_TEST_SUITE_P(Level1Rooms256, DialLockTest, gametest::dialLocks(1, kDialLocks),
                         gametest::dialLockName);
INSTANTIATE_TEST_SUITE_P(Level1Rooms256, OpenDialLockTest, gametest::dialLocks(1, kDialLocks),
                         gametest::dialLockName);

// ---------------------------------------------------------------------------------------------
// The wheel drawer's up/down lock

class Level1Rooms256WheelDrawer : public Level1Rooms256 {
  protected:
    ClipRef named(const ClipRef& v, const char* name, int i) {
        return v->child(name + std::to_string(i));
    }
    // Counts the `d` and `c` buttons of the three wheels, so 6 means that all are live and 0 that
    // the lock has let go of them.
    int buttonsArmed(const ClipRef& v) {
        int n = 0;
        for (int i = 1; i <= 3; ++i) {
            n += armed(named(v, "d", i)) ? 1 : 0;
            n += armed(named(v, "c", i)) ? 1 : 0;
        }
        return n;
    }
};

// `d` moves a wheel one frame on and `c` one frame back. A `c` on frame 1 and two `d` taps too
// many at the other end change nothing. The final two taps back then land exactly two frames
// before the last, which shows that the surplus taps were not stored up.
TEST_F(Level1Rooms256WheelDrawer, TheWheelsStopAtBothEnds) {
    const ClipRef v = openSubView(2, 4);
    const ClipRef wheel = named(v, "m", 1);
    // The lock's answer goes up to frame 8, so a wheel needs at least that many frames.
    ASSERT_GE(wheel->totalFrames(), 8);
    tap(named(v, "c", 1));
    EXPECT_EQ(wheel->currentFrame(), 1);
    taps(named(v, "d", 1), wheel->totalFrames() + 2);
    EXPECT_EQ(wheel->currentFrame(), wheel->totalFrames());
    taps(named(v, "c", 1), 2);
    EXPECT_EQ(wheel->currentFrame(), wheel->totalFrames() - 2);
}

// The wheels start on frame 1, so 5, 6 and 7 taps put them on 6, 7 and 8. Without flag 41 the
// right setting does nothing and all six buttons stay live.
TEST_F(Level1Rooms256WheelDrawer, ItOpensOnSixSevenEightOnceTheNoteIsRead) {
    give(15);
    const ClipRef v = openSubView(2, 4);
    taps(named(v, "d", 1), 5);
    taps(named(v, "d", 2), 6);
    taps(named(v, "d", 3), 7);
    EXPECT_EQ(v->currentLabel(), "a2");
    EXPECT_EQ(buttonsArmed(v), 6);
    EXPECT_TRUE(level().isHeld(15));

    level().setFlag(41);
    // The wheels already show the answer when the flag is set, so the third is moved from 8 to 7
    // and back. The tap that brings it back to 8 is the one that opens the drawer.
    taps(named(v, "c", 3), 1);
    EXPECT_TRUE(level().isHeld(15));
    tap(named(v, "d", 3));
    EXPECT_FALSE(level().isHeld(15));  // at the solving tap
    EXPECT_EQ(v->currentLabel(), "a2");
    EXPECT_TRUE(stage.inputLocked());
    EXPECT_EQ(buttonsArmed(v), 0);
    settle();
    EXPECT_TRUE(flag(11));
    EXPECT_EQ(v->currentLabel(), "a4");
    EXPECT_FALSE(stage.inputLocked());
    EXPECT_TRUE(offered(v, 10));
    pickUp(v, 10);
    down();
    EXPECT_FALSE(spotArmed(2, 4));
    EXPECT_EQ(spot(2, 4)->child("m4_2")->currentLabel(), "a2");
}

// ---------------------------------------------------------------------------------------------
// The projector

class Level1Rooms256Projector : public Level1Rooms256 {
  protected:
    // The projector stands in the room itself, as a child of the room's container, so it is used
    // without opening a close-up.
    ClipRef projector() { return level().container(2)->child("Projector"); }
    // Enters room 2 from room 1 and lets only the entry's frame scripts run.
    void enterRoom2() {
        // walkTo(1) first, so that the tap on the right arrow is a real entry into room 2. Running
        // two frames instead of settling leaves an animation, if one had started, still playing
        // and visible to the checks.
        walkTo(1);
        tap(lc("RightBtn"));
        frames(2);
    }
};

// Item 24 belongs to the second stage. Tried on the first target it must stay in the player's
// hands and set no flag.
TEST_F(Level1Rooms256Projector, TheCableIsRefusedBeforeTheSlide) {
    give(24);
    walkTo(2);
    select(24);
    tap(projector()->child("hitMc"));
    settle();
    EXPECT_TRUE(level().isHeld(24));
    EXPECT_FALSE(flag(13));
    EXPECT_EQ(projector()->currentLabel(), "a1");
}

TEST_F(Level1Rooms256Projector, TheSlideThenTheCableOpenRoom4Spot1) {
    give(20);
    give(24);
    // Room 4 is visited before anything is used, to show that its spot 1 is closed at the start.
    // The same spot is found open at the end.
    walkTo(4);
    EXPECT_FALSE(spotArmed(4, 1));
    walkTo(2);
    tap(projector()->child("hitMc"));  // nothing selected
    EXPECT_EQ(projector()->currentLabel(), "a1");
    select(20);
    tap(projector()->child("hitMc"));
    EXPECT_FALSE(level().isHeld(20));
    EXPECT_TRUE(flag(13));
    EXPECT_TRUE(stage.inputLocked());
    EXPECT_TRUE(projector()->isPlaying());
    settle();
    EXPECT_EQ(projector()->currentLabel(), "a3");
    EXPECT_FALSE(stage.inputLocked());
    // The second stage has its own target, `hitMc1`, which becomes live when the first animation
    // has come to rest on "a3".
    EXPECT_TRUE(armed(projector()->child("hitMc1")));

    select(24);
    tap(projector()->child("hitMc1"));
    EXPECT_FALSE(level().isHeld(24));
    EXPECT_TRUE(flag(14));
    EXPECT_TRUE(stage.inputLocked());
    settle();
    EXPECT_EQ(projector()->currentLabel(), "a5");
    EXPECT_FALSE(stage.inputLocked());
    EXPECT_TRUE(flag(15));
    // A 0 in this table leaves the spot open to the player. It is changed from room 2, and the
    // walk to room 4 then confirms that the spot really is armed.
    EXPECT_EQ(level().COMPLETE_ARR[4][1], 0);
    walkTo(4);
    EXPECT_TRUE(spotArmed(4, 1));
}

TEST_F(Level1Rooms256Projector, ARoomEnteredAgainShowsItsStateWithoutTheAnimations) {
    struct Case {
        // The number of stages already done: 0 for none, 1 for the slide, 2 for the slide and the
        // cable.
        int flags;
        const char* label;
    };
    for (const Case c : {Case{0, "a1"}, Case{1, "a3"}, Case{2, "a5"}}) {
        SCOPED_TRACE(c.label);
        if (c.flags >= 1) level().setFlag(13);
        if (c.flags >= 2) level().setFlag(14);
        enterRoom2();
        EXPECT_EQ(projector()->currentLabel(), c.label);
        // Compares with the label's own first frame, since a clip that had begun to play could
        // still carry the same label a few frames further on.
        EXPECT_EQ(projector()->currentFrame(), projector()->frameOf(c.label));
        EXPECT_FALSE(projector()->isPlaying());
        settle();
        EXPECT_FALSE(stage.inputLocked());
    }
    // The test itself sets just 13 and 14. Flag 15 and the opened spot in room 4 therefore come
    // from entering the room with both stages done.
    EXPECT_TRUE(flag(15));
    EXPECT_EQ(level().COMPLETE_ARR[4][1], 0);
}

// ---------------------------------------------------------------------------------------------
// The use targets of rooms 2, 5 and 6

struct UseSpotCase {
    const char* name;
    int room, k;
    // `item` is what the target takes, `done` the flag set by using it, and `reward` the item
    // offered afterwards.
    int item, done, reward;
};

// In the first row, spot 1 of room 2 takes item 10, sets flag 8 and then offers item 6.
const UseSpotCase kUseSpots[] = {
    {"KeyBox", 2, 1, 10, 8, 6},      {"FloorGrate", 2, 3, 17, 10, 8}, {"Locker", 5, 1, 25, 31, 14},
    {"VentCover", 6, 1, 13, 36, 18}, {"SlideMaker", 6, 3, 2, 38, 20},
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in messages in
// place of its raw bytes. It has to stay in the namespace of UseSpotCase to be found.
void PrintTo(const UseSpotCase& c, std::ostream* os) {
    *os << c.name;
}

class Level1Rooms256UseSpot : public Level1Rooms256,
                              public ::testing::WithParamInterface<UseSpotCase> {};

TEST_P(Level1Rooms256UseSpot, OnlyItsItemGivesTheReward) {
    const UseSpotCase& c = GetParam();
    // The wrong item must differ from the right one. The last row takes item 2 itself, so item 3
    // stands in for it there.
    const int wrong = c.item == 2 ? 3 : 2;
    give(wrong);
    give(c.item);
    const ClipRef v = open(c.room, c.k);
    // The first tap comes with nothing selected, the second with the wrong item; the target must
    // outlast both and then accept its own.
    tap(v->child("hitMc"));
    select(wrong);
    tap(v->child("hitMc"));
    settle();
    EXPECT_EQ(v->currentLabel(), "a1");
    EXPECT_TRUE(level().isHeld(wrong));

    select(c.item);
    tap(v->child("hitMc"));
    EXPECT_FALSE(level().isHeld(c.item));
    EXPECT_TRUE(flag(c.done));
    EXPECT_TRUE(stage.inputLocked());
    settle();
    EXPECT_EQ(v->currentLabel(), "a3");
    EXPECT_FALSE(stage.inputLocked());
    EXPECT_TRUE(offered(v, c.reward));
    pickUp(v, c.reward);
    EXPECT_TRUE(level().isHeld(c.reward));
    down();
    EXPECT_FALSE(spotArmed(c.room, c.k));
    // The room's view of a spot is named after the spot's number, for example `m3_2` for spot 3.
    const ClipRef state = spot(c.room, c.k)->child("m" + std::to_string(c.k) + "_2");
    EXPECT_EQ(state->currentLabel(), "a2");
    EXPECT_FALSE(state->child("obj" + std::to_string(c.reward) + "_0")->visible());
}

// The names become part of the test names, so they have to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Level1Rooms256, Level1Rooms256UseSpot, ::testing::ValuesIn(kUseSpots),
                         [](const auto& row) { return std::string(row.param.name); });

// ---------------------------------------------------------------------------------------------
// Room 5's clockwork box and narrow pipe, room 6's tin box

using Level1Rooms256Room5 = Level1Rooms256;

// Item 5 opens the first stage and item 12 the second. Item 12 is tried too early to show that the
// stages cannot be swapped, and the box is closed between them to show that the first stage is
// kept.
TEST_F(Level1Rooms256Room5, TheClockworkBoxTakesTheCrankThenTheGear) {
    give(5);
    give(12);
    ClipRef v = open(5, 2);
    select(12);
    tap(v->child("hitMc"));
    settle();
    EXPECT_TRUE(level().isHeld(12));
    EXPECT_EQ(v->currentLabel(), "a1");

    select(5);
    tap(v->child("hitMc"));
    EXPECT_TRUE(flag(32));
    settle();
    EXPECT_EQ(v->currentLabel(), "a3");
    EXPECT_FALSE(stage.inputLocked());
    EXPECT_TRUE(armed(v->child("hitMc1")));
    down();
    EXPECT_EQ(spot(5, 2)->child("m2_2")->currentLabel(), "a2");
    v = open(5, 2);
    EXPECT_EQ(v->currentLabel(), "a3");
    // On reopening, the close-up has to wait for the second stage's item, not for the first one
    // again.
    EXPECT_EQ(level().HIT_ID, 12);

    select(12);
    tap(v->child("hitMc1"));
    EXPECT_TRUE(flag(33));
    EXPECT_FALSE(level().isHeld(12));
    settle();
    EXPECT_EQ(v->currentLabel(), "a5");
    pickUp(v, 15);
    EXPECT_TRUE(level().isHeld(15));
    down();
    EXPECT_FALSE(spotArmed(5, 2));
    const ClipRef state = spot(5, 2)->child("m2_2");
    // This spot has three views in the room: "a1" untouched, "a2" after the first stage and "a3"
    // when done.
    EXPECT_EQ(state->currentLabel(), "a3");
    EXPECT_FALSE(state->child("obj15_0")->visible());
}

// Before item 11 is used, Down inside the pipe goes back to the outer look "a1" and the close-up
// stays open. Afterwards that step is gone, both on leaving and on opening again.
TEST_F(Level1Rooms256Room5, ThePipeOpensStraightOnTheHookOnceTheMagnetIsUsed) {
    give(11);
    ClipRef v = openSubView(5, 4);
    ASSERT_EQ(v->currentLabel(), "a2");
    down();
    EXPECT_EQ(v->currentLabel(), "a1");
    EXPECT_EQ(spot(5, 4)->currentFrame(), 2);
    tap(v->child("clickmc"));
    settle();
    select(11);
    tap(v->child("hitMc"));
    EXPECT_TRUE(flag(35));
    settle();
    EXPECT_EQ(v->currentLabel(), "a4");
    EXPECT_TRUE(offered(v, 17));
    down();  // the hook is up: Down leaves the close-up
    EXPECT_EQ(spot(5, 4)->currentFrame(), 1);
    // The spot stays live because item 17 has not been taken yet; it is disarmed after the pick-up
    // at the end.
    EXPECT_TRUE(spotArmed(5, 4));

    v = open(5, 4);
    EXPECT_EQ(v->currentLabel(), "a4");
    // The view opens directly on "a4", where the cover's `clickmc` does not exist.
    EXPECT_FALSE(v->child("clickmc").isSet());
    EXPECT_TRUE(offered(v, 17));
    pickUp(v, 17);
    down();
    EXPECT_FALSE(spotArmed(5, 4));
}

using Level1Rooms256Room6 = Level1Rooms256;

// Item 21 is offered by the room's container, with no spot or close-up around it. After the
// pick-up, a walk out and back must not bring its picture back.
TEST_F(Level1Rooms256Room6, TheTinBoxLiesInTheRoomUntilTaken) {
    walkTo(6);
    EXPECT_TRUE(offered(level().container(6), 21));
    pickUp(level().container(6), 21);
    EXPECT_TRUE(level().isHeld(21));
    walkTo(5);
    walkTo(6);
    EXPECT_FALSE(level().container(6)->child("obj21_0")->visible());
}

}  // namespace
}  // namespace level1test
