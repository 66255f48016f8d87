#pragma once
// A level on the game's own art, entered from the level select page (a locked level opened by
// its video first) and started with New: what a level's close-up and puzzle tests start from. And
// the app run again on what an earlier run stored, to continue a level.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "packages/framework/LevelBase.h"
#include "tests/game/game_fixture.h"

namespace gametest {

using platform::ClipRef;

// The steps and helpers of a level's tests on any level, its number told by number(): what the
// tests written once for every level's table (a dial lock's, say) start from.
class LevelSession : public ::testing::Test, public Game {
  protected:
    virtual int number() const = 0;

    void SetUp() override {
        platform::Diagnostics::reset();
        settle();
        tap(stage.root()->child("play_btn"));
        tap(stage.root()->child("next_btns"));
        const int n = number();
        const ClipRef button = stage.root()->child("L" + std::to_string(n));
        if (button->currentFrame() == 2) {  // locked until its video
            tap(button);
            tap(stage.root()->child("level_ad")->child("levelYes"));
            settle();
        }
        tap(button);
        run(68);  // the level object comes a frame after the game screen, its start page next
        ASSERT_NE(main->Obj[n], nullptr);
        tap(lc("play_btn"));
        settle();
        ASSERT_EQ(level().GAME_LEVEL->currentLabel(), "a1");
    }
    void TearDown() override {
        main.reset();
        EXPECT_EQ(platform::Diagnostics::count(), 0u) << platform::Diagnostics::last();
    }

    roomescape::LevelBase& level() { return *main->Obj[number()]; }
    ClipRef lc(const char* name) { return level().GAME_LEVEL->child(name); }
    void settle() { gametest::settle(stage); }
    void tap(const ClipRef& c) { tapMiddle(stage, c); }

    // Room n, walked to with the arrows from wherever the player stands.
    void walkTo(int n) {
        while (level().CFRAME < n) {
            tap(lc("RightBtn"));
            settle();
        }
        while (level().CFRAME > n) {
            tap(lc("LeftBtn"));
            settle();
        }
    }
    ClipRef spot(int n, int k) { return level().spotClip(n, k); }
    // The close-up sub-clip m<k>_1 of spot k of room n.
    ClipRef view(int n, int k) { return roomescape::LevelBase::subOf(spot(n, k), k); }
    // Whether spot k of room n opens at a tap.
    bool spotArmed(int n, int k) {
        return spot(n, k)->has(platform::EventType::Tap, &level(),
                               &roomescape::LevelBase::ZOOM_PRESS_FUN);
    }
    // Whether item id lies offered in `in`, ready to be picked up.
    bool offered(const ClipRef& in, int id) {
        const ClipRef item = in->child("obj" + std::to_string(id) + "_0");
        return item->visible() && item->handCursor();
    }
    // Opens spot k of room n and lets its close-up build itself.
    ClipRef open(int n, int k) {
        walkTo(n);
        tap(spot(n, k));
        settle();
        return view(n, k);
    }
    void down() {
        tap(lc("DownBtn"));
        settle();
    }

    // Puts item id in the inventory as a pick-up would have, without playing the level there.
    void give(int id) {
        auto& l = level();
        l.OBJECTTAKE_ARR[static_cast<std::size_t>(id)] = 1;
        if (!l.isHeld(id)) l.GAME_Arr.insert(l.GAME_Arr.begin(), id);
        l.OBJ_ARRANGE_FUN();
    }
    // Selects a held item by pressing its slot (scrolled into view first, if it must be).
    void select(int id) {
        ClipRef s = level().slot(id);
        ASSERT_TRUE(level().isHeld(id));
        while (s->stageBounds().top > 400) {
            tap(lc("PAN_MC")->child("Up_Arr"));
            settle();
        }
        while (s->stageBounds().top < 50) {
            tap(lc("PAN_MC")->child("Down_Arr"));
            settle();
        }
        if (!level().isSelected(id)) tap(s);
        settle();
    }
    // Picks up the item lying as obj<id>_0 in `view`.
    void pickUp(const ClipRef& view, int id) {
        tap(view->child("obj" + std::to_string(id) + "_0"));
        settle();
    }
    bool flag(int n) { return level().flag(n); }

