// Room 2 of level 5: the letter box, the toolbox with its tray, the exit door, the picture
// frame with its swap puzzle (Level5_swap.cpp) and the flower pot.

#include "packages/framework/bind.h"
#include "packages/level5/Level5.h"

namespace roomescape {

using platform::ClipRef;
using platform::Event;

// Spot 5, the flower pot: the trowel (item 13) digs up the red card box's key (item 6).
const Level5::Rows Level5::room2 = {
    .spots = {{2, 1, &Level5::Z_1_CLIP2, &Level5::Z_1_CLIP2_FUN_1, &Level5::Z_1_CLIP2_FUN_2},
              {2, 2, &Level5::Z_2_CLIP2, &Level5::Z_2_CLIP2_FUN_1, &Level5::Z_2_CLIP2_FUN_2},
              {2, 3, &Level5::Z_3_CLIP2, &Level5::Z_3_CLIP2_FUN_1, &Level5::Z_3_CLIP2_FUN_2},
              {2, 4, &Level5::Z_4_CLIP2, &Level5::Z_4_CLIP2_FUN_1, &Level5::Z_4_CLIP2_FUN_2}},
    .uses = {{.name = "Z_5_CLIP2",
              .scene = 2,
              .spot = 5,
              .item = 13,
              .flag = 3,
              .reward = 6,
              .done = DoneView::OwnFrame,
              .handler = "HITFUN52"}},
};

// The exit door: the tap after the crank (flag 36) closes the close-up by itself and sets
// flag 37, which sets the door going; flag 38 once it has begun to open.
const ExitDoor Level5::door = {.opens = 37, .opened = 38};

// ---------------------------------------------------------------------------------------------
// Spot 1: the letter box. A tap opens its flap on the coin (item 17).

void Level5::Z_1_CLIP2_FUN_1() {
    if (!flag(17)) {
        Z_1_CLIP2->gotoAndStop("a1");
        return;
    }
    Z_1_CLIP2->gotoAndStop("a3");
    hideTakenMirrors(Z_1_CLIP2, 17);
}

void Level5::Z_1_CLIP2_FUN_2() {
    showCloseUp(Z_1_CLIP2, 1,
                {{"a1", &Level5::Z_1_CLIP2_SUB_FUN_1},
                 {"a2", &Level5::Z_1_CLIP2_SUB_FUN_2},
                 {"a3", &Level5::Z_1_CLIP2_SUB_FUN_3}});
}

void Level5::Z_1_CLIP2_SUB_FUN_1() {
    const ClipRef view = subOf(Z_1_CLIP2, 1);
    if (flag(17)) {
        view->gotoAndStop("a3");
        return;
    }
    view->gotoAndStop("a1");
    arm(view->child("clickmc"), this, &Level5::Z_1_CLIP2_CLICK);
}

void Level5::Z_1_CLIP2_CLICK(Event& e) {
    setFlag(17);
    disarm(e.currentTarget, this, &Level5::Z_1_CLIP2_CLICK);
    subOf(Z_1_CLIP2, 1)->gotoAndPlay("a2");
}

void Level5::Z_1_CLIP2_SUB_FUN_2() {
    DisabledFunc();
}

void Level5::Z_1_CLIP2_SUB_FUN_3() {
    const ClipRef view = subOf(Z_1_CLIP2, 1);
    view->gotoAndStop("a3");
    EnabledFunc();
    offer(view, 17);
}

// ---------------------------------------------------------------------------------------------
// Spot 2: the toolbox. A look into it shows its locked tray; the blue key (item 3) opens the
// tray on the lens (item 15) and the wheel (item 20). Down from the tray goes back to the box.

void Level5::Z_2_CLIP2_FUN_1() {
    Z_2_CLIP2->gotoAndStop(flag(2) ? "a3" : "a1");
}

void Level5::Z_2_CLIP2_FUN_2() {
    showCloseUp(Z_2_CLIP2, 2,
                {{"a1", &Level5::Z_2_CLIP2_SUB_FUN_1},
                 {"a2", &Level5::Z_2_CLIP2_SUB_FUN_2},
                 {"a3", &Level5::Z_2_CLIP2_SUB_FUN_3},
                 {"a4", &Level5::Z_2_CLIP2_SUB_FUN_4}});
}

void Level5::Z_2_CLIP2_SUB_FUN_1() {
    const ClipRef view = subOf(Z_2_CLIP2, 2);
    if (flag(2)) {
        view->gotoAndStop("a4");
        return;
    }
    view->gotoAndStop("a1");
    arm(view->child("clickmc"), this, &Level5::Z_2_CLIP2_CLICK);
}

void Level5::Z_2_CLIP2_CLICK(Event& e) {
    openSubView5(e, &Level5::Z_2_CLIP2_CLICK);
}

void Level5::Z_2_CLIP2_SUB_FUN_2() {
    const ClipRef view = subOf(Z_2_CLIP2, 2);
    if (flag(2)) {
        view->gotoAndStop("a4");
        return;
    }
    view->gotoAndStop("a2");
    arm(view->child("hitMc"), this, &Level5::HITFUN22);
}

void Level5::HITFUN22(Event& e) {
    if (!accepts(3, 2)) return;
    disarm(e.currentTarget, this, &Level5::HITFUN22);
    setFlag(2);
    OBJECT_SPLICE_FUN(3);
    subOf(Z_2_CLIP2, 2)->gotoAndPlay("a3");
}

// From here on Down closes the whole close-up.
void Level5::Z_2_CLIP2_SUB_FUN_3() {
    DisabledFunc();
    DOWN_CLIP = {};
    DOWN_PRESS = false;
}

void Level5::Z_2_CLIP2_SUB_FUN_4() {
    const ClipRef view = subOf(Z_2_CLIP2, 2);
    EnabledFunc();
    view->gotoAndStop("a4");
    offer(view, {15, 20});
}

// ---------------------------------------------------------------------------------------------
// Spot 3: the exit door's lock. The crank (item 9) goes in, a tap turns it, and the close-up
// closes by itself on the door, which opens in the room and ends the level. Input stays locked
// from the tap to the end of the level.

void Level5::Z_3_CLIP2_FUN_1() {
    Z_3_CLIP2->gotoAndStop("a1");
    const ClipRef state = stateOf(Z_3_CLIP2, 3);
    if (flag(37)) {
        state->gotoAndStop("a3");
        bindExitDoor(door, state->child("door"));
    } else {
        state->gotoAndStop(flag(35) ? "a2" : "a1");
    }
}

void Level5::Z_3_CLIP2_FUN_2() {
    showCloseUp(Z_3_CLIP2, 3,
                {{"a1", &Level5::Z_3_CLIP2_SUB_FUN_1},
                 {"a2", &Level5::Z_3_CLIP2_SUB_FUN_2},
                 {"a3", &Level5::Z_3_CLIP2_SUB_FUN_3},
                 {"a4", &Level5::Z_3_CLIP2_SUB_FUN_4}});
}

void Level5::Z_3_CLIP2_SUB_FUN_1() {
    const ClipRef view = subOf(Z_3_CLIP2, 3);
    if (flag(35)) {
        view->gotoAndStop("a2");
        return;
    }
    view->gotoAndStop("a1");
    arm(view->child("hitMc"), this, &Level5::HITFUN32);
}

void Level5::HITFUN32(Event& e) {
    if (!accepts(9, 35)) return;
    disarm(e.currentTarget, this, &Level5::HITFUN32);
    setFlag(35);
    OBJECT_SPLICE_FUN(9);
    subOf(Z_3_CLIP2, 3)->gotoAndStop("a2");
}

void Level5::Z_3_CLIP2_SUB_FUN_2() {
    const ClipRef view = subOf(Z_3_CLIP2, 3);
    if (flag(36)) {
        view->gotoAndStop("a4");
        return;
    }
    view->gotoAndStop("a2");
    arm(view->child("clickmc"), this, &Level5::Z_3_CLIP2_CLICK);
}

void Level5::Z_3_CLIP2_CLICK(Event& e) {
    setFlag(36);
    disarm(e.currentTarget, this, &Level5::Z_3_CLIP2_CLICK);
    subOf(Z_3_CLIP2, 3)->gotoAndPlay("a3");
}

void Level5::Z_3_CLIP2_SUB_FUN_3() {
    DisabledFunc();
}

// No unlock: the door and the shell's end of the level follow under the same lock. A game
// continued here comes with input free, and the door's first state locks it.
void Level5::Z_3_CLIP2_SUB_FUN_4() {
    const ClipRef view = subOf(Z_3_CLIP2, 3);
    view->gotoAndStop("a4");
    if (flag(37)) return;
    autoCloseLater(view, false, [this] { nexz3(); });
}

// The auto-close's step when its delay ends: the door's trigger. The close itself comes only
// while the lock's close-up still shows.
void Level5::nexz3() {
    setFlag(37);
}

// ---------------------------------------------------------------------------------------------
// Spot 4: the picture frame. The key (item 1) unlocks its glass; behind it four tiles are
// swapped until each shows its own picture (Level5_swap.cpp), and the frame gives the film
// (item 16).

void Level5::Z_4_CLIP2_FUN_1() {
    if (!flag(31)) {
        Z_4_CLIP2->gotoAndStop("a1");
        return;
    }
    Z_4_CLIP2->gotoAndStop("a3");
    hideTakenMirrors(Z_4_CLIP2, 16);
}

void Level5::Z_4_CLIP2_FUN_2() {
    showCloseUp(Z_4_CLIP2, 4,
                {{"a1", &Level5::Z_4_CLIP2_SUB_FUN_1},
                 {"a2", &Level5::Z_4_CLIP2_SUB_FUN_2},
                 {"a3", &Level5::Z_4_CLIP2_SUB_FUN_3},
                 {"a4", &Level5::Z_4_CLIP2_SUB_FUN_4}});
}

void Level5::Z_4_CLIP2_SUB_FUN_1() {
    const ClipRef view = subOf(Z_4_CLIP2, 4);
    if (flag(31)) {
        view->gotoAndStop("a2");
        return;
    }
    view->gotoAndStop("a1");
    arm(view->child("hitMc"), this, &Level5::HITFUN42);
}

void Level5::HITFUN42(Event& e) {
    if (!accepts(1, 31)) return;
    disarm(e.currentTarget, this, &Level5::HITFUN42);
    setFlag(31);
    OBJECT_SPLICE_FUN(1);
    subOf(Z_4_CLIP2, 4)->gotoAndStop("a2");
}

// Every look at the tiles starts the puzzle over.
void Level5::Z_4_CLIP2_SUB_FUN_2() {
    const ClipRef view = subOf(Z_4_CLIP2, 4);
    if (flag(32)) {
        view->gotoAndStop("a4");
        return;
    }
    view->gotoAndStop("a2");
    Z_24_CLIP_MoveFun1();
}

void Level5::Z_4_CLIP2_SUB_FUN_3() {
    DisabledFunc();
}

void Level5::Z_4_CLIP2_SUB_FUN_4() {
    const ClipRef view = subOf(Z_4_CLIP2, 4);
    EnabledFunc();
    view->gotoAndStop("a4");
    offer(view, 16);
}

}  // namespace roomescape
