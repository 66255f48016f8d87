// The swap puzzle behind the picture frame's glass (room 2 spot 4): choosing, swapping, fixing
// and solving; nothing of it outlives a look at it.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "tests/level5/level5_fixture.h"

namespace level5test {
namespace {

class Level5Swap : public Level5Test {
  protected:
    // The frame opened with its glass unlocked: the tiles on show.
    ClipRef openTiles() {
        level().setFlag(31);
        const ClipRef frame = open(2, 4);
        EXPECT_EQ(frame->currentLabel(), "a2");
        return frame;
    }
    ClipRef tile(const ClipRef& frame, int i) { return frame->child("m" + std::to_string(i)); }
    ClipRef place(const ClipRef& frame, int i) { return frame->child("b" + std::to_string(i)); }
    void swap(const ClipRef& frame, int a, int b) {
        tap(tile(frame, a));
        tap(tile(frame, b));
        settle();
    }
    std::array<int, 4> pictures(const ClipRef& frame) {
        return {tile(frame, 1)->currentFrame(), tile(frame, 2)->currentFrame(),
                tile(frame, 3)->currentFrame(), tile(frame, 4)->currentFrame()};
    }
};

TEST_F(Level5Swap, TheKeyUnlocksTheGlassOnTilesOneToFourNoneFixed) {
    give(1);
    const ClipRef frame = open(2, 4);
    EXPECT_EQ(frame->currentLabel(), "a1");
    use(frame, 1);
    EXPECT_TRUE(flag(31));
    EXPECT_FALSE(level().isHeld(1));
    EXPECT_EQ(frame->currentLabel(), "a2");
    EXPECT_EQ(pictures(frame), (std::array<int, 4>{1, 2, 3, 4}));
    for (int i = 1; i <= 4; ++i) {
        EXPECT_TRUE(tile(frame, i)->visible());
        EXPECT_EQ(place(frame, i)->currentFrame(), 1);
    }
    down();
    EXPECT_EQ(spot(2, 4)->currentLabel(), "a3");
}

TEST_F(Level5Swap, ATileTappedTwiceGlowsThenLetsGoAfterFiftyMilliseconds) {
    const ClipRef frame = openTiles();
    const ClipRef t = tile(frame, 2);
    tap(t);
    ASSERT_TRUE(t->glow().has_value());
    EXPECT_EQ(t->glow()->blurX, 4);
    tap(t);
    EXPECT_TRUE(stage.inputLocked());
    run(40);
    EXPECT_TRUE(t->glow().has_value());
    run(20);
    EXPECT_FALSE(stage.inputLocked());
    EXPECT_FALSE(t->glow().has_value());
    EXPECT_FALSE(level().Z_24_CLIP_temp.isSet());
    EXPECT_EQ(pictures(frame), (std::array<int, 4>{1, 2, 3, 4}));
}

// Each swap ends once, on the second of its two tweens: the pictures exchanged, the tiles
// back at home, input free again.
TEST_F(Level5Swap, ASwapExchangesThePicturesAndFixesATileThatShowsItsPlacesPicture) {
    const ClipRef frame = openTiles();
    const double x1 = tile(frame, 1)->x(), x4 = tile(frame, 4)->x();
    tap(tile(frame, 1));
    tap(tile(frame, 4));
    EXPECT_TRUE(stage.inputLocked());
    run(200);
    EXPECT_NE(tile(frame, 1)->x(), x1) << "the two cross";
    settle();
    EXPECT_FALSE(stage.inputLocked());
    EXPECT_EQ(tile(frame, 1)->x(), x1);
    EXPECT_EQ(tile(frame, 4)->x(), x4);
    EXPECT_FALSE(tile(frame, 1)->glow().has_value());
    EXPECT_EQ(tile(frame, 1)->currentFrame(), 4);
    EXPECT_EQ(tile(frame, 4)->currentFrame(), 1);
    EXPECT_TRUE(tile(frame, 1)->visible());
    EXPECT_FALSE(tile(frame, 4)->visible()) << "tile 4 wants picture 1";
    EXPECT_EQ(place(frame, 4)->currentFrame(), 2);
    EXPECT_EQ(level().Z_24_CLIP_correctCount, 0);
    EXPECT_FALSE(flag(32));
}

struct Solution {
    const char* name;
    std::vector<std::pair<int, int>> swaps;
};

TEST_F(Level5Swap, SolvedTheFrameOpensThreeHundredMillisecondsLaterOnTheFilm) {
    const std::vector<Solution> solutions = {
        {"the shortest", {{1, 3}, {3, 4}, {2, 3}}},
        // 2 and 3 first; the last swap fixes two tiles in one test.
        {"another", {{2, 3}, {1, 2}, {2, 4}}},
    };
    for (const Solution& s : solutions) {
        SCOPED_TRACE(s.name);
        resetHere();
        const ClipRef frame = openTiles();
        for (std::size_t i = 0; i < s.swaps.size(); ++i) {
            EXPECT_FALSE(flag(32));
            tap(tile(frame, s.swaps[i].first));
            tap(tile(frame, s.swaps[i].second));
            runUntil([&] { return !stage.inputLocked(); });
        }
        EXPECT_TRUE(flag(32));
        EXPECT_FALSE(stage.inputLocked()) << "the 300 ms run with input free";
        EXPECT_EQ(frame->currentLabel(), "a2");
        run(250);
        EXPECT_EQ(frame->currentLabel(), "a2");
        settle();
        EXPECT_EQ(frame->currentLabel(), "a4");
        EXPECT_TRUE(offered(frame, 16));
        down();
    }
}

TEST_F(Level5Swap, EveryLookStartsOverAndASolvedFrameGoesStraightToTheFilm) {
    ClipRef frame = openTiles();
    swap(frame, 1, 3);
    tap(tile(frame, 2));  // chosen, then the frame is left
    down();
    frame = open(2, 4);
    EXPECT_EQ(pictures(frame), (std::array<int, 4>{1, 2, 3, 4}));
    EXPECT_TRUE(tile(frame, 1)->visible());
    EXPECT_EQ(place(frame, 1)->currentFrame(), 1);
    EXPECT_FALSE(level().Z_24_CLIP_temp.isSet());
    swap(frame, 1, 3);
    swap(frame, 3, 4);
    swap(frame, 2, 3);
    // Left during the 300 ms: the delayed step finds no frame; flag 32 leads to the film.
    down();
    settle();
    frame = open(2, 4);
    EXPECT_EQ(frame->currentLabel(), "a4");
    EXPECT_TRUE(offered(frame, 16));
}

// Back, No and Down in the middle of a swap: the dialog gives the swap's lock back, the Down is
// lost, and the swap ends as it would have.
TEST_F(Level5Swap, TheExitDialogDuringASwapGivesItsLockBack) {
    const ClipRef frame = openTiles();
    tap(tile(frame, 1));
    tap(tile(frame, 4));
    backAndNo();
    EXPECT_TRUE(stage.inputLocked());
    pokeAt(lc("DownBtn"));
    EXPECT_EQ(spot(2, 4)->currentFrame(), 2);
    settle();
    EXPECT_EQ(tile(frame, 1)->currentFrame(), 4);
    EXPECT_FALSE(tile(frame, 4)->visible());
    EXPECT_FALSE(stage.inputLocked());
}

// The close-up taken away in the middle of a swap: its tweens go with it, and input is free
// all the same.
TEST_F(Level5Swap, AFrameGoneMidSwapLeavesInputFree) {
    const ClipRef frame = openTiles();
    tap(tile(frame, 1));
    tap(tile(frame, 2));
    EXPECT_TRUE(stage.inputLocked());
    platform::Event none{};
    level().DownBtn_fun(none);
    settle();
    EXPECT_FALSE(stage.inputLocked());
    EXPECT_FALSE(level().Z_24_CLIP_temp.isSet());
    const ClipRef again = open(2, 4);
    EXPECT_EQ(pictures(again), (std::array<int, 4>{1, 2, 3, 4}));
}

}  // namespace
}  // namespace level5test
