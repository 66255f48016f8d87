// The two dial locks of level 3: the shed's three-dial tool locker and the cellar's five-dial
// ship's locker, each opened by its code only once its clue has been seen.

#include <string>

#include "packages/level3/Level3.h"
#include "tests/game/dial_lock_test.h"

namespace level3test {
namespace {

using gametest::DialLockCase;
using gametest::DialLockTest;
using gametest::OpenDialLockTest;
using gametest::Place;
using platform::ClipRef;

const DialLockCase kDialLocks[] = {
    {"ToolLocker", {2, 2}, 7, {4, 3, 6}, {11}, 12, 11, 10, {{3, 3}}},
    {"ShipsLocker", {3, 1}, 11, {5, 3, 4, 3, 6}, {4}, 5, 4, 16, {{2, 3}}},
};

INSTANTIATE_TEST_SUITE_P(Level3, DialLockTest, gametest::dialLocks(3, kDialLocks),
                         gametest::dialLockName);
INSTANTIATE_TEST_SUITE_P(Level3, OpenDialLockTest, gametest::dialLocks(3, kDialLocks),
                         gametest::dialLockName);

// What level 3's two locks show besides: the order the dials are set in does not matter, and
// the spot of a clue stays open on its code.
class Level3DialLock : public DialLockTest {};

// The tap that completes the code opens the lock, whichever dial it turns.
TEST_P(Level3DialLock, TheLastDialSetOpensItInAnyOrder) {
    const DialLockCase& c = lock();
    findClues();
    const ClipRef v = openDials();
    for (int d = dials(); d >= 1; --d) {
        taps(dial(v, d), answer(d) - 1);
        if (d > 1) {
            EXPECT_EQ(v->currentLabel(), "a2") << "dial " << d;
        }
    }
    EXPECT_EQ(v->currentLabel(), "a4");
    EXPECT_TRUE(flag(c.solved));
}

TEST_P(Level3DialLock, TheClueSpotStaysOpenOnItsCodeUntilTheLockIsSolved) {
    findClues();
    for (const Place& p : lock().clueSpots) {
        walkTo(p.room);
        EXPECT_TRUE(spotArmed(p.room, p.k));
        const ClipRef clue = open(p.room, p.k);
        EXPECT_EQ(clue->currentLabel(), "a3");
        EXPECT_FALSE(clue->child("hitMc").isSet());
        down();
        EXPECT_TRUE(spotArmed(p.room, p.k));
    }
}

INSTANTIATE_TEST_SUITE_P(Level3, Level3DialLock, gametest::dialLocks(3, kDialLocks),
                         gametest::dialLockName);

}  // namespace
}  // namespace level3test
