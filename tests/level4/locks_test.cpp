// Level 4's four dial locks, as one table: each needs its clue, opens on the fewest taps that
// set its code once the clue is found, wraps its dials at its wrap frame, and comes back shut
// with its dials at 1 after its view was left.

#include <string>

#include "tests/level4/level4_fixture.h"

namespace level4test {
namespace {

struct Lock {
    int room, k;
    int answer[4];
    int positions;  // each dial shows 1..positions; the next frame is the wrap frame
    int clue, solved;
    int reward[2];
};
const Lock kLocks[] = {
    {1, 5, {7, 3, 4, 6}, 10, 9, 10, {8, 0}},
    {2, 2, {1, 5, 3, 6}, 6, 22, 23, {18, 0}},
    {2, 3, {5, 4, 2, 3}, 6, 26, 28, {19, 20}},
    {2, 4, {6, 5, 2, 4}, 6, 19, 20, {16, 0}},
};

std::string name(const Lock& l) {
    return "room " + std::to_string(l.room) + " spot " + std::to_string(l.k);
}

class Level4Locks : public Level4Test {
  protected:
    ClipRef openDials(const Lock& l) {
        const ClipRef v = open(l.room, l.k);
        EXPECT_EQ(v->currentLabel(), "a1");
        tap(v->child("clickmc"));
        settle();
        EXPECT_EQ(v->currentLabel(), "a2");
        return v;
    }
    ClipRef dial(const ClipRef& v, int d) { return v->child("c" + std::to_string(d)); }
    void turn(const ClipRef& v, int d, int times) {
        for (int i = 0; i < times; ++i) {
            tap(dial(v, d));
            settle();
        }
    }
    // The code from dials at 1: the fewest taps there are.
    void setCode(const ClipRef& v, const Lock& l) {
        for (int d = 1; d <= 4; ++d) turn(v, d, l.answer[d - 1] - 1);
    }
};

TEST_F(Level4Locks, TheCodeDoesNothingUntilTheClueIsFoundThenOneMoreTurnOpensIt) {
    openDoors();
    for (const Lock& l : kLocks) {
        SCOPED_TRACE(name(l));
        const ClipRef v = openDials(l);
        setCode(v, l);
        EXPECT_FALSE(flag(l.solved));
        EXPECT_EQ(v->currentLabel(), "a2");
        EXPECT_TRUE(dial(v, 1)->handCursor());
        level().setFlag(l.clue);
        // A full turn of the last dial brings it back to its digit: that tap opens the lock.
        turn(v, 4, l.positions - 1);
        EXPECT_FALSE(flag(l.solved));
        turn(v, 4, 1);
        EXPECT_TRUE(flag(l.solved));
        EXPECT_EQ(v->currentLabel(), "a4");
        EXPECT_FALSE(stage.inputLocked());
        for (int id : l.reward) {
            if (id == 0) continue;
            EXPECT_TRUE(offered(v, id));
            pickUp(v, id);
            EXPECT_TRUE(level().isHeld(id));
        }
        down();
        EXPECT_EQ(sceneView(l.room, l.k)->currentLabel(), "a2");
        EXPECT_FALSE(spotArmed(l.room, l.k));
    }
}

TEST_F(Level4Locks, WithTheClueTheTapThatCompletesTheCodeOpensTheLockAfterItsDelay) {
    openDoors();
    for (const Lock& l : kLocks) {
        SCOPED_TRACE(name(l));
        level().setFlag(l.clue);
        const ClipRef v = openDials(l);
        for (int d = 1; d <= 4; ++d) {
            const int taps = l.answer[d - 1] - 1;
            for (int i = 0; i < taps; ++i) {
                EXPECT_FALSE(flag(l.solved));
                tap(dial(v, d));
                if (d < 4 || i + 1 < taps) settle();
            }
        }
        // The solving tap: dials off, input locked for the 300 ms before the lock plays open.
        EXPECT_TRUE(stage.inputLocked());
        EXPECT_FALSE(dial(v, 1)->handCursor());
        run(250);
        EXPECT_FALSE(flag(l.solved));
        settle();
        EXPECT_TRUE(flag(l.solved));
        EXPECT_EQ(v->currentLabel(), "a4");
        down();
    }
}

TEST_F(Level4Locks, DialsWrapAtTheirWrapFrameAndStartAtOneAtEveryLook) {
    openDoors();
    for (const Lock& l : kLocks) {
        SCOPED_TRACE(name(l));
        ClipRef v = openDials(l);
        for (int i = 1; i < l.positions; ++i) {
            turn(v, 2, 1);
            EXPECT_EQ(dial(v, 2)->currentFrame(), i + 1);
        }
        turn(v, 2, 1);
        EXPECT_EQ(dial(v, 2)->currentFrame(), 1) << "the wrap frame sends the dial back to 1";
        turn(v, 3, 2);
        // Down closes the dials only; the lock opens again shut, its dials back at 1.
        down();
        EXPECT_EQ(v->currentLabel(), "a1");
        EXPECT_EQ(level().GME_TOPCOUNT, l.k);
        tap(v->child("clickmc"));
        settle();
        EXPECT_EQ(dial(v, 3)->currentFrame(), 1);
        down();
        down();
        EXPECT_EQ(level().GME_TOPCOUNT, 0);
    }
}

// Each clue spot stays open to look at until the lock it informs is open, then closes for good.
TEST_F(Level4Locks, ClueSpotsStayOpenUntilTheirLockIsSolved) {
    struct Clue {
        int room, k, solved;
    };
    openDoors();
    for (const Clue c : {Clue{1, 4, 10}, Clue{2, 1, 20}, Clue{2, 10, 23}}) {
        SCOPED_TRACE(std::to_string(c.room) + "/" + std::to_string(c.k));
        walkTo(c.room);
        EXPECT_TRUE(spotArmed(c.room, c.k));
        level().setFlag(c.solved);
        level().FRAME_FUN(c.room);
        settle();
        EXPECT_FALSE(spotArmed(c.room, c.k));
    }
}

}  // namespace
}  // namespace level4test