    // A room as a new game shows it: how many spots it has, all armed, and its side arrows.
    struct RoomAtStart {
        int n, spots;
        bool left, right;
    };
    // Walks to the room and checks it: its spots armed, its arrows, and no Up or Down.
    void expectAtStart(const RoomAtStart& r) {
        walkTo(r.n);
        EXPECT_EQ(level().CFRAME, r.n);
        for (int k = 1; k <= r.spots; ++k) EXPECT_TRUE(spotArmed(r.n, k)) << "spot " << k;
        EXPECT_EQ(lc("LeftBtn")->visible(), r.left);
        EXPECT_EQ(lc("RightBtn")->visible(), r.right);
        EXPECT_FALSE(lc("UpBtn")->visible());
        EXPECT_FALSE(lc("DownBtn")->visible());
    }

    // Whether a button answers a tap: the hand cursor over it and a listener behind it.
    static bool armed(const ClipRef& c) {
        return c.isSet() && c->handCursor() && c->hasListeners(platform::EventType::Tap);
    }
    void taps(const ClipRef& c, int n) {
        for (int i = 0; i < n; ++i) {
            tap(c);
            settle();
        }
    }
    // Opens spot k of room n and taps its `clickmc` ("Look at the lock", "Look inside").
    ClipRef openSubView(int n, int k) {
        const ClipRef v = open(n, k);
        tap(v->child("clickmc"));
        settle();
        return v;
    }
    // Uses a held item on `target` of an open close-up.
    void use(const ClipRef& in, int id, const char* target = "hitMc") {
        select(id);
        tap(in->child(target));
    }
    bool busy() { return stage.inputLocked() || stage.scheduler().pendingDelays(); }
    // A press and a release on the middle of a clip, whatever covers it or the input lock says.
    void pokeAt(const ClipRef& c) {
        const platform::Rect b = c->stageBounds();
        const platform::Point p{(b.left + b.right) / 2, (b.top + b.bottom) / 2};
        stage.pointerDown(p);
        stage.pointerUp(p);
    }
    // Back opens the exit dialog, whose buttons answer whatever lock was on; No closes it and
    // gives the game back the lock it had.
    void backAndNo() {
        ASSERT_TRUE(app.sendKey(platform::Key::Back));
        tap(stage.root()->child("ext_level")->child("exNo"));
    }
    // The game saves as the app goes to the background, and comes back.
    void saveInTheBackground() {
        app.sendDeactivate();
        app.sendActivate();
    }
};

// L is the level's class, N its number.
template <class L, int N>
class LevelTest : public LevelSession {
  protected:
    int number() const override { return N; }
    L& level() { return static_cast<L&>(*main->Obj[N]); }
};

// The app started again on what an earlier run stored, and level N entered from the level select
// page (opened by its video first, as every run starts with it locked).
template <class L, int N>
class Rerun : public Game {
  public:
    explicit Rerun(const platform::MemoryStorage& saved) { storage.files = saved.files; }

    // Lets the level's start page show.
    void enterLevel() {
        gametest::settle(stage);
        tap(stage.root()->child("play_btn"));
        tap(stage.root()->child("next_btns"));
        const ClipRef button = stage.root()->child("L" + std::to_string(N));
        if (button->currentFrame() == 2) {  // locked until its video
            tap(button);
            tap(stage.root()->child("level_ad")->child("levelYes"));
            gametest::settle(stage);
        }
        tap(button);
        run(68);
        ASSERT_NE(main->Obj[N], nullptr);
    }
    // Presses Continue on the start page, and lets nothing more run.
    void continueLevel() {
        enterLevel();
        ASSERT_EQ(levelClip()->child("loadbtn")->currentFrame(), 1);  // Continue is offered
        tap(levelClip()->child("loadbtn"));
    }
    // A game continued once its exit door began to open goes straight to the completion page:
    // the level's record cleared, no end-of-level ad and nothing over the page, input free.
    void expectStraightOnTheCompletionPage() {
        EXPECT_EQ(levelClip()->currentLabel(), "FinalPage");
        EXPECT_EQ(level().LEVEL_SO->size(), 0u);
        EXPECT_FALSE(main->FinalAdShow);
        EXPECT_EQ(main->GAME_MC->child("nMc")->currentLabel(), "a1");
        EXPECT_FALSE(stage.inputLocked());
    }
    L& level() { return static_cast<L&>(*main->Obj[N]); }
    ClipRef levelClip() {
        return stage.root()->child("StartGameMc")->child("MainGameMc" + std::to_string(N));
    }
    void tap(const ClipRef& c) { tapMiddle(stage, c); }
    void settle() { gametest::settle(stage); }
};

}  // namespace gametest
