#pragma once
// The tests of a dial lock, written once for every level's table of locks. A level's test file
// includes this header, writes its locks as rows and instantiates the suites with them:
//
//     INSTANTIATE_TEST_SUITE_P(Level6, DialLockTest, gametest::dialLocks(6, kDialLocks),
//                              gametest::dialLockName);
//
// DialLockTest holds what every lock does: it opens only on its code with every clue found, at
// a tap, on the fewest taps from the start; its dials wrap and start at 1 at every look.
// OpenDialLockTest adds the lock that stays open on its reward and closes the spots of its clue.

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "tests/game/level_fixture.h"

namespace gametest {

// Spot k of room n.
struct Place {
    int room, k;
};

// A lock as the level's design tells it.
struct DialLockCase {
    const char* name;
    Place lock;
    int wrap;                           // a tap on a dial at frame wrap - 1 turns it back to 1
    std::vector<int> code;              // the frame of each dial, so as many dials
    std::vector<int> clues;             // the flags it needs, all of them
    int solved;                         // set as it opens
    int reward;                         // offered once open; 0: the lock ends the level
    int fewestTaps;                     // from every dial at 1
    std::vector<Place> clueSpots = {};  // the spots showing its clue, closed once it is open
    int removes = 0;                    // the item it takes as it opens, held from the start
    // What the test does first, where the lock is out of reach at the start of a new game.
    void (*reach)(roomescape::LevelBase&) = nullptr;
};

// What every lock of a level does alike.
struct DialLockHabits {
    int opensAfterMs = 300;  // from the solving tap to the solved flag
    // The dials' art ends at frame wrap - 1; else it has a frame `wrap`, never left on screen.
    bool artEndsBeforeWrap = false;
    bool dialsStayArmed = false;       // the solving tap leaves the dials armed
    bool freesInputAsItOpens = false;  // input is free from the solved flag on, the door swinging
};

struct DialLockParam {
    int level;
    DialLockHabits habits;
    DialLockCase lock;
};

inline void PrintTo(const DialLockParam& p, std::ostream* os) {
    *os << "level " << p.level << " " << p.lock.name;
}

inline std::string dialLockName(const ::testing::TestParamInfo<DialLockParam>& info) {
    return info.param.lock.name;
}

// The rows of level n's locks as the parameters of the suites.
template <std::size_t M>
auto dialLocks(int level, const DialLockCase (&rows)[M], const DialLockHabits& habits = {}) {
    std::vector<DialLockParam> params;
    for (const DialLockCase& row : rows) params.push_back({level, habits, row});
    return ::testing::ValuesIn(params);
}

class DialLockTest : public LevelSession, public ::testing::WithParamInterface<DialLockParam> {
  protected:
    int number() const override { return GetParam().level; }
    void SetUp() override {
        LevelSession::SetUp();
        if (HasFatalFailure()) return;
        if (lock().reach != nullptr) lock().reach(level());
        if (lock().removes != 0) give(lock().removes);
    }

