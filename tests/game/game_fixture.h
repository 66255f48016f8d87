#pragma once
// The game on its own art, a virtual clock and the test backends of every service: what a test
// of the shell or of a level starts from.

#include <gtest/gtest.h>

#include <memory>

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

// The app as started on a device without advertising: MainClass on the root, StageInit run.
struct Game {
    Game() {
        main = std::make_unique<roomescape::MainClass>(stage, services);
        main->StageInit();
    }
    // Lets virtual time pass, running everything due.
    void run(int ms) { stage.scheduler().advanceTo(clock.now() + ms * platform::Micros{1000}); }
    void frames(int n) { run(n * 34); }

    platform::VirtualClock clock;
    platform::Stage stage{gameArt(), clock};
    platform::MemoryStorage storage;
    platform::RecordingSound sound;
    platform::RecordingLinks links;
    platform::ScriptedNetwork network;
    platform::NoAds ads;
    platform::AppHost app;
    platform::Services services{storage, sound, links, network, ads, app};
    std::unique_ptr<roomescape::MainClass> main;
};

}  // namespace gametest
