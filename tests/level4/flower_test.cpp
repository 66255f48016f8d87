// The stone flower of room 3 spot 8: it takes the four gems in any order, one a tap, keeps what
// it holds across a close and a continued game, and its last gem closes the close-up and opens
// the exit door into the end of the level.

#include <algorithm>
#include <array>
#include <string>

#include "tests/level4/level4_fixture.h"

namespace level4test {
namespace {

constexpr std::array<int, 4> kGems = {14, 19, 30, 31};
int socketFlag(int gem) {
    switch (gem) {
        case 14:
            return 42;
        case 19:
            return 43;
        case 30:
            return 44;
        default:
            return 45;
    }
}

class Level4Flower : public Level4Test {
  protected:
    ClipRef openFlower() {
        openDoors();
        for (int gem : kGems) give(gem);
        return open(3, 8);
    }
    ClipRef marker(const ClipRef& v, int gem) { return v->child("s" + std::to_string(gem)); }
    void place(const ClipRef& v, int gem) {
        use(v, gem);
        settle();
    }
};

TEST_F(Level4Flower, TakesTheGemsInAnyOrderAndTheLastOneEndsTheLevel) {
    const std::array<std::array<int, 4>, 4> orders = {
        {{14, 19, 30, 31}, {31, 30, 19, 14}, {19, 31, 14, 30}, {30, 14, 31, 19}}};
    for (const auto& order : orders) {
        SCOPED_TRACE(std::to_string(order[0]) + " first");
        const ClipRef v = openFlower();
        for (std::size_t i = 0; i < order.size(); ++i) {
            const int gem = order[i];
            EXPECT_EQ(marker(v, gem)->currentFrame(), 1);
            if (i + 1 < order.size()) {
                place(v, gem);
                EXPECT_TRUE(flag(socketFlag(gem)));
                EXPECT_EQ(marker(v, gem)->currentFrame(), 2);
                EXPECT_FALSE(level().isHeld(gem));
                EXPECT_FALSE(flag(46));
                EXPECT_EQ(v->currentLabel(), "a1");
                continue;
            }
            use(v, gem);
            EXPECT_TRUE(flag(46));
            EXPECT_TRUE(stage.inputLocked());
            EXPECT_EQ(v->currentLabel(), "a2");
        }
        // The close-up closes itself, the door opens and the shell's sequence ends on the
        // completion page.
        settle();
        EXPECT_EQ(level().GAME_LEVEL->currentLabel(), "FinalPage");
        EXPECT_TRUE(main->GAME_LEVEL_END[4]);
        EXPECT_TRUE(level().GAME_Arr.empty());
        // Play again for the next order: the level starts afresh.
        tap(lc("again_btn"));
        tap(lc("play_btn"));
        settle();
        ASSERT_EQ(level().GAME_LEVEL->currentLabel(), "a1");
    }
}

TEST_F(Level4Flower, OneTapPlacesOneGemAndAWrongItemOrNoneDoesNothing) {
    const ClipRef v = openFlower();
    give(29);
    // No selection, then an item that is no gem: nothing placed, nothing removed.
    tap(v->child("hitMc"));
    settle();
    use(v, 29);
    settle();
    EXPECT_TRUE(level().isHeld(29));
    for (int gem : kGems) {
        EXPECT_FALSE(flag(socketFlag(gem)));
        EXPECT_TRUE(level().isHeld(gem));
    }
    place(v, 19);
    EXPECT_EQ(level().GAME_Arr.size(), 4u);
    // The placed gem's slot may still show its frame 2: a second tap takes nothing more.
    tap(v->child("hitMc"));
    settle();
    EXPECT_EQ(level().GAME_Arr.size(), 4u);
    EXPECT_FALSE(flag(42));
    EXPECT_FALSE(flag(44));
    EXPECT_FALSE(flag(45));
}

TEST_F(Level4Flower, HalfFilledItKeepsItsGemsWhenLeftAndWhenContinued) {
    ClipRef v = openFlower();
    place(v, 14);
    place(v, 31);
    down();
    v = open(3, 8);
    EXPECT_EQ(marker(v, 14)->currentFrame(), 2);
    EXPECT_EQ(marker(v, 31)->currentFrame(), 2);
    EXPECT_EQ(marker(v, 19)->currentFrame(), 1);
    saveInTheBackground();

    Rerun again(storage);
    again.continueLevel();
    again.settle();
    auto& l = again.level();
    EXPECT_EQ(l.CFRAME, 3);
    EXPECT_EQ(l.GME_TOPCOUNT, 8);
    const ClipRef view = roomescape::LevelBase::subOf(l.spotClip(3, 8), 8);
    EXPECT_EQ(view->currentLabel(), "a1");
    EXPECT_EQ(view->child("s14")->currentFrame(), 2);
    EXPECT_EQ(view->child("s30")->currentFrame(), 1);
    EXPECT_TRUE(l.isHeld(19));
    EXPECT_TRUE(l.isHeld(30));
    EXPECT_FALSE(l.isHeld(14));
}

// A record saved after the last gem but before the door opened plays the door on Continue; one
// saved once the door had opened goes straight to the completion page. Either way the slot is
// empty at the end and input free.
class Level4ContinuedEnd : public Level4Flower {
  protected:
    void finishesOnContinue(bool doorOpened) {
        openDoors();
        walkTo(3);
        for (int n : {42, 43, 44, 45, 46}) level().setFlag(n);
        if (doorOpened) level().setFlag(47);
        saveInTheBackground();
        Rerun again(storage);
        again.continueLevel();
        again.settle();
        EXPECT_EQ(again.levelClip()->currentLabel(), "FinalPage");
        EXPECT_FALSE(again.level().LEVEL_SO->has("CFRAME"));
        EXPECT_FALSE(again.stage.inputLocked());
        EXPECT_TRUE(again.main->GAME_LEVEL_END[4]);
    }
};

TEST_F(Level4ContinuedEnd, TheDoorPlaysWhenTheLastGemWasInBeforeTheSave) {
    finishesOnContinue(false);
}

TEST_F(Level4ContinuedEnd, TheCompletionPageComesAtOnceWhenTheDoorHadOpened) {
    finishesOnContinue(true);
}

// Saved while the flower's close-up waits to close: Continue opens it again at its end state,
// and it closes itself and lets the door play as it would have.
TEST_F(Level4ContinuedEnd, AFlowerSavedWaitingToCloseClosesItselfOnContinue) {
    const ClipRef v = openFlower();
    for (int gem : {14, 19, 30}) place(v, gem);
    use(v, 31);
    for (int i = 0; i < 30 && v->currentLabel() != "a3"; ++i) frames(1);
    ASSERT_EQ(v->currentLabel(), "a3");
    ASSERT_EQ(level().GME_TOPCOUNT, 8);
    saveInTheBackground();
    Rerun again(storage);
    again.continueLevel();
    again.frames(3);
    const ClipRef view = roomescape::LevelBase::subOf(again.level().spotClip(3, 8), 8);
    EXPECT_EQ(view->currentLabel(), "a3");
    EXPECT_TRUE(again.stage.inputLocked()) << "locked until the close";
    again.settle();
    EXPECT_EQ(again.levelClip()->currentLabel(), "FinalPage");
    EXPECT_TRUE(again.main->GAME_LEVEL_END[4]);
}

}  // namespace
}  // namespace level4test
