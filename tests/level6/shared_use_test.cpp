// The oil can (item 13), which two targets share: the cuckoo clock of room 1 and the winch of
// room 3, each the second stage of a two-item target. The first use only hides its slot while
// the clock works and gives it back, still selected, at its place; the second use takes it
// away at the winch's end. And the three two-item targets as a table: only their own item, in
// its own stage, moves them on.

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "tests/level6/level6_fixture.h"

namespace level6test {
namespace {

constexpr int kOil = 13;

class Level6SharedUse : public Level6Test {
  protected:
    // The clock with its pendulum, waiting for the oil (flag 8 set).
    ClipRef clockWaitingForOil() {
        level().setFlag(8);
        return open(1, 7);
    }
    ClipRef winchWaitingForOil() {
        level().setFlag(23);
        return open(3, 1);
    }
    std::vector<int> held() { return level().GAME_Arr; }
};

TEST_F(Level6SharedUse, TheFirstUseHidesTheSlotUntilTheEndThenGivesItBackSelected) {
    give(kOil);
    give(5);
    give(17);  // the can between two other items
    const std::vector<int> before = held();
    const ClipRef clockView = clockWaitingForOil();
    ASSERT_EQ(clockView->currentLabel(), "a3");
    use(clockView, kOil);
    EXPECT_TRUE(flag(9));
    EXPECT_TRUE(stage.inputLocked());
    EXPECT_FALSE(slot(kOil)->visible());
    EXPECT_EQ(held(), before);
    settle();
    EXPECT_EQ(clockView->currentLabel(), "a5");
    EXPECT_TRUE(slot(kOil)->visible());
    EXPECT_TRUE(level().isSelected(kOil));
    EXPECT_EQ(held(), before);
    EXPECT_FALSE(flag(11));
    EXPECT_FALSE(stage.inputLocked());
    // Its place in the panel is kept: the slot stands on the anchor of its place.
    const ClipRef strip = lc("PAN_MC")->child("CONT_MC");
    const auto place = std::find(before.begin(), before.end(), kOil) - before.begin();
    EXPECT_EQ(slot(kOil)->y(), strip->child("nn" + std::to_string(place))->y());
    // The clock's open door stays the room's view, and a later look shows the can again.
    down();
    EXPECT_EQ(state(1, 7)->currentLabel(), "a3");
    ASSERT_TRUE(spotArmed(1, 7));
    open(1, 7);
    EXPECT_EQ(view(1, 7)->currentLabel(), "a5");
    EXPECT_TRUE(level().isHeld(kOil));
    EXPECT_TRUE(slot(kOil)->visible());
}

TEST_F(Level6SharedUse, TheSecondUseTakesTheCanAwayAtTheEndAndOnlyThere) {
    give(kOil);
    give(2);
    level().setFlag(9);  // the clock has had its oil
    const ClipRef winch = winchWaitingForOil();
    ASSERT_EQ(winch->currentLabel(), "a3");
    use(winch, kOil);
    EXPECT_TRUE(flag(10));
    EXPECT_TRUE(level().isHeld(kOil));  // still held while the winch turns
    EXPECT_FALSE(slot(kOil)->visible());
    settle();
    EXPECT_EQ(winch->currentLabel(), "a5");
    EXPECT_FALSE(level().isHeld(kOil));
    EXPECT_TRUE(flag(25));
    EXPECT_FALSE(flag(11));
    EXPECT_EQ(level().GAME_Arr, std::vector<int>{2});
    EXPECT_EQ(slot(kOil)->x(), 1500);
    EXPECT_EQ(slot(kOil)->y(), 1000);
    EXPECT_EQ(slot(2)->y(), lc("PAN_MC")->child("CONT_MC")->child("nn0")->y());
    EXPECT_TRUE(offered(winch, 16));
}

// The winch opened again with the magnet still in its basket: its end runs again, the can
// does not come back, and the magnet is offered again.
TEST_F(Level6SharedUse, TheWinchOpenedAgainKeepsTheCanAwayAndOffersTheMagnet) {
    give(kOil);
    level().setFlag(9);
    use(winchWaitingForOil(), kOil);
    settle();
    down();
    EXPECT_EQ(state(3, 1)->currentLabel(), "a3");
    ASSERT_TRUE(spotArmed(3, 1));
    const ClipRef winch = open(3, 1);
    EXPECT_EQ(winch->currentLabel(), "a5");
    EXPECT_FALSE(level().isHeld(kOil));
    EXPECT_EQ(slot(kOil)->x(), 1500);
    EXPECT_TRUE(level().GAME_Arr.empty());
    EXPECT_TRUE(offered(winch, 16));
    pickUp(winch, 16);
    down();
    EXPECT_FALSE(spotArmed(3, 1));
}

// Between the two uses the game may be saved and continued: the can comes back held, its slot
// shown, and the winch still takes it and uses it up.
TEST_F(Level6SharedUse, ACanUsedOnceIsStillThereAfterAContinue) {
    give(kOil);
    give(6);
    use(clockWaitingForOil(), kOil);
    settle();
    down();
    saveInTheBackground();

    Rerun again(storage);
    again.continueLevel();
    again.settle();
    Level6& l = again.level();
    ASSERT_TRUE(l.isHeld(kOil));
    EXPECT_TRUE(l.slot(kOil)->visible());
    EXPECT_TRUE(l.flag(9));
    EXPECT_FALSE(l.flag(10));
    l.setFlag(23);
    for (int i = 0; i < 2; ++i) {
        again.tap(again.levelClip()->child("RightBtn"));
        gametest::settle(again.stage);
    }
    again.tap(l.spotClip(3, 1));
    gametest::settle(again.stage);
    const ClipRef winch = LevelBase::subOf(l.spotClip(3, 1), 1);
    ASSERT_EQ(winch->currentLabel(), "a3");
    again.tap(l.slot(kOil));
    again.tap(winch->child("hitMc"));
    gametest::settle(again.stage);
    EXPECT_TRUE(l.flag(25));
    EXPECT_FALSE(l.isHeld(kOil));
}

// ---------------------------------------------------------------------------------------------
// The three two-item targets

struct TwoStageCase {
    const char* name;
    int room, k;
    int first, firstFlag, second, secondFlag;
    int reward;  // 0: none
};

const TwoStageCase kTwoStages[] = {
    {"Lathe", 1, 4, 15, 4, 5, 5, 2},
    {"CuckooClock", 1, 7, 1, 8, kOil, 9, 0},
    {"Winch", 3, 1, 6, 23, kOil, 10, 16},
};

void PrintTo(const TwoStageCase& c, std::ostream* os) {
    *os << c.name;
}

class Level6TwoStage : public Level6Test, public ::testing::WithParamInterface<TwoStageCase> {};

// The first stage takes only the first item; once it is in, the target waits for the second,
// and neither the first item (were it held again) nor any other moves it on.
TEST_P(Level6TwoStage, EachStageTakesOnlyItsOwnItem) {
    const TwoStageCase& c = GetParam();
    if (c.second == kOil && c.k == 1) level().setFlag(9);
    give(c.second);
    give(c.first);
    ClipRef v = open(c.room, c.k);
    ASSERT_EQ(v->currentLabel(), "a1");
    tap(v->child("hitMc"));  // nothing selected
    use(v, c.second);        // the second item too early
    settle();
    EXPECT_EQ(v->currentLabel(), "a1");
    EXPECT_FALSE(flag(c.firstFlag));
    EXPECT_TRUE(level().isHeld(c.second));

    use(v, c.first);
    EXPECT_TRUE(flag(c.firstFlag));
    EXPECT_TRUE(stage.inputLocked());
    EXPECT_FALSE(level().isHeld(c.first));
    settle();
    ASSERT_EQ(v->currentLabel(), "a3");
    EXPECT_FALSE(stage.inputLocked());

    tap(v->child("hitMc"));  // nothing selected: the first item's use does not come again
    settle();
    EXPECT_EQ(v->currentLabel(), "a3");
    give(c.first);  // the first item held once more is refused too
    use(v, c.first);
    settle();
    EXPECT_EQ(v->currentLabel(), "a3");
    EXPECT_FALSE(flag(c.secondFlag));
    EXPECT_TRUE(level().isHeld(c.first));

    use(v, c.second);
    EXPECT_TRUE(flag(c.secondFlag));
    EXPECT_TRUE(stage.inputLocked());
    settle();
    EXPECT_EQ(v->currentLabel(), "a5");
    EXPECT_FALSE(stage.inputLocked());
    if (c.reward != 0) {
        EXPECT_TRUE(offered(v, c.reward));
    }
}

// A close-up opened again starts at the stage its flags say, and the room view follows them.
TEST_P(Level6TwoStage, ItReopensAtItsStageAndTheRoomShowsIt) {
    const TwoStageCase& c = GetParam();
    walkTo(c.room);
    EXPECT_EQ(state(c.room, c.k)->currentLabel(), "a1");
    level().setFlag(c.firstFlag);
    ClipRef v = open(c.room, c.k);
    EXPECT_EQ(v->currentLabel(), "a3");
    EXPECT_TRUE(armed(v->child("hitMc")));
    EXPECT_EQ(level().HIT_ID, c.second);
    down();
    EXPECT_EQ(state(c.room, c.k)->currentLabel(), "a2");
    level().setFlag(c.secondFlag);
    v = open(c.room, c.k);
    EXPECT_EQ(v->currentLabel(), "a5");
    EXPECT_EQ(level().HIT_ID, 0);
    down();
    EXPECT_EQ(state(c.room, c.k)->currentLabel(), "a3");
    if (c.reward != 0) {
        const ClipRef mirror = state(c.room, c.k)->child("obj" + std::to_string(c.reward) + "_0");
        EXPECT_TRUE(mirror->visible());
        pickUp(open(c.room, c.k), c.reward);
        down();
        EXPECT_FALSE(state(c.room, c.k)->child("obj" + std::to_string(c.reward) + "_0")->visible());
        EXPECT_FALSE(spotArmed(c.room, c.k));
    }
}

INSTANTIATE_TEST_SUITE_P(Level6, Level6TwoStage, ::testing::ValuesIn(kTwoStages),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace level6test
