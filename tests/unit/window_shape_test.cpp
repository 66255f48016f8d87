// The window's shape: which sizes the window takes, and where the stage lies in any size.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/window/window_shape.h"

namespace {

using namespace roomescape::window_shape;

std::string show(Size s) {
    return std::to_string(s.w) + "x" + std::to_string(s.h);
}

double distance(Size a, Size b) {
    return std::hypot(a.w - b.w, a.h - b.h);
}

// The stage of a window of the shape is exactly 3 : 2, and the band takes its share of the
// height within half a pixel.
void expectShape(Size s) {
    ASSERT_EQ(s.w % 3, 0) << show(s);
    const int stageH = s.w / 3 * 2;
    EXPECT_NEAR(s.h - stageH, s.w * kBandUnits / platform::Stage::kWidth, 0.5) << show(s);
}

TEST(WindowShape, EverySizeOfTheShapeIsItsOwnAnswer) {
    EXPECT_EQ(kNatural, (Size{960, 690}));
    for (int k = kSmallestStep; k <= 1400; ++k) {
        const Size s = ofStep(k);
        expectShape(s);
        // Were it not so, the window would answer its own answer, without end.
        EXPECT_EQ(nearest(s), s) << show(s);
    }
}

TEST(WindowShape, AResizeIsAnsweredWithTheNearestSizeOfTheShape) {
    const Size requests[] = {
        {1280, 520}, {520, 1280},  {961, 690},  {960, 700},  {1000, 690},
        {959, 689},  {1920, 1080}, {3840, 400}, {700, 2000}, {1200, 870},
        {1201, 861}, {2562, 1841}, {500, 360},  {481, 345},  {6000, 4300},
    };
    for (const Size r : requests) {
        SCOPED_TRACE(show(r));
        const Size got = nearest(r);
        expectShape(got);
        // No size of the shape lies nearer the request.
        for (int k = kSmallestStep; k <= 2200; ++k) {
            ASSERT_LE(distance(got, r), distance(ofStep(k), r) + 1e-9)
                << show(got) << " answered, but " << show(ofStep(k)) << " is nearer";
        }
        EXPECT_EQ(nearest(got), got);
    }
}

TEST(WindowShape, TheWindowNeverGetsSmallerThanHalfTheStage) {
    EXPECT_EQ(kSmallest, (Size{480, 345}));
    for (const Size r :
         {Size{0, 0}, Size{100, 100}, Size{480, 200}, Size{-5, 900}, Size{200, 500}}) {
        const Size got = nearest(r);
        EXPECT_GE(got.w, kSmallest.w) << show(r);
        EXPECT_GE(got.h, kSmallest.h) << show(r);
    }
    EXPECT_EQ(nearest({1, 1}), kSmallest);
}

TEST(WindowShape, TheLargestSizeWithinADisplayFitsIt) {
    for (const Size room : {Size{1366, 768}, Size{1024, 600}, Size{800, 1280}, Size{960, 690}}) {
        SCOPED_TRACE(show(room));
        const Size got = largestWithin(room);
        expectShape(got);
        EXPECT_LE(got.w, room.w);
        EXPECT_LE(got.h, room.h);
        const Size next = ofStep(got.w / 3 + 1);
        EXPECT_TRUE(next.w > room.w || next.h > room.h) << show(next) << " fits too";
    }
    EXPECT_EQ(largestWithin({1366, 768}), (Size{1068, 768}));
}

TEST(WindowShape, TheStageFillsAWindowOfItsShapeAndKeepsItInAnyOther) {
    struct Case {
        Size window;
        Box stage;
        Box band;
    };
    const Case cases[] = {
        {{960, 690}, {0, 0, 960, 640}, {0, 640, 960, 50}},
        {{480, 345}, {0, 0, 480, 320}, {0, 320, 480, 25}},
        {{1200, 863}, {0, 0, 1200, 800}, {0, 800, 1200, 63}},
        // Held wider than its shape (maximised, say): bars left and right, never a stretch.
        {{1920, 1080}, {208, 0, 1503, 1002}, {208, 1002, 1503, 78}},
        // Held taller: bars above and below.
        {{960, 1000}, {0, 155, 960, 640}, {0, 795, 960, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(show(c.window));
        const Layout l = layoutFor(c.window);
        EXPECT_EQ(l.stage, c.stage);
        EXPECT_EQ(l.band, c.band);
    }
    // Whatever the size, the stage keeps 3 : 2 and the whole stage lies inside the window.
    for (int w = 50; w <= 2600; w += 37) {
        for (int h = 40; h <= 1700; h += 29) {
            const Layout l = layoutFor({w, h});
            ASSERT_EQ(l.stage.w * 2, l.stage.h * 3) << show({w, h});
            ASSERT_GE(l.stage.x, 0);
            ASSERT_GE(l.stage.y, 0);
            ASSERT_LE(l.band.x + l.band.w, w) << show({w, h});
            ASSERT_LE(l.band.y + l.band.h, h) << show({w, h});
            ASSERT_EQ(l.band.y, l.stage.y + l.stage.h);
        }
    }
}

}  // namespace
