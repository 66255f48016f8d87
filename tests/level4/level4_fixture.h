#pragma once
// Level 4 entered from the level select page and started with New, with the ways to reach its
// later rooms without playing the rooms before them, and a second run of the app on what the
// first one stored.

#include <string>

#include "packages/level4/Level4.h"
#include "tests/game/level_fixture.h"

namespace level4test {

using platform::ClipRef;

class Level4Test : public gametest::LevelTest<roomescape::Level4, 4> {
  protected:
    // Doors 1 and 2 as if opened: the flags their close-ups and animations set, and room 1
    // entered again so that its Right arrow shows.
    void openDoors(bool door2 = true) {
        for (int n : {16, 17, 18}) level().setFlag(n);
        if (door2) {
            for (int n : {29, 30, 31}) level().setFlag(n);
        }
        level().FRAME_FUN(level().CFRAME);
        settle();
    }
    // Uses a held item on `button` of an open view.
    void use(const ClipRef& in, int id, const char* button = "hitMc") {
        select(id);
        tap(in->child(button));
    }
    // The game saves as the app goes to the background, and comes back.
    void saveInTheBackground() {
        app.sendDeactivate();
        app.sendActivate();
    }
    ClipRef sceneView(int n, int k) { return spot(n, k)->child("m" + std::to_string(k) + "_2"); }
};

// The app started again on what an earlier run stored, and level 4 continued from its start
// page.
class Rerun : public gametest::Game {
  public:
    explicit Rerun(const platform::MemoryStorage& saved) { storage.files = saved.files; }

    void continueLevel4() {
        gametest::settle(stage);
        tap(stage.root()->child("play_btn"));
        tap(stage.root()->child("next_btns"));
        tap(stage.root()->child("L4"));
        tap(stage.root()->child("level_ad")->child("levelYes"));
        gametest::settle(stage);
        tap(stage.root()->child("L4"));
        run(68);
        ASSERT_NE(main->Obj[4], nullptr);
        tap(levelClip()->child("loadbtn"));
    }
    roomescape::Level4& level() { return static_cast<roomescape::Level4&>(*main->Obj[4]); }
    ClipRef levelClip() { return stage.root()->child("StartGameMc")->child("MainGameMc4"); }
    void tap(const ClipRef& c) { gametest::tapMiddle(stage, c); }
    void settle() { gametest::settle(stage); }
};

}  // namespace level4test
