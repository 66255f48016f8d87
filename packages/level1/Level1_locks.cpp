// Room 2's wheel drawer, the one lock of level 1 that is not a dial lock: three wheels stepped
// up and down. It opens only when it shows its code and the note has been read, so a lucky
// guess opens nothing. Wheel positions live only as long as the lock's view: they are never
// saved.

#include <string>

#include "packages/framework/bind.h"
#include "packages/level1/Level1.h"

namespace roomescape {

using platform::ClipRef;
using platform::Event;

namespace {

// The pause between the solving tap and the drawer opening; input stays locked through it.
constexpr int kSolveDelayMs = 300;
constexpr int kWheels = 3;

ClipRef numbered(const ClipRef& view, const char* name, int i) {
    return view->child(name + std::to_string(i));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Room 2 spot 4: the wheel drawer. Three wheels, each with an up button d<i> and a down button
// c<i>, show 6 7 8 once the note's window has been read (flag 41); the drawer gives the fuse
// (item 10) and takes the note, whose code is no longer needed.

void Level1::Z_4_CLIP2_FUN_1() {
    if (flag(11)) {
        showSceneView(Z_4_CLIP2, 4, "a2", 10);
    } else {
        showSceneView(Z_4_CLIP2, 4, "a1");
    }
}

void Level1::Z_4_CLIP2_FUN_2() {
    showCloseUp(Z_4_CLIP2, 4,
                {{"a1", &Level1::Z_4_CLIP2_SUB_FUN_1},
                 {"a2", &Level1::Z_4_CLIP2_SUB_FUN_2},
                 {"a3", &Level1::Z_4_CLIP2_SUB_FUN_3},
                 {"a4", &Level1::Z_4_CLIP2_SUB_FUN_4}});
}

void Level1::Z_4_CLIP2_SUB_FUN_1() {
    const ClipRef view = subOf(Z_4_CLIP2, 4);
    if (flag(11)) {
        view->gotoAndStop("a4");
        return;
    }
    view->gotoAndStop("a1");
    arm(view->child("clickmc"), this, &Level1::Z_4_CLIP2_CLICK);
}

void Level1::Z_4_CLIP2_CLICK(Event& e) {
    openSubView(e, &Level1::Z_4_CLIP2_CLICK, false);
}

// The wheels are left where they stand: only the art puts them back to 1, when it creates
// them afresh.
void Level1::Z_4_CLIP2_SUB_FUN_2() {
    const ClipRef view = subOf(Z_4_CLIP2, 4);
    if (flag(11)) {
        view->gotoAndStop("a4");
        return;
    }
    view->gotoAndStop("a2");
    for (int i = 1; i <= kWheels; ++i) {
        const ClipRef up = numbered(view, "d", i);
        const ClipRef down = numbered(view, "c", i);
        up->setProp("num", i);
        down->setProp("num", i);
        up->gotoAndStop(1);
        down->gotoAndStop(1);
        arm(up, this, &Level1::FunCall);
        arm(down, this, &Level1::FunCall1);
    }
}

// A wheel stops at its ends: it never wraps.
void Level1::FunCall(Event& e) {
    const ClipRef button = e.currentTarget;
    numbered(button->parent(), "m", intProp(button, "num"))->nextFrame();
    NUM_CHANGE_FUN_4();
}

void Level1::FunCall1(Event& e) {
    const ClipRef button = e.currentTarget;
    numbered(button->parent(), "m", intProp(button, "num"))->prevFrame();
    NUM_CHANGE_FUN_4();
}

// The note leaves with the solving tap, before the drawer opens.
void Level1::NUM_CHANGE_FUN_4() {
    const ClipRef view = subOf(Z_4_CLIP2, 4);
    for (int i = 1; i <= kWheels; ++i) {
        if (numbered(view, "m", i)->currentFrame() != Z4_FIN_ARR[at(i)]) return;
    }
    if (!flag(41)) return;
    for (int i = 1; i <= kWheels; ++i) {
        disarm(numbered(view, "d", i), this, &Level1::FunCall);
        disarm(numbered(view, "c", i), this, &Level1::FunCall1);
    }
    DisabledFunc();
    OBJECT_SPLICE_FUN(15);
    playOnLater(kSolveDelayMs, view, "a3", false);
}

void Level1::Z_4_CLIP2_SUB_FUN_3() {
    setFlag(11);
    DisabledFunc();
    DOWN_CLIP = {};
}

void Level1::Z_4_CLIP2_SUB_FUN_4() {
    const ClipRef view = subOf(Z_4_CLIP2, 4);
    view->gotoAndStop("a4");
    EnabledFunc();
    offer(view, 10);
}

}  // namespace roomescape
