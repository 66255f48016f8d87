#pragma once
// The game on its own art, a virtual clock and the test backends of every service: what a test
// of the shell or of a level starts from.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "packages/MainClass.h"
#include "platform/runtime/art_loader.h"
#include "platform/runtime/diagnostics.h"
#include "platform/services/ads.h"
#include "platform/services/app.h"
#include "platform/services/links.h"
#include "platform/services/network.h"
#include "platform/services/sound.h"
#include "platform/services/storage.h"

namespace gametest {

inline const platform::Library& gameArt() {
    static const platform::ArtLoad art = platform::loadArt(ROOMESCAPE_ASSETS_DIR);
    EXPECT_TRUE(art.library) << (art.error ? art.error->text() : "");
    return *art.library;
}

// Lets time pass in steps of 100 ms until nothing is due and input is unlocked (40 s at most).
inline void settle(platform::Stage& stage) {
    for (int i = 0; i < 400 && (stage.inputLocked() || stage.anyClipPlaying(false) ||
                                stage.scheduler().pendingDelays() || stage.pendingScripts());
         ++i) {
        stage.scheduler().advanceTo(stage.scheduler().clock().now() + 100'000);
    }
}

// A press and a release on the middle of the clip, which must be what the pointer finds there.
inline void tapMiddle(platform::Stage& stage, const platform::ClipRef& c) {
    ASSERT_TRUE(c.isSet());
    ASSERT_TRUE(c->shown()) << c->path();
    const platform::Rect b = c->stageBounds();
    const platform::Point p{(b.left + b.right) / 2, (b.top + b.bottom) / 2};
    platform::ClipRef hit = stage.hitTest(p);
    const platform::ClipRef top = hit;
    while (hit.isSet() && !(hit == c)) hit = hit->parent();
    ASSERT_TRUE(hit == c) << c->path() << " is covered by "
                          << (top.isSet() ? top->path() : std::string("nothing"));
    stage.pointerDown(p);
    stage.pointerUp(p);
}

// A stage on `art` under a virtual clock, and the test backends of every service: what the game
// runs on in a test, whatever level it plays.
struct TestStage {
    explicit TestStage(const platform::Library& art) : stage{art, clock} {}
    // Lets virtual time pass, running everything due.
    void run(int ms) { stage.scheduler().advanceTo(clock.now() + ms * platform::Micros{1000}); }
    void frames(int n) { run(n * 34); }

    platform::VirtualClock clock;
    platform::Stage stage;
    platform::MemoryStorage storage;
    platform::RecordingSound sound;
    platform::RecordingLinks links;
    platform::ScriptedNetwork network;
    platform::NoAds ads;
    platform::AppHost app;
    platform::Services services{storage, sound, links, network, ads, app};
};

// The app as started on a device without advertising: MainClass on the root, StageInit run.
struct Game : TestStage {
    Game() : TestStage(gameArt()) {
        main = std::make_unique<roomescape::MainClass>(stage, services);
        main->StageInit();
    }
    std::unique_ptr<roomescape::MainClass> main;
};

}  // namespace gametest