    const DialLockCase& lock() const { return GetParam().lock; }
    const DialLockHabits& habits() const { return GetParam().habits; }
    int dials() const { return static_cast<int>(lock().code.size()); }
    int answer(int d) const { return lock().code[static_cast<std::size_t>(d - 1)]; }
    ClipRef lockSpot() { return spot(lock().lock.room, lock().lock.k); }
    // The lock's state clip `m<k>_2` in the room's view of it.
    ClipRef lockState() { return roomescape::LevelBase::stateOf(lockSpot(), lock().lock.k); }
    ClipRef dial(const ClipRef& v, int d) { return v->child("c" + std::to_string(d)); }
    int dialsArmed(const ClipRef& v) {
        int n = 0;
        for (int d = 1; d <= dials(); ++d) n += armed(dial(v, d)) ? 1 : 0;
        return n;
    }
    void findClues() {
        for (int clue : lock().clues) level().setFlag(clue);
    }
    // Opens the lock's close-up on its shut cover and taps "Look at the lock".
    ClipRef openDials() {
        const ClipRef v = open(lock().lock.room, lock().lock.k);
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
        for (int d = 1; d <= dials(); ++d) {
            for (int i = 1; i < answer(d); ++i) {
                EXPECT_EQ(v->currentLabel(), "a2") << "opened early, dial " << d;
                tap(dial(v, d));
                settle();
                ++count;
            }
        }
        return count;
    }
    // Turns the first dial a full round, so that its last tap sets the code once more; only that
    // tap may open the lock.
    void turnFirstDialRound(const ClipRef& v) {
        for (int i = 0; i < lock().wrap - 2; ++i) {
            tap(dial(v, 1));
            settle();
            EXPECT_EQ(v->currentLabel(), "a2") << "tap " << i + 1 << " of the round";
        }
        tap(dial(v, 1));
    }
    bool dialsAtOne(const ClipRef& v) {
        for (int d = 1; d <= dials(); ++d) {
            if (dial(v, d)->currentFrame() != 1) return false;
        }
        return true;
    }
};

// With no clue found, and for a lock of several clues with each but the last, the right code
// does nothing; once the last clue is found one more turn opens it, a delay after the tap.
TEST_P(DialLockTest, TheCodeOpensNothingUntilEveryClueIsFound) {
    const DialLockCase& c = lock();
    const ClipRef v = openDials();
    ASSERT_EQ(v->currentLabel(), "a2");
    for (std::size_t found = 0; found < c.clues.size(); ++found) {
        SCOPED_TRACE("clues found: " + std::to_string(found));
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
    EXPECT_EQ(v->currentLabel(), "a2");  // the code already set waits for a tap
    turnFirstDialRound(v);
    EXPECT_EQ(dial(v, 1)->currentFrame(), c.code[0]);
    EXPECT_TRUE(stage.inputLocked());
    EXPECT_EQ(dialsArmed(v), habits().dialsStayArmed ? dials() : 0);
    EXPECT_FALSE(flag(c.solved));
    run(habits().opensAfterMs - 1);
    EXPECT_FALSE(flag(c.solved));
    EXPECT_EQ(v->currentLabel(), "a2");
    EXPECT_TRUE(stage.inputLocked());
    run(1);
    EXPECT_TRUE(flag(c.solved));
    EXPECT_FALSE(level().DOWN_CLIP.isSet());
    if (c.removes != 0) {
        EXPECT_FALSE(level().isHeld(c.removes));
    }
    if (c.reward == 0) {
        // The lock that ends the level keeps input locked from here to the completion page.
        EXPECT_TRUE(stage.inputLocked());
        for (int i = 0; i < 60 && level().GAME_LEVEL->currentLabel() != "FinalPage"; ++i) {
            EXPECT_TRUE(stage.inputLocked()) << "frame " << i;
            frames(1);
        }
        settle();
        EXPECT_EQ(level().GAME_LEVEL->currentLabel(), "FinalPage");
        return;
    }
    EXPECT_EQ(stage.inputLocked(), !habits().freesInputAsItOpens);
    settle();
    EXPECT_EQ(v->currentLabel(), "a4");
    EXPECT_TRUE(flag(c.solved));
    EXPECT_FALSE(level().DOWN_CLIP.isSet());
    EXPECT_FALSE(stage.inputLocked());
    EXPECT_TRUE(offered(v, c.reward));
}

TEST_P(DialLockTest, FromTheStartTheFewestTapsOpenIt) {
    const DialLockCase& c = lock();
    findClues();
    const ClipRef v = openDials();
    EXPECT_EQ(setCode(v), c.fewestTaps);
    if (c.reward == 0) {
        // The level has ended, its tables reset.
        EXPECT_EQ(level().GAME_LEVEL->currentLabel(), "FinalPage");
    } else {
        EXPECT_EQ(v->currentLabel(), "a4");
        EXPECT_TRUE(flag(c.solved));
    }
}

// A dial never rests on its wrap frame, and every look at the dials starts them at 1: after
// Down from the dials, and after leaving the close-up.
TEST_P(DialLockTest, ADialWrapsBeforeItsWrapFrameAndEveryLookStartsAtOne) {
    const DialLockCase& c = lock();
    ClipRef v = openDials();
    for (int d = 1; d <= dials(); ++d) {
        SCOPED_TRACE("dial " + std::to_string(d));
        ASSERT_GE(dial(v, d)->totalFrames(), answer(d));
        if (habits().artEndsBeforeWrap) {
            ASSERT_EQ(dial(v, d)->totalFrames(), c.wrap - 1);
        } else {
            ASSERT_GE(dial(v, d)->totalFrames(), c.wrap);
        }
        for (int f = 2; f < c.wrap; ++f) {
            tap(dial(v, d));
            EXPECT_EQ(dial(v, d)->currentFrame(), f);
        }
        tap(dial(v, d));
        EXPECT_EQ(dial(v, d)->currentFrame(), 1);
    }
    // Down goes back to the shut lock, with its button armed again.
    taps(dial(v, 2), 3);
    down();
    EXPECT_EQ(v->currentLabel(), "a1");
    EXPECT_EQ(lockSpot()->currentFrame(), 2);
    EXPECT_TRUE(armed(v->child("clickmc")));
    tap(v->child("clickmc"));
    settle();
    EXPECT_TRUE(dialsAtOne(v));

    // A further Down closes the close-up; opened again, the dials start at 1.
    taps(dial(v, dials()), 2);
    down();
    down();
    EXPECT_EQ(lockSpot()->currentFrame(), 1);
    EXPECT_EQ(lockSpot()->currentLabel(), "a1");
    v = openDials();
    EXPECT_TRUE(dialsAtOne(v));
}

// For the locks that stay open on their reward, their done state in the room's view of them.
class OpenDialLockTest : public DialLockTest {};
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(OpenDialLockTest);

TEST_P(OpenDialLockTest, OnceOpenItStaysOpenAndTheSpotsOfItsClueClose) {
    const DialLockCase& c = lock();
    for (const Place& p : c.clueSpots) {
        walkTo(p.room);
        EXPECT_TRUE(spotArmed(p.room, p.k)) << p.room << " " << p.k;
    }
    findClues();
    ClipRef v = openDials();
    setCode(v);
    ASSERT_EQ(v->currentLabel(), "a4");
    EXPECT_FALSE(dial(v, 1).isSet());
    down();  // the open door's Down leaves the close-up
    const int room = c.lock.room, k = c.lock.k;
    EXPECT_EQ(spot(room, k)->currentFrame(), 1);
    EXPECT_EQ(lockState()->currentLabel(), "a2");
    EXPECT_TRUE(spotArmed(room, k));  // the reward still lies there
    v = open(room, k);
    EXPECT_EQ(v->currentLabel(), "a4");
    pickUp(v, c.reward);
    EXPECT_TRUE(level().isHeld(c.reward));
    down();
    EXPECT_FALSE(spotArmed(room, k));
    EXPECT_FALSE(lockState()->child("obj" + std::to_string(c.reward) + "_0")->visible());
    for (const Place& p : c.clueSpots) {
        walkTo(p.room);
        EXPECT_FALSE(spotArmed(p.room, p.k)) << p.room << " " << p.k;
    }
}

}  // namespace gametest
