#pragma once
// A small level of a test's own art and rows, played by the game's MainClass on a stage of that
// art: what the tests of the kit's mechanisms start from, each on a level made to show them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "packages/MainClass.h"
#include "packages/framework/LevelBase.h"
#include "platform/runtime/art_loader.h"
#include "platform/runtime/diagnostics.h"
#include "platform/runtime/stage.h"
#include "tests/game/game_fixture.h"

namespace gametest {

// The start of a kit fixture level's art, the same for every such level: the root, with the
// holder `StartGameMc` whose level clip `MainGameMc2` is the clip `KitLevel` the test defines
// and the end-of-level clip `nMc`, then the shapes of buttons, hit areas and items and the box
// the in-level buttons sit in. A test's art goes on with its own clips and closes the document.
inline constexpr std::string_view kKitFixtureArtHead = R"({
  "root": "KitRoot",
  "clips": {
    "KitRoot": { "children": [ { "name": "StartGameMc", "clip": "KitHolder" },
                               { "name": "nMc", "clip": "KitEnd", "visible": false } ] },
    "KitEnd": { "frames": 2, "labels": { "a1": 1, "a2": 2 } },
    "KitHolder": { "frames": 2,
      "children": [ { "name": "MainGameMc2", "clip": "KitLevel", "frames": 1 } ] },
    "Btn": { "shapes": [ { "rect": [0, 0, 60, 60], "fill": "#808080" } ] },
    "Btn2": { "frames": 2, "shapes": [ { "rect": [0, 0, 60, 60], "fill": "#808080" } ] },
    "Hit": { "shapes": [ { "rect": [0, 0, 80, 60] } ] },
    "Item": { "shapes": [ { "rect": [0, 0, 50, 50], "fill": "#d0a000" } ] },
    "Box": { "children": [
      { "name": "bg_snd", "clip": "Btn" }, { "name": "e_snd", "clip": "Btn" },
      { "name": "cls", "clip": "Btn" }, { "name": "rateBtn", "clip": "Btn" },
      { "name": "hmeYesBtn", "clip": "Btn" }, { "name": "hmeNoBtn", "clip": "Btn" },
      { "name": "okBtn", "clip": "Btn" } ] },
)";

// The library of a fixture's art, parsed once by the caller; a parse error fails the test.
inline const platform::Library& libraryOf(const platform::ArtLoad& load) {
    EXPECT_TRUE(load.library) << (load.error ? load.error->text() : "");
    return *load.library;
}

// L is the fixture's level class, made on the level clip `levelClip` of the holder
// `StartGameMc`, as the game screen makes a level.
template <class L>
class FixtureLevelTest : public ::testing::Test, public TestStage {
  protected:
    FixtureLevelTest(const platform::Library& art, const char* levelClip)
        : TestStage(art), levelClip_(levelClip) {}

    void SetUp() override { platform::Diagnostics::reset(); }
    void TearDown() override {
        level.reset();
        main.reset();
        EXPECT_EQ(platform::Diagnostics::count(), 0u) << platform::Diagnostics::last();
    }

    // A level object on a new level clip standing on its start page, as the game screen makes
    // it; its start page runs on the next frame. `args` follow the main object and the clip.
    template <class... Args>
    void newLevel(Args&&... args) {
        level.reset();
        platform::ClipRef holder = stage.root()->child("StartGameMc");
        holder->gotoAndStop(2);
        holder->gotoAndStop(1);
        level = std::make_unique<L>(*main, holder->child(levelClip_), std::forward<Args>(args)...);
        frames(1);
    }
    // New game: scene 1, every spot's scene view run.
    template <class... Args>
    void newGame(Args&&... args) {
        newLevel(std::forward<Args>(args)...);
        tap(lc("play_btn"));
        frames(3);
    }

    // Until no delay is due, nothing moves and no script waits (input may stay locked).
    void settle() {
        const platform::Scheduler& time = stage.scheduler();
        for (int i = 0; i < 100 && (stage.anyClipPlaying(false) || time.pendingDelays() ||
                                    time.runningTweens() || stage.pendingScripts());
             ++i) {
            run(100);
        }
    }
    void tap(const platform::ClipRef& c) { tapMiddle(stage, c); }
    platform::ClipRef lc(const char* name) const { return level->GAME_LEVEL->child(name); }
    // Puts item id in the inventory as a pick-up would have.
    void give(int id) {
        level->OBJECTTAKE_ARR[static_cast<std::size_t>(id)] = 1;
        level->GAME_Arr.insert(level->GAME_Arr.begin(), id);
        level->OBJ_ARRANGE_FUN();
    }

    std::unique_ptr<roomescape::MainClass> main =
        std::make_unique<roomescape::MainClass>(stage, services);
    std::unique_ptr<L> level;

  private:
    const char* levelClip_;
};

}  // namespace gametest
