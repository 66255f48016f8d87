// Room 4 of level 2: the snake that guards lock D, the nest that lures it away and opens the
// iron box, and the exit door that lock D sets going; input stays locked from lock D's code to
// the completion page, also when a game saved on the way is continued.

#include <string>

#include "packages/level2/Level2.h"
#include "platform/runtime/stage.h"
#include "tests/game/level_fixture.h"

namespace level2test {

using platform::ClipRef;
using Level2Test = gametest::LevelTest<roomescape::Level2, 2>;
namespace {

class Level2Room4 : public Level2Test {
  protected:
    ClipRef nest() { return level().container(4)->child("m8"); }
    ClipRef door() { return level().container(4)->child("m7"); }
    void feedEgg() {
        select(18);
        tap(nest()->child("hitMc"));
    }
    // Enters room 4 straight from the level clip, as a continued game's move does.
    void enterRoom4() { level().GAME_LEVEL->gotoAndStop("a4"); }
    // Lets frames pass until the completion page, checking that input stays locked on the way.
    void expectLockedToTheEnd() {
        int n = 0;
        for (; n < 200 && level().GAME_LEVEL->currentLabel() != "FinalPage"; ++n) {
            ASSERT_TRUE(stage.inputLocked()) << "frame " << n;
            frames(1);
        }
        ASSERT_EQ(level().GAME_LEVEL->currentLabel(), "FinalPage");
        EXPECT_FALSE(stage.inputLocked());
    }
};

TEST_F(Level2Room4, TheEggBeforeTheFluteDoesNothingAfterItTheIronBoxOpensAtOnce) {
    give(18);
    give(30);
    walkTo(4);
    EXPECT_FALSE(spotArmed(4, 6));
    feedEgg();
    settle();
    EXPECT_FALSE(flag(33));
    EXPECT_TRUE(level().isHeld(18));
    EXPECT_EQ(nest()->currentLabel(), "a1");

    ClipRef v = open(4, 1);
    select(30);
    tap(v->child("hitMc"));
    settle();
    EXPECT_TRUE(flag(32));
    down();
    EXPECT_EQ(spot(4, 1)->currentLabel(), "a3");
    EXPECT_TRUE(spot(4, 1)->child("snake")->visible());
    EXPECT_FALSE(spotArmed(4, 1));  // it completes on its own flag

    feedEgg();
    EXPECT_TRUE(flag(33));
    EXPECT_FALSE(level().isHeld(18));
    EXPECT_FALSE(spot(4, 1)->child("snake")->visible());
    EXPECT_TRUE(stage.inputLocked());
    settle();
    EXPECT_EQ(nest()->currentLabel(), "a3");
    EXPECT_TRUE(flag(34));
    EXPECT_EQ(level().COMPLETE_ARR[4][6], 0);
    EXPECT_TRUE(spotArmed(4, 6));  // without leaving the room
    EXPECT_EQ(level().CFRAME, 4);

    // Solved, the iron box completes; later entries run the nest's "a3" again, but it never
    // opens the box again.
    level().setFlag(35);
    walkTo(3);
    walkTo(4);
    EXPECT_EQ(level().COMPLETE_ARR[4][6], 1);
    EXPECT_FALSE(spotArmed(4, 6));
    EXPECT_EQ(nest()->currentLabel(), "a3");
    EXPECT_FALSE(spot(4, 1)->child("snake")->visible());
}

// The snake exists only in the basket's open view: an egg taken while the basket shows its
// shut view finds no snake to hide, and says nothing about it.
TEST_F(Level2Room4, TheEggHidesTheSnakeOnlyWhereItIs) {
    give(18);
    walkTo(4);
    ASSERT_EQ(spot(4, 1)->currentLabel(), "a1");
    level().setFlag(32);
    feedEgg();
    settle();
    EXPECT_TRUE(flag(33));
    EXPECT_EQ(nest()->currentLabel(), "a3");
    EXPECT_EQ(platform::Diagnostics::count(), 0u) << platform::Diagnostics::last();
}

// Lock D's code sets the door going 300 ms after the box stands open: the close-up closes, the
// room's scripts run again and the door plays with the arrows hidden, input locked all along.
TEST_F(Level2Room4, LockDClosesItsCloseUpAndTheDoorEndsTheLevel) {
    for (int f : {31, 32, 33, 34}) level().setFlag(f);
    level().COMPLETE_ARR[4][6] = 0;
    give(1);
    const ClipRef v = open(4, 6);
    tap(v->child("clickmc"));
    settle();
    for (int i = 0; i < 2; ++i) {
        tap(v->child("c2"));
        settle();
    }
    tap(v->child("c3"));
    run(101);
    EXPECT_TRUE(flag(35));
    EXPECT_FALSE(level().isHeld(1));
    expectLockedToTheEnd();
    EXPECT_FALSE(app.quitRequested());
    EXPECT_EQ(level().LEVEL_SO->size(), 0u);
    EXPECT_TRUE(main->LevelCompletbg);
    EXPECT_FALSE(flag(36));  // the completion page has reset the tables
}

// A game saved between lock D's code and the door (flag 36, not 37), its iron box open as a
// close-up: on Continue the close-up opens again behind the door that plays, and neither its
// first state nor the nest's lets go of input before the completion page.
TEST_F(Level2Room4, AContinueAfterLockDKeepsInputLockedToTheCompletionPage) {
    for (int f : {31, 32, 33, 34, 35, 36}) level().setFlag(f);
    level().GME_TOPCOUNT = 6;
    enterRoom4();
    EXPECT_EQ(spot(4, 6)->currentFrame(), 2);
    frames(1);
    ASSERT_TRUE(stage.inputLocked());
    // The nest's state, run again at every entry, leaves the door's lock alone too.
    level().Z_8_CLIP4_FUN_3();
    EXPECT_TRUE(stage.inputLocked());
    expectLockedToTheEnd();
}

// The door opened already (flag 37): an entry of the room goes straight to the completion page
// and clears the save slot, without the end-of-level sequence.
TEST_F(Level2Room4, ARecordSavedAfterTheDoorOpenedEndsAtTheCompletionPage) {
    for (int f : {31, 32, 33, 34, 35, 36, 37}) level().setFlag(f);
    level().SAVE_FUN();
    ASSERT_GT(level().LEVEL_SO->size(), 0u);
    enterRoom4();
    settle();
    EXPECT_EQ(level().GAME_LEVEL->currentLabel(), "FinalPage");
    EXPECT_EQ(level().LEVEL_SO->size(), 0u);
    EXPECT_FALSE(stage.inputLocked());
}

}  // namespace
}  // namespace level2test
