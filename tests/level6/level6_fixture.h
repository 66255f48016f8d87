#pragma once
// Level 6 on the game's own art, started with New, and the habits its tests share.

#include <functional>
#include <string>

#include "packages/level6/Level6.h"
#include "platform/runtime/stage.h"
#include "tests/game/level_fixture.h"

namespace level6test {

using platform::ClipRef;
using platform::EventType;
using roomescape::Level6;
using roomescape::LevelBase;

// The app started again on what an earlier run stored, and level 6 continued from its start
// page (opened first by its video, as every run starts with it locked).
class Rerun : public gametest::Game {
  public:
    explicit Rerun(const platform::MemoryStorage& saved) { storage.files = saved.files; }

    void continueLevel6() {
        gametest::settle(stage);
        tap(stage.root()->child("play_btn"));
        tap(stage.root()->child("next_btns"));
        const ClipRef button = stage.root()->child("L6");
        tap(button);
        tap(stage.root()->child("level_ad")->child("levelYes"));
        gametest::settle(stage);
        tap(button);
        run(68);
        ASSERT_NE(main->Obj[6], nullptr);
        tap(levelClip()->child("loadbtn"));
        gametest::settle(stage);
    }
    Level6& level() { return static_cast<Level6&>(*main->Obj[6]); }
    ClipRef levelClip() { return stage.root()->child("StartGameMc")->child("MainGameMc6"); }
    void tap(const ClipRef& c) { gametest::tapMiddle(stage, c); }
};

class Level6Test : public gametest::LevelTest<Level6, 6> {
  protected:
    static bool armed(const ClipRef& c) {
        return c.isSet() && c->handCursor() && c->hasListeners(EventType::Tap);
    }
    void taps(const ClipRef& c, int n) {
        for (int i = 0; i < n; ++i) {
            tap(c);
            settle();
        }
    }
    // Uses a held item on the target of an open close-up.
    void use(const ClipRef& in, int id) {
        select(id);
        tap(in->child("hitMc"));
    }
    // Opens spot k of room n and taps its `clickmc`.
    ClipRef openSubView(int n, int k) {
        const ClipRef v = open(n, k);
        tap(v->child("clickmc"));
        settle();
        return v;
    }
    ClipRef state(int n, int k) { return LevelBase::stateOf(spot(n, k), k); }
    ClipRef slot(int id) { return level().slot(id); }
    // A press and a release on the middle of a clip, whatever covers it or the input lock says.
    void pokeAt(const ClipRef& c) {
        const platform::Rect b = c->stageBounds();
        const platform::Point p{(b.left + b.right) / 2, (b.top + b.bottom) / 2};
        stage.pointerDown(p);
        stage.pointerUp(p);
    }
    bool busy() { return stage.inputLocked() || stage.scheduler().pendingDelays(); }
    // The game saves as the app goes to the background, and comes back.
    void saveInTheBackground() {
        app.sendDeactivate();
        app.sendActivate();
    }
    // Lets frames pass until `done` holds (five seconds at most).
    void runUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 150 && !done(); ++i) frames(1);
    }
};

}  // namespace level6test
