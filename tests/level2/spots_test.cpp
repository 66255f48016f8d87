// Level 2's use targets and tap spots, as a table: each takes only its own item (a tap spot
// needs none), once; the room shows it done with its rewards' mirrors until they are taken,
// and it stays open until then. Then the old chest's two steps and the inspection windows.

#include <ostream>
#include <string>
#include <vector>

#include "packages/level2/Level2.h"
#include "platform/runtime/stage.h"
#include "tests/game/level_fixture.h"

namespace level2test {

using platform::ClipRef;
using Level2Test = gametest::LevelTest<roomescape::Level2, 2>;
namespace {

struct SpotCase {
    const char* name;
    int room, k;
    int item;  // 0: a tap on `clickmc`
    int flag;
    std::vector<int> rewards;
    bool closesWhenDone;  // completes on its own flag rather than on its rewards
};

const SpotCase kSpots[] = {
    {"CuckooClock", 1, 1, 8, 2, {5}, false},     {"Parcel", 1, 4, 6, 16, {1, 2}, false},
    {"Bookcase", 1, 5, 0, 10, {10}, false},      {"Winch", 2, 1, 4, 26, {15}, false},
    {"DeskDrawer", 2, 2, 0, 1, {8}, false},      {"Sofa", 2, 5, 0, 15, {6}, false},
    {"Machine", 3, 1, 15, 27, {13}, false},      {"StoneWall", 3, 2, 26, 24, {12}, false},
    {"Grate", 3, 4, 21, 14, {16}, false},        {"Coat", 3, 5, 0, 11, {19}, false},
    {"WallPanel", 3, 6, 2, 17, {14}, false},     {"SnakeBasket", 4, 1, 30, 32, {}, true},
    {"Drain", 4, 4, 14, 18, {24}, false},        {"FlowerBed", 5, 1, 24, 19, {23}, false},
    {"Cushion", 5, 2, 0, 7, {22}, false},        {"VendingMachine", 5, 3, 27, 13, {21}, false},
    {"DarkCupboard", 5, 4, 17, 30, {30}, false},
};

void PrintTo(const SpotCase& c, std::ostream* os) {
    *os << c.name;
}

std::string mirror(int id) {
    return "obj" + std::to_string(id) + "_0";
}

class Level2Spots : public Level2Test, public ::testing::WithParamInterface<SpotCase> {
  protected:
    // Some other item, which no target of this row wants.
    int otherItem() const { return GetParam().item == 4 ? 6 : 4; }
};

TEST_P(Level2Spots, ItTakesOnlyItsOwnItemOnceAndGivesItsRewards) {
    const SpotCase& c = GetParam();
    const int other = otherItem();
    give(other);
    if (c.item != 0) give(c.item);
    ClipRef v = open(c.room, c.k);
    ASSERT_EQ(v->currentLabel(), "a1");
    const ClipRef target = v->child(c.item != 0 ? "hitMc" : "clickmc");
    ASSERT_TRUE(target->handCursor());
    if (c.item != 0) {
        tap(target);  // nothing selected
        select(other);
        tap(target);
        EXPECT_FALSE(flag(c.flag));
        EXPECT_TRUE(level().isHeld(other));
        EXPECT_EQ(v->currentLabel(), "a1");
        select(c.item);
    }
    tap(target);
    EXPECT_TRUE(flag(c.flag));
    EXPECT_TRUE(stage.inputLocked());
    if (c.item != 0) {
        EXPECT_FALSE(level().isHeld(c.item));
    }
    EXPECT_TRUE(level().isHeld(other));
    settle();
    EXPECT_EQ(v->currentLabel(), "a3");
    for (int id : c.rewards) EXPECT_TRUE(offered(v, id)) << "item " << id;
    down();
    EXPECT_EQ(spot(c.room, c.k)->currentLabel(), "a3");
    EXPECT_EQ(spotArmed(c.room, c.k), !c.closesWhenDone);
    for (int id : c.rewards) EXPECT_TRUE(spot(c.room, c.k)->child(mirror(id))->visible());
    if (c.closesWhenDone) return;

    // Opened again, it stands done and offers what is left; the last pick-up closes it.
    for (std::size_t i = 0; i < c.rewards.size(); ++i) {
        v = open(c.room, c.k);
        EXPECT_EQ(v->currentLabel(), "a3");
        pickUp(v, c.rewards[i]);
        down();
        EXPECT_FALSE(spot(c.room, c.k)->child(mirror(c.rewards[i]))->visible());
        EXPECT_EQ(spotArmed(c.room, c.k), i + 1 < c.rewards.size());
    }
    EXPECT_EQ(level().GAME_Arr.front(), c.rewards.back());
}

INSTANTIATE_TEST_SUITE_P(Level2, Level2Spots, ::testing::ValuesIn(kSpots),
                         [](const auto& row) { return std::string(row.param.name); });

// ---------------------------------------------------------------------------------------------
// The old chest: the small key, then the gear on the inner box that shows only once the letter
// is taken and the chest is looked at again.

using Level2Chest = Level2Test;

TEST_F(Level2Chest, TheGearWaitsForTheNextLookAfterTheLetter) {
    give(5);
    give(7);
    ClipRef v = open(3, 3);
    select(7);
    tap(v->child("hitMc"));
    EXPECT_TRUE(level().isHeld(7));
    select(5);
    tap(v->child("hitMc"));
    EXPECT_TRUE(flag(3));
    settle();
    EXPECT_EQ(v->currentLabel(), "a3");
    down();
    EXPECT_EQ(spot(3, 3)->currentLabel(), "a4");
    EXPECT_TRUE(spot(3, 3)->child("obj11_0")->visible());
    v = open(3, 3);
    EXPECT_EQ(v->currentLabel(), "a3");  // the letter not taken yet: offered again
    pickUp(v, 11);
    EXPECT_EQ(v->currentLabel(), "a3");
    select(7);
    tap(v->child("obj11_0")->parent());  // no target on the letter's state
    EXPECT_FALSE(flag(4));
    down();
    EXPECT_FALSE(spot(3, 3)->child("obj11_0")->visible());
    v = open(3, 3);
    ASSERT_EQ(v->currentLabel(), "a4");
    select(7);
    tap(v->child("hitMc"));
    EXPECT_TRUE(flag(4));
    settle();
    EXPECT_EQ(v->currentLabel(), "a6");
    pickUp(v, 17);
    down();
    EXPECT_EQ(spot(3, 3)->currentLabel(), "a3");
    EXPECT_TRUE(spotArmed(3, 3));
    EXPECT_FALSE(spot(3, 3)->child("obj17_0")->visible());
    EXPECT_TRUE(spot(3, 3)->child("obj18_0")->visible());
    v = open(3, 3);
    EXPECT_EQ(v->currentLabel(), "a6");
    pickUp(v, 18);
    down();
    EXPECT_FALSE(spotArmed(3, 3));
}

// ---------------------------------------------------------------------------------------------
// The inspection windows

struct WindowCase {
    const char* name;
    int window;
    int shown;  // the item whose slot opens it
    int item;   // taken on a tap anywhere on it; 0: a tap on its lid
    int flag;
    int reward;  // its gift, whose pick-up spends the item shown
};

const WindowCase kWindows[] = {
    {"MusicBox", 2, 25, 22, 8, 28},
    {"Diary", 3, 10, 19, 12, 27},
    {"WoodenBox", 4, 23, 0, 20, 29},
    {"ClayPot", 5, 9, 3, 23, 26},
};

void PrintTo(const WindowCase& c, std::ostream* os) {
    *os << c.name;
}

class Level2Windows : public Level2Test, public ::testing::WithParamInterface<WindowCase> {
  protected:
    ClipRef window() { return lc("InWind"); }
    ClipRef content() { return window()->child("in_" + std::to_string(GetParam().window)); }
    void openWindow() {
        tap(level().slot(GetParam().shown));
        settle();
        ASSERT_EQ(window()->currentLabel(), "a" + std::to_string(GetParam().window));
    }
    void closeWindow() {
        tap(lc("CloseBtn"));
        settle();
        ASSERT_EQ(window()->currentLabel(), "empty");
    }
};

TEST_P(Level2Windows, ItTakesItsItemAndItsGiftSpendsTheItemShown) {
    const WindowCase& c = GetParam();
    give(c.shown);
    give(2);
    if (c.item != 0) give(c.item);
    openWindow();
    EXPECT_FALSE(level().isSelected(c.shown));
    const ClipRef target = c.item != 0 ? content() : content()->child("clickmc");
    if (c.item != 0) {
        EXPECT_FALSE(target->handCursor());
        select(2);
        tap(target);
        EXPECT_FALSE(flag(c.flag));
        select(c.item);
    }
    tap(target);
    EXPECT_TRUE(flag(c.flag));
    EXPECT_TRUE(stage.inputLocked());
    if (c.item != 0) {
        EXPECT_FALSE(level().isHeld(c.item));
    }
    settle();
    EXPECT_EQ(content()->currentLabel(), "a3");
    // Closed before the gift is taken, the window opens again on its gift.
    closeWindow();
    EXPECT_TRUE(level().isHeld(c.shown));
    openWindow();
    EXPECT_EQ(content()->currentLabel(), "a3");
    pickUp(content(), c.reward);
    EXPECT_FALSE(level().isHeld(c.shown));
    EXPECT_TRUE(level().isHeld(c.reward));
    EXPECT_TRUE(level().isHeld(2));
    EXPECT_EQ(window()->currentLabel(), "a" + std::to_string(c.window));  // still open
    closeWindow();
}

INSTANTIATE_TEST_SUITE_P(Level2, Level2Windows, ::testing::ValuesIn(kWindows),
                         [](const auto& row) { return std::string(row.param.name); });

using Level2ClueWindows = Level2Test;

// The letter and the photo are clues only: opening them sets the clue, they stay held until
// their locks take them, and a press on their slot never selects them.
TEST_F(Level2ClueWindows, TheLetterAndThePhotoSetTheirCluesByBeingOpened) {
    for (const auto& [item, window, clue] : {std::tuple{11, 1, 5}, std::tuple{1, 6, 31}}) {
        give(item);
        tap(level().slot(item));
        EXPECT_EQ(lc("InWind")->currentLabel(), "a" + std::to_string(window));
        EXPECT_FALSE(level().isSelected(item));
        frames(1);  // its state runs on the frame after it opens
        tap(lc("CloseBtn"));
        settle();
        EXPECT_TRUE(flag(clue)) << "window " << window;
        EXPECT_TRUE(level().isHeld(item));
    }
}

}  // namespace
}  // namespace level2test
