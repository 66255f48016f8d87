// Room 2 of level 2: the gem pedestal that takes its three gems in any order, and the button
// panel's fuse and twelve-button order puzzle.

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "packages/level2/Level2.h"
#include "platform/runtime/stage.h"
#include "tests/game/level_fixture.h"

namespace level2test {

using platform::ClipRef;
using Level2Test = gametest::LevelTest<roomescape::Level2, 2>;
namespace {

// ---------------------------------------------------------------------------------------------
// The gem pedestal

constexpr std::array<int, 3> kGems = {12, 16, 20};  // sockets s1, s2, s3
constexpr std::array<int, 3> kSocketFlags = {38, 39, 40};

class Level2Pedestal : public Level2Test, public ::testing::WithParamInterface<std::array<int, 3>> {
  protected:
    void SetUp() override {
        Level2Test::SetUp();
        for (int id : kGems) give(id);
    }
    ClipRef socket(const ClipRef& in, int s) { return in->child("s" + std::to_string(s)); }
    int frameOf(const ClipRef& in, int s) { return socket(in, s)->currentFrame(); }
};

std::vector<std::array<int, 3>> allOrders() {
    std::array<int, 3> order = {1, 2, 3};
    std::vector<std::array<int, 3>> out;
    do {
        out.push_back(order);
    } while (std::next_permutation(order.begin(), order.end()));
    return out;
}

// Each gem in its own visit: the room shows the sockets filled so far, the close-up starts
// from them, and only the third gem lets the pedestal show lock A's code.
TEST_P(Level2Pedestal, TheGemsGoInInAnyOrderAndTheThirdShowsTheCode) {
    const std::array<int, 3> order = GetParam();
    std::vector<int> placed;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const int s = order[i];
        ClipRef v = open(2, 3);
        ASSERT_EQ(v->currentLabel(), "a1");
        for (int t = 1; t <= 3; ++t) {
            const bool in = std::find(placed.begin(), placed.end(), t) != placed.end();
            EXPECT_EQ(frameOf(v, t), in ? 2 : 1) << "socket " << t;
        }
        select(kGems[static_cast<std::size_t>(s - 1)]);
        tap(v->child("hitMc"));
        EXPECT_TRUE(flag(kSocketFlags[static_cast<std::size_t>(s - 1)]));
        EXPECT_FALSE(level().isHeld(kGems[static_cast<std::size_t>(s - 1)]));
        EXPECT_EQ(frameOf(v, s), 2);
        placed.push_back(s);
        if (i + 1 < order.size()) {
            EXPECT_FALSE(flag(41));
            EXPECT_EQ(v->currentLabel(), "a1");
            down();
            for (int t : placed) EXPECT_EQ(frameOf(spot(2, 3), t), 2);
            walkTo(1);  // a visit elsewhere changes nothing
            continue;
        }
        EXPECT_TRUE(flag(41));
        EXPECT_TRUE(stage.inputLocked());
        settle();
        EXPECT_EQ(v->currentLabel(), "a3");
        down();
    }
    EXPECT_EQ(spot(2, 3)->currentLabel(), "a3");
    EXPECT_TRUE(spotArmed(2, 3));  // a clue spot, open until lock A is solved
    level().setFlag(25);
    walkTo(1);
    walkTo(2);
    EXPECT_FALSE(spotArmed(2, 3));
}

INSTANTIATE_TEST_SUITE_P(Level2, Level2Pedestal, ::testing::ValuesIn(allOrders()),
                         [](const auto& row) {
                             std::string name = "Sockets";
                             for (int s : row.param) name += std::to_string(s);
                             return name;
                         });

using Level2PedestalRefusals = Level2Pedestal;

// No gem selected, another item, or a gem already in: nothing is placed and nothing removed.
TEST_F(Level2PedestalRefusals, OnlyAGemNotYetInIsTaken) {
    give(4);
    const ClipRef v = open(2, 3);
    tap(v->child("hitMc"));
    select(4);
    tap(v->child("hitMc"));
    EXPECT_TRUE(level().isHeld(4));
    select(16);
    tap(v->child("hitMc"));
    ASSERT_TRUE(flag(39));
    // The used gem's slot is parked; forcing it to show selected does not place it again.
    level().slot(16)->gotoAndStop(2);
    tap(v->child("hitMc"));
    EXPECT_EQ(level().GAME_Arr, (std::vector<int>{4, 20, 12}));
    for (int f : {38, 40, 41}) EXPECT_FALSE(flag(f)) << "flag " << f;
    EXPECT_EQ(v->currentLabel(), "a1");
}

// ---------------------------------------------------------------------------------------------
// The button panel

class Level2Panel : public Level2Test {
  protected:
    ClipRef button(const ClipRef& v, int i) { return v->child("c" + std::to_string(i)); }
    // The panel lit: the fuse in, its buttons shown.
    ClipRef lit() {
        give(13);
        const ClipRef v = open(2, 4);
        tap(v->child("clickmc"));
        settle();
        EXPECT_EQ(v->currentLabel(), "a2");
        select(13);
        tap(v->child("hitMc"));
        EXPECT_TRUE(flag(28));
        settle();
        EXPECT_EQ(v->currentLabel(), "a4");
        return v;
    }
    void series(const ClipRef& v, std::initializer_list<int> taps) {
        for (int i : taps) {
            tap(button(v, i));
            settle();
        }
    }
};

TEST_F(Level2Panel, TheFuseLightsThePanelAndEveryLookGoesStraightToTheButtons) {
    ClipRef v = open(2, 4);
    EXPECT_EQ(v->currentLabel(), "a1");
    tap(v->child("clickmc"));
    settle();
    give(4);
    select(4);
    tap(v->child("hitMc"));
    EXPECT_FALSE(flag(28));
    EXPECT_TRUE(level().isHeld(4));
    down();
    down();
    v = lit();
    down();  // the sub-view: back to "a1", which goes on to the buttons
    EXPECT_EQ(v->currentLabel(), "a4");
    down();
    EXPECT_EQ(spot(2, 4)->currentLabel(), "a1");
    v = open(2, 4);
    EXPECT_EQ(v->currentLabel(), "a4");
}

TEST_F(Level2Panel, TheRightSeriesBeforeThePictureOnlyStartsANewSeries) {
    const ClipRef v = lit();
    series(v, {1, 2, 3});
    EXPECT_EQ(level().Z4_ORDER_PLAY.CLICK_COUNT, 3);
    EXPECT_EQ(level().Z4_ORDER_PLAY.ORDER_COUNT, 0);
    series(v, {4});
    EXPECT_FALSE(flag(29));
    EXPECT_EQ(level().Z4_ORDER_PLAY.CLICK_COUNT, 0);
    for (int i = 1; i <= 12; ++i) {
        EXPECT_EQ(button(v, i)->currentFrame(), 1);
        EXPECT_FALSE(button(v, i)->glow().has_value()) << "button " << i;
    }
    level().setFlag(9);
    series(v, {1, 2, 3, 4});
    EXPECT_TRUE(flag(29));
    EXPECT_EQ(v->currentLabel(), "a6");
    EXPECT_TRUE(offered(v, 7));
    EXPECT_FALSE(level().DOWN_CLIP.isSet());
}

// Wrong series of four, each ended by a reset; a series that starts wrong cannot succeed
// even if its next three taps are right.
TEST_F(Level2Panel, AWrongSeriesResetsAfterItsFourthTap) {
    level().setFlag(9);
    const ClipRef v = lit();
    const std::vector<std::vector<int>> wrong = {
        {1, 2, 4, 3}, {5, 1, 2, 3}, {1, 1, 2, 3}, {4, 3, 2, 1}, {12, 11, 10, 9}};
    for (const auto& s : wrong) {
        for (std::size_t i = 0; i < s.size(); ++i) {
            tap(button(v, s[i]));
            settle();
            if (i + 1 < s.size()) {
                EXPECT_EQ(level().Z4_ORDER_PLAY.CLICK_COUNT, static_cast<int>(i) + 1);
            }
        }
        EXPECT_FALSE(flag(29));
        EXPECT_EQ(level().Z4_ORDER_PLAY.CLICK_COUNT, 0);
        EXPECT_EQ(level().Z4_ORDER_PLAY.ORDER_COUNT, 0);
        EXPECT_EQ(v->currentLabel(), "a4");
    }
    series(v, {1, 2, 3, 4});
    EXPECT_TRUE(flag(29));
}

TEST_F(Level2Panel, EveryTapGlowsItsButtonWithInputLockedFor300Ms) {
    level().setFlag(9);
    const ClipRef v = lit();
    tap(button(v, 7));
    EXPECT_TRUE(stage.inputLocked());
    EXPECT_TRUE(button(v, 7)->glow().has_value());
    EXPECT_EQ(*button(v, 7)->glow(), level().glow);
    run(299);
    EXPECT_TRUE(stage.inputLocked());
    run(2);
    EXPECT_FALSE(stage.inputLocked());
    EXPECT_FALSE(button(v, 7)->glow().has_value());
}

// Leaving in the middle of a series and looking again starts a fresh series.
TEST_F(Level2Panel, ALookAgainStartsAFreshSeries) {
    level().setFlag(9);
    ClipRef v = lit();
    series(v, {1, 2});
    down();
    down();
    v = open(2, 4);
    EXPECT_EQ(level().Z4_ORDER_PLAY.CLICK_COUNT, 0);
    series(v, {3, 4});
    EXPECT_FALSE(flag(29));
    series(v, {1, 2});  // the fourth tap of the first series was a reset
    EXPECT_FALSE(flag(29));
    series(v, {1, 2, 3, 4});
    EXPECT_TRUE(flag(29));
}

}  // namespace
}  // namespace level2test
