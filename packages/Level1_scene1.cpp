// Room 1 of level 1: the power socket, the button panel with its order puzzle, the puzzle box
// (whose rings are in Level1_rotation.cpp), the crate and the bag.

#include <string>

#include "packages/Level1.h"
#include "packages/MainClass.h"
#include "packages/framework/bind.h"
#include "platform/runtime/stage.h"

namespace roomescape {

using platform::ClipRef;
using platform::Event;

namespace {

constexpr int kOrderGlowMs = 300;
// The taps of the whole answer; a tap past them never matches.
constexpr int kOrderTaps = static_cast<int>(Level1::Z2_ORDER_ARR.size()) - 1;

ClipRef orderButton(const ClipRef& view, int k) {
    return view->child("c" + std::to_string(k));
}

}  // namespace

void Level1::ZOOM_SHOTS_FUN_1() {
    Z_1_FUN1();
    Z_2_FUN1();
    Z_3_FUN1();
    Z_4_FUN1();
    Z_5_FUN1();
}

void Level1::Z_1_FUN1() {
    bindSpot(Z_1_CLIP1, 1, 1, &Level1::Z_1_CLIP1_FUN_1, &Level1::Z_1_CLIP1_FUN_2);
}
void Level1::Z_2_FUN1() {
    bindSpot(Z_2_CLIP1, 1, 2, &Level1::Z_2_CLIP1_FUN_1, &Level1::Z_2_CLIP1_FUN_2);
}
void Level1::Z_3_FUN1() {
    bindSpot(Z_3_CLIP1, 1, 3, &Level1::Z_3_CLIP1_FUN_1, &Level1::Z_3_CLIP1_FUN_2);
}
void Level1::Z_4_FUN1() {
    bindSpot(Z_4_CLIP1, 1, 4, &Level1::Z_4_CLIP1_FUN_1, &Level1::Z_4_CLIP1_FUN_2);
}
void Level1::Z_5_FUN1() {
    bindSpot(Z_5_CLIP1, 1, 5, &Level1::Z_5_CLIP1_FUN_1, &Level1::Z_5_CLIP1_FUN_2);
}

// ---------------------------------------------------------------------------------------------
// Spot 1: the power socket takes the switch (item 19) and closes by itself, once.

void Level1::Z_1_CLIP1_FUN_1() {
    showSceneView(Z_1_CLIP1, 1);
}

void Level1::Z_1_CLIP1_FUN_2() {
    showCloseUp(Z_1_CLIP1, 1,
                {{"a1", &Level1::Z_1_CLIP1_SUB_FUN_1},
                 {"a2", &Level1::Z_1_CLIP1_SUB_FUN_2},
                 {"a3", &Level1::Z_1_CLIP1_SUB_FUN_3}});
}

void Level1::Z_1_CLIP1_SUB_FUN_1() {
    const ClipRef view = subOf(Z_1_CLIP1, 1);
    if (flag(1)) {
        view->gotoAndStop("a3");
        return;
    }
    view->gotoAndStop("a1");
    useTarget(view, 19);
}

void Level1::Z_1_CLIP1_SUB_FUN_2() {
    DisabledFunc();
    setFlag(1);
}

// Input stays locked from the use until the close. A close-up re-opened on a continued game
// with the close already done stays open until Down.
void Level1::Z_1_CLIP1_SUB_FUN_3() {
    const ClipRef view = subOf(Z_1_CLIP1, 1);
    view->gotoAndStop("a3");
    if (flag(7)) return;
    setFlag(7);
    autoCloseLater(view);
}

// ---------------------------------------------------------------------------------------------
// Spot 2: the button panel. Behind its cover, three buttons pressed in the order that room 4
// shows (flag 29) give the small key (item 1).

void Level1::Z_2_CLIP1_FUN_1() {
    if (flag(2)) {
        showSceneView(Z_2_CLIP1, 2, "a2", 1);
    } else {
        showSceneView(Z_2_CLIP1, 2, "a1");
    }
}

void Level1::Z_2_CLIP1_FUN_2() {
    showCloseUp(Z_2_CLIP1, 2,
                {{"a1", &Level1::Z_2_CLIP1_SUB_FUN_1},
                 {"a2", &Level1::Z_2_CLIP1_SUB_FUN_2},
                 {"a3", &Level1::Z_2_CLIP1_SUB_FUN_3},
                 {"a4", &Level1::Z_2_CLIP1_SUB_FUN_4}});
}

void Level1::Z_2_CLIP1_SUB_FUN_1() {
    const ClipRef view = subOf(Z_2_CLIP1, 2);
    if (flag(2)) {
        view->gotoAndStop("a4");
        return;
    }
    view->gotoAndStop("a1");
    arm(view->child("clickmc"), this, &Level1::Z_2_CLIP1_CLICK);
}

void Level1::Z_2_CLIP1_CLICK(Event& e) {
    openSubView(e, &Level1::Z_2_CLIP1_CLICK, false);
}

// Every entry of the buttons' state starts a new attempt.
void Level1::Z_2_CLIP1_SUB_FUN_2() {
    const ClipRef view = subOf(Z_2_CLIP1, 2);
    if (flag(2)) {
        view->gotoAndStop("a4");
        return;
    }
    view->gotoAndStop("a2");
    Z2_ORDER_COUNT = 0;
    Z2_CLICK_COUNT = 0;
    for (int k = 1; k <= 3; ++k) {
        const ClipRef button = orderButton(view, k);
        button->gotoAndStop(1);
        button->setProp("num", k);
        arm(button, this, &Level1::Z2_ORDER_CLICK);
    }
}

void Level1::Z_2_CLIP1_SUB_FUN_3() {
    DisabledFunc();
    DOWN_CLIP = {};
}

void Level1::Z_2_CLIP1_SUB_FUN_4() {
    const ClipRef view = subOf(Z_2_CLIP1, 2);
    EnabledFunc();
    view->gotoAndStop("a4");
    offer(view, 1);
}

// A tap counts as right only while the clue has been seen and it is the next press of the
// answer. One wrong tap puts the two counters apart for good: only a new entry of the buttons'
// state brings them together again.
void Level1::Z2_ORDER_CLICK(Event& e) {
    Z2_ORDER_CLIP = e.currentTarget;
    DisabledFunc();
    platform::Scheduler& time = app().stage().scheduler();
    time.after(
        kOrderGlowMs, [this] { checkfun1(); }, lifetime());
    Z2_ORDER_CLIP->setGlow(glow);
    ++Z2_CLICK_COUNT;
    if (Z2_CLICK_COUNT <= kOrderTaps &&
        Z2_ORDER_ARR[at(Z2_CLICK_COUNT)] == intProp(Z2_ORDER_CLIP, "num") && flag(29)) {
        ++Z2_ORDER_COUNT;
    }
    if (Z2_CLICK_COUNT != kOrderTaps || Z2_ORDER_COUNT != kOrderTaps) return;
    const ClipRef view = Z2_ORDER_CLIP->parent();
    for (int k = 1; k <= 3; ++k) disarm(orderButton(view, k), this, &Level1::Z2_ORDER_CLICK);
    setFlag(2);
    DisabledFunc();
    // Started after the glow's delay, so it ends after it: the unlock comes first, then "a3"
    // locks again until the drawer is out. A view closed meanwhile plays nothing.
    time.after(
        kOrderGlowMs,
        [view] {
            if (view.isSet()) view->gotoAndPlay("a3");
        },
        lifetime());
}

void Level1::checkfun1() {
    EnabledFunc();
    if (Z2_ORDER_CLIP.isSet()) Z2_ORDER_CLIP->clearFilters();
}

// ---------------------------------------------------------------------------------------------
// Spot 3: the puzzle box. Its lid holds the rotation puzzle; solved or skipped, the box gives
// the film roll (item 2).

void Level1::Z_3_CLIP1_FUN_1() {
    if (flag(3)) {
        showSceneView(Z_3_CLIP1, 3, "a2", 2);
    } else {
        showSceneView(Z_3_CLIP1, 3, "a1");
    }
}

void Level1::Z_3_CLIP1_FUN_2() {
    showCloseUp(Z_3_CLIP1, 3,
                {{"a1", &Level1::Z_3_CLIP1_SUB_FUN_1},
                 {"a2", &Level1::Z_3_CLIP1_SUB_FUN_2},
                 {"a3", &Level1::Z_3_CLIP1_SUB_FUN_3},
                 {"a4", &Level1::Z_3_CLIP1_SUB_FUN_4}});
}

void Level1::Z_3_CLIP1_SUB_FUN_1() {
    const ClipRef view = subOf(Z_3_CLIP1, 3);
    if (flag(3)) {
        view->gotoAndStop("a4");
        return;
    }
    view->gotoAndStop("a1");
    arm(view->child("clickmc"), this, &Level1::Z_3_CLIP1_CLICK);
}

void Level1::Z_3_CLIP1_CLICK(Event& e) {
    openSubView(e, &Level1::Z_3_CLIP1_CLICK, false);
}

void Level1::Z_3_CLIP1_SUB_FUN_2() {
    const ClipRef view = subOf(Z_3_CLIP1, 3);
    if (flag(3)) {
        view->gotoAndStop("a4");
        return;
    }
    view->gotoAndStop("a2");
    fun1();
}

void Level1::Z_3_CLIP1_SUB_FUN_3() {
    DisabledFunc();
    DOWN_CLIP = {};
}

void Level1::Z_3_CLIP1_SUB_FUN_4() {
    const ClipRef view = subOf(Z_3_CLIP1, 3);
    view->gotoAndStop("a4");
    EnabledFunc();
    offer(view, 2);
}

// ---------------------------------------------------------------------------------------------
// Spot 4: the crate. The crowbar (item 7) prises its lid off; the battery and the crank
// (items 4 and 5) then lie by it in the room, and the close-up closes by itself, once.

void Level1::Z_4_CLIP1_FUN_1() {
    if (!flag(4)) {
        showSceneView(Z_4_CLIP1, 4, "a1");
        return;
    }
    showSceneView(Z_4_CLIP1, 4, "a2");
    SINGLE_OBJECT_PROC_FUN(Z_4_CLIP1->child("m4_2"), {4, 5});
}

void Level1::Z_4_CLIP1_FUN_2() {
    showCloseUp(Z_4_CLIP1, 4,
                {{"a1", &Level1::Z_4_CLIP1_SUB_FUN_1},
                 {"a2", &Level1::Z_4_CLIP1_SUB_FUN_2},
                 {"a3", &Level1::Z_4_CLIP1_SUB_FUN_3}});
}

void Level1::Z_4_CLIP1_SUB_FUN_1() {
    const ClipRef view = subOf(Z_4_CLIP1, 4);
    if (flag(4)) {
        view->gotoAndStop("a3");
        return;
    }
    view->gotoAndStop("a1");
    useTarget(view, 7);
}

void Level1::Z_4_CLIP1_SUB_FUN_2() {
    DisabledFunc();
    setFlag(4);
}

// The close runs the room's entry again, which lays the two items out in the room view.
void Level1::Z_4_CLIP1_SUB_FUN_3() {
    const ClipRef view = subOf(Z_4_CLIP1, 4);
    view->gotoAndStop("a3");
    if (flag(5)) return;
    setFlag(5);
    autoCloseLater(view);
}

// ---------------------------------------------------------------------------------------------
// Spot 5: the bag. A closer look shows the zip's slider, which takes the zip pull (item 18);
// the open bag gives the wood block (item 3). The closer look stays open after the use: Down
// goes back to the bag, and only a second Down leaves the close-up.

void Level1::Z_5_CLIP1_FUN_1() {
    if (flag(6)) {
        showSceneView(Z_5_CLIP1, 5, "a2", 3);
    } else {
        showSceneView(Z_5_CLIP1, 5, "a1");
    }
}

void Level1::Z_5_CLIP1_FUN_2() {
    showCloseUp(Z_5_CLIP1, 5,
                {{"a1", &Level1::Z_5_CLIP1_SUB_FUN_1},
                 {"a2", &Level1::Z_5_CLIP1_SUB_FUN_2},
                 {"a3", &Level1::Z_5_CLIP1_SUB_FUN_3},
                 {"a4", &Level1::Z_5_CLIP1_SUB_FUN_4}});
}

// The bag itself only shows the wood block; it is taken from the closer look.
void Level1::Z_5_CLIP1_SUB_FUN_1() {
    const ClipRef view = subOf(Z_5_CLIP1, 5);
    view->gotoAndStop("a1");
    const ClipRef zip = view->child("zip");
    if (flag(6)) {
        zip->gotoAndStop("a2");
        if (taken(3)) zip->child("obj3_0")->setVisible(false);
    } else {
        zip->gotoAndStop("a1");
    }
    DOWN_CLIP = {};
    arm(view->child("clickmc"), this, &Level1::Z_5_CLIP1_CLICK);
}

void Level1::Z_5_CLIP1_CLICK(Event& e) {
    const ClipRef click = e.currentTarget;
    disarm(click, this, &Level1::Z_5_CLIP1_CLICK);
    DOWN_CLIP = click->parent();
    DOWN_CLIP->gotoAndPlay("a2");
}

void Level1::Z_5_CLIP1_SUB_FUN_2() {
    const ClipRef view = subOf(Z_5_CLIP1, 5);
    if (flag(6)) {
        view->gotoAndStop("a4");
        return;
    }
    view->gotoAndStop("a2");
    useTarget(view, 18);
}

void Level1::Z_5_CLIP1_SUB_FUN_3() {
    DisabledFunc();
    setFlag(6);
}

void Level1::Z_5_CLIP1_SUB_FUN_4() {
    const ClipRef view = subOf(Z_5_CLIP1, 5);
    EnabledFunc();
    view->gotoAndStop("a4");
    offer(view, 3);
}

}  // namespace roomescape
