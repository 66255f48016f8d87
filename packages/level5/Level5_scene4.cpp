// Room 4 of level 5: the vent, the dark shelf, the safe with its rusted handle, and the
// machine that takes a coin. The safe is the first of the two uses of the oil can (item 21).

#include "packages/framework/bind.h"
#include "packages/level5/Level5.h"

namespace roomescape {

using platform::ClipRef;
using platform::Event;

// Spot 1, the vent: the screwdriver (item 2) takes its cover off on the handle (item 11).
// Spot 2, the dark shelf: the bulb (item 8) lights its lamp on the blue card (item 12).
const Level5::Rows Level5::room4 = {
    .spots = {{4, 3, &Level5::Z_3_CLIP4, &Level5::Z_3_CLIP4_FUN_1, &Level5::Z_3_CLIP4_FUN_2},
              {4, 4, &Level5::Z_4_CLIP4, &Level5::Z_4_CLIP4_FUN_1, &Level5::Z_4_CLIP4_FUN_2}},
    .uses = {{.name = "Z_1_CLIP4",
              .scene = 4,
              .spot = 1,
              .item = 2,
              .flag = 24,
              .reward = 11,
              .done = DoneView::OwnFrame,
              .handler = "HITFUN14"},
             {.name = "Z_2_CLIP4",
              .scene = 4,
              .spot = 2,
              .item = 8,
              .flag = 18,
              .reward = 12,
              .done = DoneView::OwnFrame,
              .handler = "HITFUN24"}},
};

// ---------------------------------------------------------------------------------------------
// The oil can, item 21, has two uses, here and in the clockwork's window (window 4), in either
// order. While a use plays, its slot is hidden but the can stays held, in its place and
// selected. The end of the first use shows the slot again; the end of the second removes the
// can. An end reached again later asks for a removal that changes nothing.

void Level5::item21Returns(int latch) {
    if (flag(8) && flag(28) && !flag(latch)) {
        setFlag(latch);
        OBJECT_SPLICE_FUN(21);
    } else {
        slot(21)->setVisible(true);
    }
}

// ---------------------------------------------------------------------------------------------
// Spot 3: the safe. Its handle is rusted fast: the oil can frees it; then the key card (item
// 18) opens it on the crowbar (item 13).

void Level5::Z_3_CLIP4_FUN_1() {
    if (flag(10)) {
        Z_3_CLIP4->gotoAndStop("a3");
        hideTakenMirrors(Z_3_CLIP4, 13);
    } else {
        Z_3_CLIP4->gotoAndStop(flag(8) ? "a4" : "a1");
    }
}

void Level5::Z_3_CLIP4_FUN_2() {
    showCloseUp(Z_3_CLIP4, 3,
                {{"a1", &Level5::Z_3_CLIP4_SUB_FUN_1},
                 {"a2", &Level5::Z_3_CLIP4_SUB_FUN_2},
                 {"a3", &Level5::Z_3_CLIP4_SUB_FUN_3},
                 {"a4", &Level5::Z_3_CLIP4_SUB_FUN_4},
                 {"a5", &Level5::Z_3_CLIP4_SUB_FUN_5}});
}

void Level5::Z_3_CLIP4_SUB_FUN_1() {
    const ClipRef view = subOf(Z_3_CLIP4, 3);
    if (flag(8)) {
        view->gotoAndStop("a3");
        return;
    }
    view->gotoAndStop("a1");
    arm(view->child("hitMc"), this, &Level5::HITFUN34);
}

void Level5::HITFUN34(Event& e) {
    if (!accepts(21, 8)) return;
    disarm(e.currentTarget, this, &Level5::HITFUN34);
    setFlag(8);
    slot(21)->setVisible(false);
    subOf(Z_3_CLIP4, 3)->gotoAndPlay("a2");
}

void Level5::Z_3_CLIP4_SUB_FUN_2() {
    DisabledFunc();
}

void Level5::Z_3_CLIP4_SUB_FUN_3() {
    const ClipRef view = subOf(Z_3_CLIP4, 3);
    item21Returns(29);
    EnabledFunc();
    if (flag(10)) {
        view->gotoAndStop("a5");
        return;
    }
    view->gotoAndStop("a3");
    arm(view->child("hitMc"), this, &Level5::HITFUN34_2);
}

void Level5::HITFUN34_2(Event& e) {
    if (!accepts(18, 10)) return;
    disarm(e.currentTarget, this, &Level5::HITFUN34_2);
    setFlag(10);
    OBJECT_SPLICE_FUN(18);
    subOf(Z_3_CLIP4, 3)->gotoAndPlay("a4");
}

void Level5::Z_3_CLIP4_SUB_FUN_4() {
    DisabledFunc();
}

void Level5::Z_3_CLIP4_SUB_FUN_5() {
    const ClipRef view = subOf(Z_3_CLIP4, 3);
    EnabledFunc();
    view->gotoAndStop("a5");
    offer(view, 13);
}

// ---------------------------------------------------------------------------------------------
// Spot 4: the machine. A look at its front shows the coin slot; the coin (item 17) drops in
// and the battery (item 14) comes out. Down from the slot goes back to the machine.

void Level5::Z_4_CLIP4_FUN_1() {
    if (!flag(33)) {
        Z_4_CLIP4->gotoAndStop("a1");
        return;
    }
    Z_4_CLIP4->gotoAndStop("a3");
    hideTakenMirrors(Z_4_CLIP4, 14);
}

void Level5::Z_4_CLIP4_FUN_2() {
    showCloseUp(Z_4_CLIP4, 4,
                {{"a1", &Level5::Z_4_CLIP4_SUB_FUN_1},
                 {"a2", &Level5::Z_4_CLIP4_SUB_FUN_2},
                 {"a3", &Level5::Z_4_CLIP4_SUB_FUN_3},
                 {"a4", &Level5::Z_4_CLIP4_SUB_FUN_4}});
}

void Level5::Z_4_CLIP4_SUB_FUN_1() {
    const ClipRef view = subOf(Z_4_CLIP4, 4);
    if (flag(33)) {
        view->gotoAndStop("a2");
        return;
    }
    view->gotoAndStop("a1");
    arm(view->child("clickmc"), this, &Level5::Z_4_CLIP4_CLICK);
}

void Level5::Z_4_CLIP4_CLICK(Event& e) {
    openSubView5(e, &Level5::Z_4_CLIP4_CLICK);
}

void Level5::Z_4_CLIP4_SUB_FUN_2() {
    const ClipRef view = subOf(Z_4_CLIP4, 4);
    if (flag(33)) {
        view->gotoAndStop("a4");
        return;
    }
    view->gotoAndStop("a2");
    arm(view->child("hitMc"), this, &Level5::HITFUN44);
}

void Level5::HITFUN44(Event& e) {
    if (!accepts(17, 33)) return;
    disarm(e.currentTarget, this, &Level5::HITFUN44);
    setFlag(33);
    OBJECT_SPLICE_FUN(17);
    subOf(Z_4_CLIP4, 4)->gotoAndPlay("a3");
}

void Level5::Z_4_CLIP4_SUB_FUN_3() {
    DOWN_CLIP = {};
    DOWN_PRESS = false;
    DisabledFunc();
}

void Level5::Z_4_CLIP4_SUB_FUN_4() {
    const ClipRef view = subOf(Z_4_CLIP4, 4);
    EnabledFunc();
    view->gotoAndStop("a4");
    offer(view, 14);
}

}  // namespace roomescape
