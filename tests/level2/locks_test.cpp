// Level 2's four three-dial locks, as a table: each opens only with its clue found, on the tap
// that completes its code, its dials turning 1 to 9 and back to 1, every look starting at 1.

#include <string>

#include "packages/level2/Level2.h"
#include "platform/runtime/stage.h"
#include "tests/game/dial_lock_test.h"

namespace level2test {

using platform::ClipRef;
using Level2Test = gametest::LevelTest<roomescape::Level2, 2>;
namespace {

using gametest::DialLockCase;
using gametest::DialLockTest;

// The iron box is reachable once the snake has gone.
void snakeGone(roomescape::LevelBase& l) {
    l.COMPLETE_ARR[4][6] = 0;
}

const DialLockCase kLocks[] = {
    {"RedDoorA", {1, 2}, 10, {5, 6, 2}, {41}, 25, 4, 10},
    {"BlueDoorB", {1, 3}, 10, {4, 1, 5}, {21}, 22, 3, 7},
    {"GreenDoorC", {4, 3}, 10, {2, 8, 3}, {5}, 6, 25, 10, {}, 11},
    {"IronBoxD", {4, 6}, 10, {1, 3, 2}, {31}, 35, 0, 3, {}, 1, snakeGone},
};

// The four open 100 ms after the solving tap, their dials still armed (they leave with "a2"),
// and the three with a reward let go of input as soon as the door starts to swing.
const gametest::DialLockHabits kHabits = {.opensAfterMs = 100,
                                          .artEndsBeforeWrap = true,
                                          .dialsStayArmed = true,
                                          .freesInputAsItOpens = true};

INSTANTIATE_TEST_SUITE_P(Level2, DialLockTest, gametest::dialLocks(2, kLocks, kHabits),
                         gametest::dialLockName);

// ---------------------------------------------------------------------------------------------
// Once open, a lock with a reward opens on its open door and stays armed until the reward is
// taken; the room shows it open with the reward's mirror until then.

using Level2OpenLocks = Level2Test;

TEST_F(Level2OpenLocks, AnOpenLockOffersItsRewardUntilTakenThenItsSpotCloses) {
    level().setFlag(41);
    level().setFlag(25);
    ClipRef v = open(1, 2);
    EXPECT_EQ(v->currentLabel(), "a4");
    EXPECT_TRUE(offered(v, 4));
    down();
    EXPECT_EQ(spot(1, 2)->currentLabel(), "a3");
    EXPECT_TRUE(spot(1, 2)->child("obj4_0")->visible());
    EXPECT_TRUE(spotArmed(1, 2));
    v = open(1, 2);
    pickUp(v, 4);
    down();
    EXPECT_FALSE(spot(1, 2)->child("obj4_0")->visible());
    EXPECT_FALSE(spotArmed(1, 2));
}

// A Down while the door swings (input is free then) loses nothing: the next look opens on the
// open door with the reward.
TEST_F(Level2OpenLocks, ADownWhileTheDoorSwingsStillGivesTheReward) {
    level().setFlag(21);
    ClipRef v = open(1, 3);
    tap(v->child("clickmc"));
    settle();
    for (int i = 0; i < 3; ++i) {
        tap(v->child("c1"));
        settle();
    }
    for (int i = 0; i < 4; ++i) tap(v->child("c3"));
    run(101);
    ASSERT_TRUE(flag(22));
    ASSERT_FALSE(stage.inputLocked());
    down();
    EXPECT_EQ(spot(1, 3)->currentLabel(), "a3");
    v = open(1, 3);
    EXPECT_EQ(v->currentLabel(), "a4");
    EXPECT_TRUE(offered(v, 3));
}

}  // namespace
}  // namespace level2test
