#pragma once
// A level on the game's own art, entered from the level select page (a locked level opened by
// its video first) and started with New: what a level's close-up and puzzle tests start from.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "packages/framework/LevelBase.h"
#include "tests/game/game_fixture.h"

namespace gametest {

using platform::ClipRef;

// L is the level's class, N its number.
template <class L, int N>
class LevelTest : public ::testing::Test, public Game {
  protected:
    void SetUp() override {
        platform::Diagnostics::reset();
        settle();
        tap(stage.root()->child("play_btn"));
        tap(stage.root()->child("next_btns"));
        const ClipRef button = stage.root()->child("L" + std::to_string(N));
        if (button->currentFrame() == 2) {  // locked until its video
            tap(button);
            tap(stage.root()->child("level_ad")->child("levelYes"));
            settle();
        }
        tap(button);
        run(68);  // the level object comes a frame after the game screen, its start page next
        ASSERT_NE(main->Obj[N], nullptr);
        tap(lc("play_btn"));
        settle();
        ASSERT_EQ(level().GAME_LEVEL->currentLabel(), "a1");
    }
    void TearDown() override {
        main.reset();
        EXPECT_EQ(platform::Diagnostics::count(), 0u) << platform::Diagnostics::last();
    }

    L& level() { return static_cast<L&>(*main->Obj[N]); }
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
        return spot(n, k)->has(platform::EventType::Tap,
                               static_cast<roomescape::LevelBase*>(&level()),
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
};

}  // namespace gametest
