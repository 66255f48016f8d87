// Level 2's four three-dial locks, as a table: each opens only with its clue found, on the tap
// that completes its code, its dials turning 1 to 9 and back to 1, every look starting at 1.

#include <array>
#include <ostream>
#include <string>

#include "packages/level2/Level2.h"
#include "platform/runtime/stage.h"
#include "tests/game/level_fixture.h"

namespace level2test {

using platform::ClipRef;
using Level2Test = gametest::LevelTest<roomescape::Level2, 2>;
namespace {

using platform::EventType;

struct LockCase {
    const char* name;
    int room, k;
    std::array<int, 3> code;
    int clue, solved;
    int reward;   // offered once open; 0: the lock that ends the level
    int removes;  // the item it takes when it opens; 0: none
    int fewestTaps;
};

const LockCase kLocks[] = {
    {"RedDoorA", 1, 2, {5, 6, 2}, 41, 25, 4, 0, 10},
    {"BlueDoorB", 1, 3, {4, 1, 5}, 21, 22, 3, 0, 7},
    {"GreenDoorC", 4, 3, {2, 8, 3}, 5, 6, 25, 11, 10},
    {"IronBoxD", 4, 6, {1, 3, 2}, 31, 35, 0, 1, 3},
};

void PrintTo(const LockCase& c, std::ostream* os) {
    *os << c.name;
}

class Level2Locks : public Level2Test, public ::testing::WithParamInterface<LockCase> {
  protected:
    void SetUp() override {
        Level2Test::SetUp();
        const LockCase& c = GetParam();
        // The iron box is reachable once the snake has gone; the locks that take an item
        // find it held.
        if (c.room == 4 && c.k == 6) level().COMPLETE_ARR[4][6] = 0;
        if (c.removes != 0) give(c.removes);
    }
    ClipRef dial(const ClipRef& v, int d) { return v->child("c" + std::to_string(d)); }
    static bool armed(const ClipRef& c) {
        return c->handCursor() && c->hasListeners(EventType::Tap);
    }
    ClipRef openDials() {
        const LockCase& c = GetParam();
        const ClipRef v = open(c.room, c.k);
        EXPECT_EQ(v->currentLabel(), "a1");
        tap(v->child("clickmc"));
        settle();
        EXPECT_EQ(v->currentLabel(), "a2");
        EXPECT_TRUE(level().DOWN_CLIP == v);
        return v;
    }
    // Sets the code from dials at 1, dial by dial, and says how many taps that took.
    int setCode(const ClipRef& v) {
        int count = 0;
        for (int d = 1; d <= 3; ++d) {
            for (int i = 1; i < GetParam().code[static_cast<std::size_t>(d - 1)]; ++i) {
                EXPECT_EQ(v->currentLabel(), "a2") << "opened early, dial " << d;
                tap(dial(v, d));
                settle();
                ++count;
            }
        }
        return count;
    }
};

TEST_P(Level2Locks, TheCodeOpensNothingUntilTheClueIsFoundThenOnlyOnATap) {
    const LockCase& c = GetParam();
    const ClipRef v = openDials();
    setCode(v);
    EXPECT_EQ(v->currentLabel(), "a2");
    EXPECT_FALSE(stage.inputLocked());
    EXPECT_FALSE(flag(c.solved));
    for (int d = 1; d <= 3; ++d) EXPECT_TRUE(armed(dial(v, d)));

    level().setFlag(c.clue);
    EXPECT_EQ(v->currentLabel(), "a2");  // the code already set waits for a tap
    // A full turn of the first dial passes its answer once more; only the last tap opens.
    for (int i = 0;
         i < roomescape::LevelBase::subOf(spot(c.room, c.k), c.k)->child("c1")->totalFrames() - 1;
         ++i) {
        tap(dial(v, 1));
        settle();
        ASSERT_EQ(v->currentLabel(), "a2");
    }
    tap(dial(v, 1));
    EXPECT_EQ(dial(v, 1)->currentFrame(), c.code[0]);
    EXPECT_TRUE(stage.inputLocked());
    EXPECT_TRUE(armed(dial(v, 1)));  // the dials are never disarmed: they leave with "a2"
    run(99);
    EXPECT_FALSE(flag(c.solved));
    run(2);
    EXPECT_TRUE(flag(c.solved));
    EXPECT_FALSE(level().DOWN_CLIP.isSet());
    if (c.removes != 0) {
        EXPECT_FALSE(level().isHeld(c.removes));
    }
    if (c.reward == 0) {
        // Lock D keeps input locked from here to the completion page.
        EXPECT_TRUE(stage.inputLocked());
        for (int i = 0; i < 60 && level().GAME_LEVEL->currentLabel() != "FinalPage"; ++i) {
            EXPECT_TRUE(stage.inputLocked()) << "frame " << i;
            frames(1);
        }
        settle();
        EXPECT_EQ(level().GAME_LEVEL->currentLabel(), "FinalPage");
        return;
    }
    // Locks A, B and C let go of input as soon as the door starts to swing.
    EXPECT_FALSE(stage.inputLocked());
    settle();
    EXPECT_EQ(v->currentLabel(), "a4");
    EXPECT_TRUE(offered(v, c.reward));
}

TEST_P(Level2Locks, FromTheStartTheFewestTapsOpenIt) {
    const LockCase& c = GetParam();
    level().setFlag(c.clue);
    const ClipRef v = openDials();
    EXPECT_EQ(setCode(v), c.fewestTaps);
    if (c.reward == 0) {
        // The iron box opens the way out: the level has ended, its tables reset.
        EXPECT_EQ(level().GAME_LEVEL->currentLabel(), "FinalPage");
    } else {
        EXPECT_TRUE(flag(c.solved));
    }
}

TEST_P(Level2Locks, ADialTurnsOneToNineThenOneAndEveryLookStartsAtOne) {
    const LockCase& c = GetParam();
    ClipRef v = openDials();
    for (int d = 1; d <= 3; ++d) {
        ASSERT_GE(dial(v, d)->totalFrames(), c.code[static_cast<std::size_t>(d - 1)]);
        ASSERT_EQ(dial(v, d)->totalFrames(), 9);
        for (int f = 2; f <= 9; ++f) {
            tap(dial(v, d));
            EXPECT_EQ(dial(v, d)->currentFrame(), f);
        }
        tap(dial(v, d));
        EXPECT_EQ(dial(v, d)->currentFrame(), 1) << "dial " << d;
    }
    tap(dial(v, 2));
    down();  // back to the shut door, the close-up still open
    EXPECT_EQ(v->currentLabel(), "a1");
    EXPECT_EQ(spot(c.room, c.k)->currentFrame(), 2);
    tap(v->child("clickmc"));
    settle();
    for (int d = 1; d <= 3; ++d) EXPECT_EQ(dial(v, d)->currentFrame(), 1);
    tap(dial(v, 3));
    down();
    down();
    EXPECT_EQ(spot(c.room, c.k)->currentLabel(), "a1");
    v = openDials();
    for (int d = 1; d <= 3; ++d) EXPECT_EQ(dial(v, d)->currentFrame(), 1);
}

INSTANTIATE_TEST_SUITE_P(Level2, Level2Locks, ::testing::ValuesIn(kLocks),
                         [](const auto& row) { return std::string(row.param.name); });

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
