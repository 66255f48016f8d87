// Room 3 of level 5: the drawer, the projector, the code screen, the fuse box and the cabinet
// with the two wheels (Level5_wheels.cpp).

#include <string>

#include "packages/framework/bind.h"
#include "packages/level5/Level5.h"

namespace roomescape {

using platform::ClipRef;
using platform::Event;

// Spot 1, the drawer: the knob (item 6) opens it on the red card and the bulb (items 7 and 8).
// Spot 3, the code screen: the battery (item 14) lights it, and it shows the code of room 1's
// red box (lock A); the spot stays open until that lock is. Spot 4, the fuse box: the fuse
// (item 4) lets its door open on the crank (item 9).
const Level5::Rows Level5::room3 = {
    .spots = {{3, 2, &Level5::Z_2_CLIP3, &Level5::Z_2_CLIP3_FUN_1, &Level5::Z_2_CLIP3_FUN_2},
              {3, 5, &Level5::Z_5_CLIP3, &Level5::Z_5_CLIP3_FUN_1, &Level5::Z_5_CLIP3_FUN_2}},
    .uses = {{.name = "Z_1_CLIP3",
              .scene = 3,
              .spot = 1,
              .item = 6,
              .flag = 23,
              .reward = {7, 8},
              .done = DoneView::OwnFrame,
              .handler = "HITFUN13"},
             {.name = "Z_3_CLIP3",
              .scene = 3,
              .spot = 3,
              .item = 14,
              .flag = 4,
              .done = DoneView::OwnFrame,
              .handler = "HITFUN33"},
             {.name = "Z_4_CLIP3",
              .scene = 3,
              .spot = 4,
              .item = 4,
              .flag = 5,
              .reward = 9,
              .done = DoneView::OwnFrame,
              .handler = "HITFUN43"}},
};

// ---------------------------------------------------------------------------------------------
// Spot 2: the projector. The film (item 16) goes in, a tap switches it on, and the wall shows
// the code of room 1's blue box (lock B). The spot stays open until that lock is.

void Level5::Z_2_CLIP3_FUN_1() {
    Z_2_CLIP3->gotoAndStop(flag(11) ? "a3" : "a1");
}

void Level5::Z_2_CLIP3_FUN_2() {
    showCloseUp(Z_2_CLIP3, 2,
                {{"a1", &Level5::Z_2_CLIP3_SUB_FUN_1},
                 {"a2", &Level5::Z_2_CLIP3_SUB_FUN_2},
                 {"a3", &Level5::Z_2_CLIP3_SUB_FUN_3},
                 {"a4", &Level5::Z_2_CLIP3_SUB_FUN_4},
                 {"a5", &Level5::Z_2_CLIP3_SUB_FUN_5}});
}

void Level5::Z_2_CLIP3_SUB_FUN_1() {
    const ClipRef view = subOf(Z_2_CLIP3, 2);
    if (flag(11)) {
        view->gotoAndStop("a3");
        return;
    }
    view->gotoAndStop("a1");
    arm(view->child("hitMc"), this, &Level5::HITFUN23);
}

void Level5::HITFUN23(Event& e) {
    if (!accepts(16, 11)) return;
    disarm(e.currentTarget, this, &Level5::HITFUN23);
    setFlag(11);
    OBJECT_SPLICE_FUN(16);
    subOf(Z_2_CLIP3, 2)->gotoAndPlay("a2");
}

void Level5::Z_2_CLIP3_SUB_FUN_2() {
    DisabledFunc();
}

void Level5::Z_2_CLIP3_SUB_FUN_3() {
    const ClipRef view = subOf(Z_2_CLIP3, 2);
    EnabledFunc();
    if (flag(12)) {
        view->gotoAndStop("a5");
        return;
    }
    view->gotoAndStop("a3");
    arm(view->child("clickmc"), this, &Level5::Z_2_CLIP3_CLICK);
}

void Level5::Z_2_CLIP3_CLICK(Event& e) {
    setFlag(12);
    disarm(e.currentTarget, this, &Level5::Z_2_CLIP3_CLICK);
    subOf(Z_2_CLIP3, 2)->gotoAndPlay("a4");
}

void Level5::Z_2_CLIP3_SUB_FUN_4() {
    DisabledFunc();
}

void Level5::Z_2_CLIP3_SUB_FUN_5() {
    EnabledFunc();
    subOf(Z_2_CLIP3, 2)->gotoAndStop("a5");
}

// ---------------------------------------------------------------------------------------------
// Spot 5: the cabinet. A look at its front shows a socket; the wheel (item 20) goes in, and
// two wheels, each turned once, open it on the tin box (item 10).

void Level5::Z_5_CLIP3_FUN_1() {
    if (!flag(20)) {
        Z_5_CLIP3->gotoAndStop("a1");
        return;
    }
    Z_5_CLIP3->gotoAndStop("a3");
    hideTakenMirrors(Z_5_CLIP3, 10);
}

void Level5::Z_5_CLIP3_FUN_2() {
    showCloseUp(Z_5_CLIP3, 5,
                {{"a1", &Level5::Z_5_CLIP3_SUB_FUN_1},
                 {"a2", &Level5::Z_5_CLIP3_SUB_FUN_2},
                 {"a3", &Level5::Z_5_CLIP3_SUB_FUN_3},
                 {"a4", &Level5::Z_5_CLIP3_SUB_FUN_4},
                 {"a5", &Level5::Z_5_CLIP3_SUB_FUN_5}});
}

void Level5::Z_5_CLIP3_SUB_FUN_1() {
    const ClipRef view = subOf(Z_5_CLIP3, 5);
    if (flag(19)) {
        view->gotoAndStop("a2");
        return;
    }
    view->gotoAndStop("a1");
    arm(view->child("clickmc"), this, &Level5::Z_5_CLIP3_CLICK);
}

void Level5::Z_5_CLIP3_CLICK(Event& e) {
    openSubView5(e, &Level5::Z_5_CLIP3_CLICK);
}

void Level5::Z_5_CLIP3_SUB_FUN_2() {
    const ClipRef view = subOf(Z_5_CLIP3, 5);
    if (flag(19)) {
        view->gotoAndStop("a3");
        return;
    }
    view->gotoAndStop("a2");
    arm(view->child("hitMc"), this, &Level5::HITFUN53);
}

void Level5::HITFUN53(Event& e) {
    if (!accepts(20, 19)) return;
    disarm(e.currentTarget, this, &Level5::HITFUN53);
    setFlag(19);
    OBJECT_SPLICE_FUN(20);
    subOf(Z_5_CLIP3, 5)->gotoAndStop("a3");
}

// Every arrival at the wheels sets them back to their start angles.
void Level5::Z_5_CLIP3_SUB_FUN_3() {
    const ClipRef view = subOf(Z_5_CLIP3, 5);
    if (flag(20)) {
        view->gotoAndStop("a5");
        return;
    }
    view->gotoAndStop("a3");
    turning = 0;
    for (int w = 1; w <= 2; ++w) {
        const ClipRef wheel = view->child("r" + std::to_string(w));
        wheel->setRotation(cliparr[at(w)]);
        arm(wheel, this, &Level5::on_rit);
    }
}

void Level5::Z_5_CLIP3_SUB_FUN_4() {
    DOWN_CLIP = {};
    DOWN_PRESS = false;
    DisabledFunc();
}

void Level5::Z_5_CLIP3_SUB_FUN_5() {
    const ClipRef view = subOf(Z_5_CLIP3, 5);
    EnabledFunc();
    view->gotoAndStop("a5");
    offer(view, 10);
}

}  // namespace roomescape
