// The three dial locks of level 5's room 1, as one table: each opens on its code only once its
// clues are found, at the tap that completes the code, 100 ms later; each dial goes back to 1
// after its last digit.

#include <string>
#include <vector>

#include "tests/level5/level5_fixture.h"

namespace level5test {
namespace {

struct LockCase {
    const char* name;
    int k;                   // spot k of room 1
    std::vector<int> code;   // the frame of c1..c4
    std::vector<int> clues;  // all needed
    int solved;
    int reward;
    std::vector<int> removes;  // held items the opening takes
    int frames;                // every dial's positions
};

const std::vector<LockCase> kLocks = {
    {"red box", 3, {6, 3, 7, 10}, {4}, 7, 2, {}, 10},
    {"blue box", 5, {3, 2, 4, 7}, {12}, 6, 3, {}, 9},
    {"green box", 6, {3, 4, 2, 6}, {25, 26}, 9, 4, {7, 12}, 9},
};

class Level5Locks : public Level5Test {
  protected:
    ClipRef dial(const ClipRef& lock, int d) { return lock->child("c" + std::to_string(d)); }
    // Opens the lock's close-up and its dials.
    ClipRef openDials(const LockCase& c) {
        const ClipRef lock = open(1, c.k);
        EXPECT_EQ(lock->currentLabel(), "a1");
        tap(lock->child("clickmc"));
        EXPECT_EQ(lock->currentLabel(), "a2");
        EXPECT_TRUE(level().DOWN_CLIP == lock);
        return lock;
    }
    // The code with the fewest taps: dial d goes from 1 to its code frame.
    void enter(const ClipRef& lock, const LockCase& c) {
        for (int d = 1; d <= 4; ++d) {
            for (int t = 1; t < c.code[static_cast<std::size_t>(d - 1)]; ++t) {
                tap(dial(lock, d));
            }
        }
    }
    // Takes dial 1 once round, off its code frame and back onto it.
    void roundOnce(const ClipRef& lock, const LockCase& c) {
        for (int t = 0; t < c.frames; ++t) tap(dial(lock, 1));
    }
};

TEST_F(Level5Locks, EachLockOpensAtTheTapThatCompletesItsCodeOnceItsCluesAreFound) {
    for (const LockCase& c : kLocks) {
        SCOPED_TRACE(c.name);
        for (int id : c.removes) give(id);
        const ClipRef lock = openDials(c);
        enter(lock, c);
        settle();
        EXPECT_EQ(lock->currentLabel(), "a2") << "the code alone opens nothing";
        // All clues but the last still leave it shut.
        for (std::size_t i = 0; i + 1 < c.clues.size(); ++i) level().setFlag(c.clues[i]);
        roundOnce(lock, c);
        settle();
        EXPECT_EQ(lock->currentLabel(), "a2");
        level().setFlag(c.clues.back());
        settle();
        EXPECT_EQ(lock->currentLabel(), "a2") << "the test runs only at a dial's tap";
        roundOnce(lock, c);
        EXPECT_TRUE(stage.inputLocked());
        run(90);
        EXPECT_EQ(lock->currentLabel(), "a2");
        EXPECT_FALSE(flag(c.solved));
        settle();
        EXPECT_TRUE(flag(c.solved));
        EXPECT_EQ(lock->currentLabel(), "a4");
        EXPECT_FALSE(level().DOWN_CLIP.isSet());
        EXPECT_TRUE(offered(lock, c.reward));
        for (int id : c.removes) EXPECT_FALSE(level().isHeld(id)) << id;
        pickUp(lock, c.reward);
        down();
        EXPECT_EQ(spot(1, c.k)->currentLabel(), "a3");
        EXPECT_FALSE(spot(1, c.k)->child("obj" + std::to_string(c.reward) + "_0")->visible());
        EXPECT_FALSE(spotArmed(1, c.k));
    }
}

TEST_F(Level5Locks, EveryDialHasItsPositionsAndGoesBackToOneAfterTheLast) {
    for (const LockCase& c : kLocks) {
        SCOPED_TRACE(c.name);
        const ClipRef lock = openDials(c);
        for (int d = 1; d <= 4; ++d) {
            const ClipRef dl = dial(lock, d);
            EXPECT_EQ(dl->totalFrames(), c.frames);
            EXPECT_EQ(dl->currentFrame(), 1);
            for (int t = 1; t < c.frames; ++t) tap(dl);
            EXPECT_EQ(dl->currentFrame(), c.frames);
            tap(dl);
            EXPECT_EQ(dl->currentFrame(), 1);
        }
        down();  // back to the shut lock
        EXPECT_EQ(lock->currentLabel(), "a1");
        tap(lock->child("clickmc"));
        EXPECT_EQ(dial(lock, 4)->currentFrame(), 1) << "every look starts at 1";
        down();
        down();
    }
}

// The wait holds the lock: Down cannot come between the solving tap and the opening. Should
// the view go all the same, nothing opens and input is free again.
TEST_F(Level5Locks, TheWaitHoldsInputAndAViewGoneMeanwhileLeavesItFree) {
    const LockCase& c = kLocks[0];
    level().setFlag(4);
    ClipRef lock = openDials(c);
    enter(lock, c);
    EXPECT_TRUE(stage.inputLocked());
    pokeAt(lc("DownBtn"));
    settle();
    EXPECT_EQ(lock->currentLabel(), "a4");
    EXPECT_TRUE(flag(7));

    // Lock B, its close-up taken away during the wait.
    level().setFlag(12);
    down();
    const LockCase& b = kLocks[1];
    lock = openDials(b);
    enter(lock, b);
    platform::Event none{};
    level().DownBtn_fun(none);  // the sub-view goes
    level().DownBtn_fun(none);  // and the close-up
    run(150);
    EXPECT_FALSE(stage.inputLocked());
    EXPECT_FALSE(flag(6));
    lock = openDials(b);
    EXPECT_EQ(dial(lock, 1)->currentFrame(), 1);
}

TEST_F(Level5Locks, TheGreenBoxTakesBothCardHalvesWhicheverIsSelected) {
    const LockCase& c = kLocks[2];
    for (int selected : {0, 7, 12}) {
        SCOPED_TRACE(selected);
        resetHere();
        give(7);
        give(12);
        give(1);
        setFlags({25, 26});
        if (selected != 0) {
            // A half's own slot opens its window: it is selected while the other's shows.
            const int other = selected == 7 ? 12 : 7;
            openWindow(other, other == 7 ? 1 : 2);
            tap(slotOf(selected));
            closeWindow();
            ASSERT_TRUE(level().isSelected(selected));
        }
        const ClipRef lock = openDials(c);
        enter(lock, c);
        settle();
        EXPECT_TRUE(flag(9));
        EXPECT_FALSE(level().isHeld(7));
        EXPECT_FALSE(level().isHeld(12));
        EXPECT_EQ(level().GAME_Arr, std::vector<int>{1});
        down();
    }
}

}  // namespace
}  // namespace level5test
