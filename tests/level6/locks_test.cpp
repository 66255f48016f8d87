// Level 6's seven dial locks, as a table: each opens only with its code and every clue found,
// with the fewest taps from the dials' start, its dials wrap where its art says, and once open
// it stays open and the spots showing its clue close.

#include <ostream>
#include <string>
#include <vector>

#include "tests/level6/level6_fixture.h"

namespace level6test {
namespace {

struct Place {
    int room, k;
};

struct DialLockCase {
    const char* name;
    Place lock;
    int wrap;
    std::vector<int> code;
    std::vector<int> clues;
    int solved, reward;
    int fewestTaps;
    std::vector<Place> clueSpots;  // closed once the lock is open
};

const DialLockCase kDialLocks[] = {
    {"Cupboard", {1, 5}, 7, {6, 2, 4}, {19}, 6, 3, 9, {{2, 7}}},
    {"Strongbox", {1, 6}, 6, {5, 1, 5, 1}, {32}, 7, 4, 8, {{1, 8}}},
    {"Sideboard", {2, 1}, 8, {6, 2, 5}, {27}, 12, 5, 10, {{3, 4}}},
    {"WritingDesk", {2, 3}, 7, {5, 4, 1}, {9}, 14, 6, 7, {{1, 7}}},
    {"Safe", {2, 10}, 11, {7, 2, 9}, {3}, 22, 10, 15, {{1, 3}}},
    {"Chest", {3, 2}, 11, {5, 7, 6}, {1, 21}, 24, 14, 15, {{1, 1}, {2, 9}}},
    {"PostBox", {3, 5}, 6, {2, 4}, {13}, 28, 12, 4, {{2, 2}}},
};

void PrintTo(const DialLockCase& c, std::ostream* os) {
    *os << c.name;
}

class Level6DialLock : public Level6Test, public ::testing::WithParamInterface<DialLockCase> {
  protected:
    int dials() const { return static_cast<int>(GetParam().code.size()); }
    ClipRef dial(const ClipRef& v, int d) { return v->child("c" + std::to_string(d)); }
    int dialsArmed(const ClipRef& v) {
        int n = 0;
        for (int d = 1; d <= dials(); ++d) n += armed(dial(v, d)) ? 1 : 0;
        return n;
    }
    ClipRef openDials() { return openSubView(GetParam().lock.room, GetParam().lock.k); }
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
    // Turns the first dial a full round, so that its last tap sets the code once more.
    void turnFirstDialRound(const ClipRef& v) {
        taps(dial(v, 1), GetParam().wrap - 2);
        EXPECT_EQ(v->currentLabel(), "a2");
        tap(dial(v, 1));
    }
};

// With a clue missing, or every clue but one for the chest, the right code does nothing; once
// the last clue is found one more turn opens it, 300 ms after the tap.
TEST_P(Level6DialLock, TheCodeOpensNothingUntilEveryClueIsFound) {
    const DialLockCase& c = GetParam();
    const ClipRef v = openDials();
    ASSERT_EQ(v->currentLabel(), "a2");
    for (std::size_t found = 0; found < c.clues.size(); ++found) {
        SCOPED_TRACE(found);
        if (found == 0) {
            setCode(v);
        } else {
            level().setFlag(c.clues[found - 1]);
            turnFirstDialRound(v);
            settle();
        }
        EXPECT_EQ(v->currentLabel(), "a2");
        EXPECT_FALSE(busy());
        EXPECT_FALSE(flag(c.solved));
        EXPECT_EQ(dialsArmed(v), dials());
    }
    level().setFlag(c.clues.back());
    turnFirstDialRound(v);
    EXPECT_EQ(dial(v, 1)->currentFrame(), c.code[0]);
    EXPECT_TRUE(stage.inputLocked());
    EXPECT_EQ(dialsArmed(v), 0);
    EXPECT_FALSE(flag(c.solved));
    run(299);
    EXPECT_EQ(v->currentLabel(), "a2");
    run(1);
    EXPECT_TRUE(flag(c.solved));
    EXPECT_FALSE(level().DOWN_CLIP.isSet());
    settle();
    EXPECT_EQ(v->currentLabel(), "a4");
    EXPECT_FALSE(stage.inputLocked());
    EXPECT_TRUE(offered(v, c.reward));
}

TEST_P(Level6DialLock, FromTheStartTheFewestTapsOpenIt) {
    const DialLockCase& c = GetParam();
    for (int clue : c.clues) level().setFlag(clue);
    const ClipRef v = openDials();
    EXPECT_EQ(setCode(v), c.fewestTaps);
    EXPECT_EQ(v->currentLabel(), "a4");
    EXPECT_TRUE(flag(c.solved));
}

// A dial never rests on its wrap frame, and every look at the dials starts them at 1: after
// Down from the dials, and after leaving the close-up.
TEST_P(Level6DialLock, ADialWrapsBeforeItsWrapFrameAndEveryLookStartsAtOne) {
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
    taps(dial(v, 2), 3);
    down();
    EXPECT_EQ(v->currentLabel(), "a1");
    EXPECT_EQ(spot(c.lock.room, c.lock.k)->currentFrame(), 2);
    tap(v->child("clickmc"));
    settle();
    for (int d = 1; d <= dials(); ++d) EXPECT_EQ(dial(v, d)->currentFrame(), 1);
    taps(dial(v, 1), 2);
    down();
    down();
    EXPECT_EQ(spot(c.lock.room, c.lock.k)->currentFrame(), 1);
    v = openDials();
    for (int d = 1; d <= dials(); ++d) EXPECT_EQ(dial(v, d)->currentFrame(), 1);
}

TEST_P(Level6DialLock, OnceOpenItStaysOpenAndTheSpotsOfItsClueClose) {
    const DialLockCase& c = GetParam();
    for (const Place& p : c.clueSpots) {
        walkTo(p.room);
        EXPECT_TRUE(spotArmed(p.room, p.k)) << p.room << " " << p.k;
    }
    for (int clue : c.clues) level().setFlag(clue);
    ClipRef v = openDials();
    setCode(v);
    ASSERT_EQ(v->currentLabel(), "a4");
    down();
    const int room = c.lock.room, k = c.lock.k;
    EXPECT_EQ(spot(room, k)->currentFrame(), 1);
    EXPECT_EQ(state(room, k)->currentLabel(), "a2");
    EXPECT_TRUE(spotArmed(room, k));  // the reward still lies there
    v = open(room, k);
    EXPECT_EQ(v->currentLabel(), "a4");
    pickUp(v, c.reward);
    EXPECT_TRUE(level().isHeld(c.reward));
    down();
    EXPECT_FALSE(spotArmed(room, k));
    EXPECT_FALSE(state(room, k)->child("obj" + std::to_string(c.reward) + "_0")->visible());
    for (const Place& p : c.clueSpots) {
        walkTo(p.room);
        EXPECT_FALSE(spotArmed(p.room, p.k)) << p.room << " " << p.k;
    }
}

INSTANTIATE_TEST_SUITE_P(Level6, Level6DialLock, ::testing::ValuesIn(kDialLocks),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace level6test
