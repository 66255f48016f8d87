/*
 * Smoke test that drives a three-frame root clip by label jump, then by clock.
 */
#include <gtest/gtest.h>

#include "platform/runtime/diagnostics.h"
#include "platform/runtime/stage.h"

using namespace platform;

TEST(RuntimeSmoke, RootExists) {
    Library lib;
    ClipDef d;
    d.name = "Root";
    d.frames = 3;
    d.labels = {{"a1", 1}, {"a2", 2}};
    lib.setRoot(&lib.add(d));
    VirtualClock clock;
    Stage stage(lib, clock);
    EXPECT_EQ(stage.root()->currentFrame(), 1);
    int runs = 0;
    stage.root()->addFrameScript(2, [&] { ++runs; });
    // Label a2 is frame 2, so its script must run before the clock moves.
    stage.root()->gotoAndStop("a2");
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(stage.root()->currentLabel(), "a2");
    stage.root()->gotoAndPlay(1);
    // 100 ms is three frames at 30 fps: two steps pass frame 2 again and reach 3, and the clip
    // must not wrap to 1.
    stage.scheduler().advanceTo(100'000);
    EXPECT_EQ(stage.root()->currentFrame(), 3);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(Diagnostics::count(), 0u);
}
