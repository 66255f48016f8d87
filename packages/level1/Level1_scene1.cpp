// Room 1 of level 1: the power socket, the button panel with its order puzzle, the puzzle box
// (whose rings are in Level1_rotation.cpp), the crate and the bag.

#include <string>

#include "packages/framework/bind.h"
#include "packages/level1/Level1.h"

namespace roomescape {

using platform::ClipRef;
using platform::Event;

// Spot 1, the power socket, takes the switch (item 19) and closes by itself, once; its card then
// shows the switch in and the lamp lit. Spot 4, the crate: the crowbar (item 7) prises its lid
// off; the battery and the crank (items 4 and 5) then lie by it in the room, and the close-up
// closes by itself, once.
const Level1::Rows Level1::room1 = {
    .spots = {{1, 2, &Level1::Z_2_CLIP1, &Level1::Z_2_CLIP1_FUN_1, &Level1::Z_2_CLIP1_FUN_2},
              {1, 3, &Level1::Z_3_CLIP1, &Level1::Z_3_CLIP1_FUN_1, &Level1::Z_3_CLIP1_FUN_2},
              {1, 5, &Level1::Z_5_CLIP1, &Level1::Z_5_CLIP1_FUN_1, &Level1::Z_5_CLIP1_FUN_2}},
    .uses = {{.name = "Z_1_CLIP1",
              .scene = 1,
              .spot = 1,
              .item = 19,
              .flag = 1,
              .autoClose = 7},
             {.name = "Z_4_CLIP1",
              .scene = 1,
              .spot = 4,
              .item = 7,
              .flag = 4,
              .autoClose = 5,
              .lying = {4, 5}}},
};

// Behind the button panel's cover, three buttons pressed in the order that room 4 shows
// (flag 29): red six times, green three times, blue four times.
const OrderPuzzle Level1::Z2_ORDER = {.name = "Z2_ORDER_ARR",
                                      .buttons = 3,
                                      .answer = {1, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3},
                                      .clue = 29,
                                      .solved = 2,
                                      .playOn = "a3",
                                      .tap = "Z2_ORDER_CLICK",
                                      .glowEnd = "checkfun1"};

// ---------------------------------------------------------------------------------------------
// Spot 2: the button panel. The order puzzle behind its cover gives the small key (item 1).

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
    showOrderPuzzle(Z2_ORDER, Z2_ORDER_PLAY, view);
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
