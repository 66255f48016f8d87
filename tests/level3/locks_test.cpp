// The two dial locks of level 3: the shed's three-dial tool locker and the cellar's five-dial
// ship's locker, each opened by its code only once its clue has been seen.

#include <ostream>
#include <string>
#include <vector>

#include "packages/level3/Level3.h"
#include "platform/runtime/stage.h"
#include "tests/game/level_fixture.h"

namespace level3test {

using platform::ClipRef;
using Level3Test = gametest::LevelTest<roomescape::Level3, 3>;
namespace {

using platform::EventType;

struct DialLockCase {
    const char* name;
    int room, k;
    int wrap;               // the dial frame that is never left on screen
    std::vector<int> code;  // the frame of each dial
    int clue, solved, reward;
    int fewestTaps;          // from every dial at 1
    int clueRoom, clueSpot;  // the spot showing the clue, closed once the lock is open
};

const DialLockCase kDialLocks[] = {
    {"ToolLocker", 2, 2, 7, {4, 3, 6}, 11, 12, 11, 10, 3, 3},
    {"ShipsLocker", 3, 1, 11, {5, 3, 4, 3, 6}, 4, 5, 4, 16, 2, 3},
};

void PrintTo(const DialLockCase& c, std::ostream* os) {
    *os << c.name;
}

class Level3DialLock : public Level3Test, public ::testing::WithParamInterface<DialLockCase> {
  protected:
    static bool armed(const ClipRef& c) {
        return c->handCursor() && c->hasListeners(EventType::Tap);
    }
    int dials() const { return static_cast<int>(GetParam().code.size()); }
    ClipRef dial(const ClipRef& v, int d) { return v->child("c" + std::to_string(d)); }
    int dialsArmed(const ClipRef& v) {
        int n = 0;
        for (int d = 1; d <= dials(); ++d) n += armed(dial(v, d)) ? 1 : 0;
        return n;
    }
    void taps(const ClipRef& c, int n) {
        for (int i = 0; i < n; ++i) {
            tap(c);
            settle();
        }
    }
    // Opens the lock's close-up and taps "Look at the lock".
    ClipRef openDials() {
        const ClipRef v = open(GetParam().room, GetParam().k);
        tap(v->child("clickmc"));
        settle();
        return v;
    }
    // Sets the code from dials at 1 and says how many taps that took.
    int setCode(const ClipRef& v) {
        int count = 0;
        for (int d = 1; d <= dials(); ++d) {
            for (int i = 1; i < GetParam().code[static_cast<std::size_t>(d - 1)]; ++i) {
                EXPECT_EQ(v->currentLabel(), "a2") << "opened early, dial " << d;
                tap(dial(v, d));
                settle();
                ++count;
            }
        }
        return count;
    }
    bool busy() { return stage.inputLocked() || stage.scheduler().pendingDelays(); }
};

TEST_P(Level3DialLock, TheCodeOpensNothingUntilTheClueIsSeen) {
    const DialLockCase& c = GetParam();
    const ClipRef v = openDials();
    ASSERT_EQ(v->currentLabel(), "a2");
    setCode(v);
    EXPECT_EQ(v->currentLabel(), "a2");
    EXPECT_FALSE(busy());
    EXPECT_FALSE(flag(c.solved));
    EXPECT_EQ(dialsArmed(v), dials());

    level().setFlag(c.clue);
    // A full turn of the first dial keeps the code; only its last tap opens the lock.
    taps(dial(v, 1), c.wrap - 2);
    EXPECT_EQ(v->currentLabel(), "a2");
    tap(dial(v, 1));
    EXPECT_EQ(dial(v, 1)->currentFrame(), c.code[0]);
    EXPECT_TRUE(stage.inputLocked());
    EXPECT_EQ(dialsArmed(v), 0);
    run(280);
    EXPECT_FALSE(flag(c.solved));  // the door starts to open 300 ms on
    EXPECT_TRUE(stage.inputLocked());
    settle();
    EXPECT_EQ(v->currentLabel(), "a4");
    EXPECT_TRUE(flag(c.solved));
    EXPECT_FALSE(level().DOWN_CLIP.isSet());
    EXPECT_TRUE(offered(v, c.reward));
}

TEST_P(Level3DialLock, FromTheStartTheFewestTapsOpenIt) {
    const DialLockCase& c = GetParam();
    level().setFlag(c.clue);
    const ClipRef v = openDials();
    EXPECT_EQ(setCode(v), c.fewestTaps);
    EXPECT_EQ(v->currentLabel(), "a4");
    EXPECT_TRUE(flag(c.solved));
}

// The tap that completes the code opens the lock, whichever dial it turns.
TEST_P(Level3DialLock, TheLastDialSetOpensItInAnyOrder) {
    const DialLockCase& c = GetParam();
    level().setFlag(c.clue);
    const ClipRef v = openDials();
    for (int d = dials(); d >= 1; --d) {
        taps(dial(v, d), c.code[static_cast<std::size_t>(d - 1)] - 1);
        if (d > 1) {
            EXPECT_EQ(v->currentLabel(), "a2") << "dial " << d;
        }
    }
    EXPECT_EQ(v->currentLabel(), "a4");
    EXPECT_TRUE(flag(c.solved));
}

TEST_P(Level3DialLock, ADialWrapsAtItsWrapFrameAndEveryLookStartsAtOne) {
    const DialLockCase& c = GetParam();
    ClipRef v = openDials();
    for (int d = 1; d <= dials(); ++d) {
        ASSERT_GE(dial(v, d)->totalFrames(), c.wrap);
        for (int f = 2; f < c.wrap; ++f) {
            tap(dial(v, d));
            EXPECT_EQ(dial(v, d)->currentFrame(), f);
        }
        tap(dial(v, d));
        EXPECT_EQ(dial(v, d)->currentFrame(), 1) << "dial " << d;
    }
    // Down goes back to the shut lock, with its button armed again.
    taps(dial(v, 2), 3);
    down();
    EXPECT_EQ(v->currentLabel(), "a1");
    EXPECT_EQ(spot(c.room, c.k)->currentFrame(), 2);
    EXPECT_TRUE(armed(v->child("clickmc")));
    tap(v->child("clickmc"));
    settle();
    for (int d = 1; d <= dials(); ++d) EXPECT_EQ(dial(v, d)->currentFrame(), 1);

    // A further Down closes the close-up; opened again, the dials start at 1.
    taps(dial(v, 3), 2);
    down();
    down();
    EXPECT_EQ(spot(c.room, c.k)->currentFrame(), 1);
    v = openDials();
    for (int d = 1; d <= dials(); ++d) EXPECT_EQ(dial(v, d)->currentFrame(), 1);
}

TEST_P(Level3DialLock, OnceOpenItStaysOpenAndItsClueSpotCloses) {
    const DialLockCase& c = GetParam();
    level().setFlag(c.clue);
    ClipRef v = openDials();
    setCode(v);
    ASSERT_EQ(v->currentLabel(), "a4");
    down();
    EXPECT_EQ(spot(c.room, c.k)->currentFrame(), 1);
    const std::string state = "m" + std::to_string(c.k) + "_2";
    EXPECT_EQ(spot(c.room, c.k)->child(state)->currentLabel(), "a2");
    EXPECT_TRUE(spotArmed(c.room, c.k));  // the reward still lies there
    v = open(c.room, c.k);
    EXPECT_EQ(v->currentLabel(), "a4");
    pickUp(v, c.reward);
    EXPECT_TRUE(level().isHeld(c.reward));
    down();
    EXPECT_FALSE(spotArmed(c.room, c.k));
    EXPECT_FALSE(
        spot(c.room, c.k)->child(state)->child("obj" + std::to_string(c.reward) + "_0")->visible());
    // The clue's spot stays open until the lock it informs is solved, and closes after.
    walkTo(c.clueRoom);
    EXPECT_FALSE(spotArmed(c.clueRoom, c.clueSpot));
}

TEST_P(Level3DialLock, TheClueSpotStaysOpenOnItsCodeUntilTheLockIsSolved) {
    const DialLockCase& c = GetParam();
    level().setFlag(c.clue);
    walkTo(c.clueRoom);
    EXPECT_TRUE(spotArmed(c.clueRoom, c.clueSpot));
    const ClipRef clue = open(c.clueRoom, c.clueSpot);
    EXPECT_EQ(clue->currentLabel(), "a3");
    EXPECT_FALSE(clue->child("hitMc").isSet());
    down();
    EXPECT_TRUE(spotArmed(c.clueRoom, c.clueSpot));
}

INSTANTIATE_TEST_SUITE_P(Level3, Level3DialLock, ::testing::ValuesIn(kDialLocks),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace level3test
