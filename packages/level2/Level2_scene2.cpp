// Room 2 of level 2: the winch, the desk drawer, the gem pedestal, the button panel and the
// sofa, with the clay pot on the floor. It gives out the knife, the gear, the battery and the
// oil can.

#include "packages/framework/bind.h"
#include "packages/level2/Level2.h"

namespace roomescape {

using platform::ClipRef;
using platform::Event;

// Spot 1, the winch: the crank (item 4) winds up its bucket on the oil can (item 15). Spot 2,
// the desk drawer: a tap pulls it open on the battery (item 8). Spot 5, the sofa: a tap lifts a
// cushion off the knife (item 6).
const Level2::Rows Level2::room2 = {
    .spots = {{2, 3, &Level2::Z_3_CLIP2, &Level2::Z_3_CLIP2_FUN_1, &Level2::Z_3_CLIP2_FUN_2},
              {2, 4, &Level2::Z_4_CLIP2, &Level2::Z_4_CLIP2_FUN_1, &Level2::Z_4_CLIP2_FUN_2}},
    .uses = {{.name = "Z_1_CLIP2",
              .scene = 2,
              .spot = 1,
              .item = 4,
              .flag = 26,
              .reward = 15,
              .done = DoneView::OwnFrame,
              .handler = "HITFUN12"},
             {.name = "Z_2_CLIP2",
              .scene = 2,
              .spot = 2,
              .item = 0,
              .flag = 1,
              .reward = 8,
              .done = DoneView::OwnFrame,
              .handler = "Z_2_CLIP2_CLICK"},
             {.name = "Z_5_CLIP2",
              .scene = 2,
              .spot = 5,
              .item = 0,
              .flag = 15,
              .reward = 6,
              .done = DoneView::OwnFrame,
              .handler = "Z_5_CLIP2_CLICK"}},
};

// The pedestal's three sockets take the red, green and blue gems (items 12, 16, 20) in any
// order; with all three in, its plate shows the code of lock A (flag 41).
const MultiTarget Level2::sockets = {.name = "HITFUN32",
                                     .sockets = {{12, 38, "s1"}, {16, 39, "s2"}, {20, 40, "s3"}},
                                     .done = 41,
                                     .playOn = "a2"};

// Behind the button panel's fuse box, twelve buttons; the picture in room 4's frame (flag 9)
// shows the four to press, in order. Every fourth tap ends a series.
const OrderPuzzle Level2::Z4_ORDER = {.name = "Z4_ORDER_ARR",
                                      .buttons = 12,
                                      .answer = {1, 2, 3, 4},
                                      .clue = 9,
                                      .solved = 29,
                                      .playOn = "a5",
                                      .glowMs = 300,
                                      .resetAfterSeries = true,
                                      .tap = "Z4_ORDER_CLICK",
                                      .glowEnd = "checkFun"};

// ---------------------------------------------------------------------------------------------
// Spot 3: the gem pedestal. It stays open after the three gems, showing its code, until lock A
// has opened.

void Level2::Z_3_CLIP2_FUN_1() {
    if (flag(41)) {
        Z_3_CLIP2->gotoAndStop("a3");
        return;
    }
    Z_3_CLIP2->gotoAndStop("a1");
    showMarkers(*this, sockets, Z_3_CLIP2);
}

void Level2::Z_3_CLIP2_FUN_2() {
    showCloseUp(Z_3_CLIP2, 3,
                {{"a1", &Level2::Z_3_CLIP2_SUB_FUN_1},
                 {"a2", &Level2::Z_3_CLIP2_SUB_FUN_2},
                 {"a3", &Level2::Z_3_CLIP2_SUB_FUN_3}});
}

void Level2::Z_3_CLIP2_SUB_FUN_1() {
    const ClipRef view = subOf(Z_3_CLIP2, 3);
    if (flag(41)) {
        view->gotoAndStop("a3");
        return;
    }
    view->gotoAndStop("a1");
    showMarkers(*this, sockets, view);
    view->child("hitMc")->gotoAndStop(1);
    armMultiTarget(*this, sockets, view);
}

void Level2::Z_3_CLIP2_SUB_FUN_2() {
    DisabledFunc();
}

void Level2::Z_3_CLIP2_SUB_FUN_3() {
    EnabledFunc();
    subOf(Z_3_CLIP2, 3)->gotoAndStop("a3");
}

// ---------------------------------------------------------------------------------------------
// Spot 4: the button panel. Its cover opens on a fuse box that wants the fuse (item 13); with
// the fuse in, the panel lights and every opening goes straight to its buttons, each time with
// a fresh series. The buttons in the right order give the gear (item 7).

void Level2::Z_4_CLIP2_FUN_1() {
    if (flag(29)) {
        Z_4_CLIP2->gotoAndStop("a3");
        hideTakenMirrors(Z_4_CLIP2, 7);
        return;
    }
    Z_4_CLIP2->gotoAndStop("a1");
}

void Level2::Z_4_CLIP2_FUN_2() {
    showCloseUp(Z_4_CLIP2, 4,
                {{"a1", &Level2::Z_4_CLIP2_SUB_FUN_1},
                 {"a2", &Level2::Z_4_CLIP2_SUB_FUN_2},
                 {"a3", &Level2::Z_4_CLIP2_SUB_FUN_3},
                 {"a4", &Level2::Z_4_CLIP2_SUB_FUN_4},
                 {"a5", &Level2::Z_4_CLIP2_SUB_FUN_5},
                 {"a6", &Level2::Z_4_CLIP2_SUB_FUN_6}});
}

void Level2::Z_4_CLIP2_SUB_FUN_1() {
    const ClipRef view = subOf(Z_4_CLIP2, 4);
    if (flag(28)) {
        view->gotoAndStop("a4");
        return;
    }
    view->gotoAndStop("a1");
    arm(view->child("clickmc"), this, &Level2::Z_4_CLIP2_CLICK);
}

void Level2::Z_4_CLIP2_CLICK(Event& e) {
    openSubView(e, &Level2::Z_4_CLIP2_CLICK, false);
}

void Level2::Z_4_CLIP2_SUB_FUN_2() {
    const ClipRef view = subOf(Z_4_CLIP2, 4);
    if (flag(28)) {
        view->gotoAndStop("a4");
        return;
    }
    view->gotoAndStop("a2");
    arm(view->child("hitMc"), this, &Level2::HITFUN42);
}

// A used item's parked slot may still show frame 2: only a held fuse counts.
void Level2::HITFUN42(Event& e) {
    if (flag(28) || !isSelected(13) || !isHeld(13)) return;
    const ClipRef button = e.currentTarget;
    disarm(button, this, &Level2::HITFUN42);
    setFlag(28);
    OBJECT_SPLICE_FUN(13);
    button->parent()->gotoAndPlay("a3");
}

void Level2::Z_4_CLIP2_SUB_FUN_3() {
    DisabledFunc();
}

void Level2::Z_4_CLIP2_SUB_FUN_4() {
    const ClipRef view = subOf(Z_4_CLIP2, 4);
    EnabledFunc();
    if (flag(29)) {
        view->gotoAndStop("a6");
        return;
    }
    view->gotoAndStop("a4");
    showOrderPuzzle(Z4_ORDER, Z4_ORDER_PLAY, view);
}

void Level2::Z_4_CLIP2_SUB_FUN_5() {
    DisabledFunc();
    DOWN_CLIP = {};
}

void Level2::Z_4_CLIP2_SUB_FUN_6() {
    const ClipRef view = subOf(Z_4_CLIP2, 4);
    EnabledFunc();
    view->gotoAndStop("a6");
    offer(view, 7);
}

}  // namespace roomescape
