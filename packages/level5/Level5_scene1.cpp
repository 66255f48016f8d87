// Room 1 of level 5: the cupboard, the wall clock with its wheel, the three dial locks (the
// red, the blue and the green box) and the hatch that the wheel opens.

#include "packages/framework/bind.h"
#include "packages/level5/Level5.h"

namespace roomescape {

using platform::ClipRef;
using platform::Event;

// Spot 1, the cupboard: the handle (item 11) opens it on the key (item 1). Spots 3, 5 and 6
// are the dial locks A, B and C: each opens on its code only once its clue has been found,
// lock A's at room 3's spot 3 (flag 4), lock B's at room 3's spot 2 (flag 12), lock C's in the
// windows of the two cards it takes away (flags 25 and 26). Their dials go round after their
// last digit.
const Level5::Rows Level5::room1 = {
    .spots = {{1, 2, &Level5::Z_2_CLIP1, &Level5::Z_2_CLIP1_FUN_1, &Level5::Z_2_CLIP1_FUN_2},
              {1, 4, &Level5::Z_4_CLIP1, &Level5::Z_4_CLIP1_FUN_1, &Level5::Z_4_CLIP1_FUN_2}},
    .uses = {{.name = "Z_1_CLIP1",
              .scene = 1,
              .spot = 1,
              .item = 11,
              .flag = 1,
              .reward = 1,
              .done = DoneView::OwnFrame,
              .handler = "HITFUN11"}},
    .locks = {{.name = "Z_3_CLIP1",
               .scene = 1,
               .spot = 3,
               .answer = {6, 3, 7, 10},
               .clues = {4},
               .solved = 7,
               .reward = 2,
               .delayMs = 100,
               .disarmOnSolve = false,
               .unlockAfterPlay = true,
               .downPress = true,
               .done = DoneView::OwnFrame,
               .dialTap = "CLICK_FUNCTION31"},
              {.name = "Z_5_CLIP1",
               .scene = 1,
               .spot = 5,
               .answer = {3, 2, 4, 7},
               .clues = {12},
               .solved = 6,
               .reward = 3,
               .delayMs = 100,
               .disarmOnSolve = false,
               .unlockAfterPlay = true,
               .downPress = true,
               .done = DoneView::OwnFrame,
               .dialTap = "CLICK_FUNCTION51"},
              // Both cards leave when it opens, whichever of them is selected.
              {.name = "Z_6_CLIP1",
               .scene = 1,
               .spot = 6,
               .answer = {3, 4, 2, 6},
               .clues = {25, 26},
               .solved = 9,
               .reward = 4,
               .removes = 7,
               .delayMs = 100,
               .disarmOnSolve = false,
               .unlockAfterPlay = true,
               .downPress = true,
               .done = DoneView::OwnFrame,
               .removesToo = {12},
               .dialTap = "CLICK_FUNCTION61"}},
};

// ---------------------------------------------------------------------------------------------
// Spot 2: the wall clock. The hand (item 19) goes on its face, a tap sets it going, and the
// close-up closes by itself: the wheel beside it turns in the room and the hatch opens.

void Level5::Z_2_CLIP1_FUN_1() {
    Z_2_CLIP1->gotoAndStop(flag(14) ? "a3" : "a1");
}

void Level5::Z_2_CLIP1_FUN_2() {
    showCloseUp(Z_2_CLIP1, 2,
                {{"a1", &Level5::Z_2_CLIP1_SUB_FUN_1},
                 {"a2", &Level5::Z_2_CLIP1_SUB_FUN_2},
                 {"a3", &Level5::Z_2_CLIP1_SUB_FUN_3},
                 {"a4", &Level5::Z_2_CLIP1_SUB_FUN_4}});
}

void Level5::Z_2_CLIP1_SUB_FUN_1() {
    const ClipRef view = subOf(Z_2_CLIP1, 2);
    if (flag(13)) {
        view->gotoAndStop("a2");
        return;
    }
    view->gotoAndStop("a1");
    arm(view->child("hitMc"), this, &Level5::HITFUN21);
}

void Level5::HITFUN21(Event& e) {
    if (!accepts(19, 13)) return;
    disarm(e.currentTarget, this, &Level5::HITFUN21);
    setFlag(13);
    OBJECT_SPLICE_FUN(19);
    subOf(Z_2_CLIP1, 2)->gotoAndStop("a2");
}

void Level5::Z_2_CLIP1_SUB_FUN_2() {
    const ClipRef view = subOf(Z_2_CLIP1, 2);
    if (flag(14)) {
        view->gotoAndStop("a4");
        return;
    }
    view->gotoAndStop("a2");
    arm(view->child("clickmc"), this, &Level5::Z_2_CLIP1_CLICK);
}

void Level5::Z_2_CLIP1_CLICK(Event& e) {
    setFlag(14);
    disarm(e.currentTarget, this, &Level5::Z_2_CLIP1_CLICK);
    subOf(Z_2_CLIP1, 2)->gotoAndPlay("a3");
}

void Level5::Z_2_CLIP1_SUB_FUN_3() {
    DisabledFunc();
}

// Input is free while the close waits: a Down in between closes the close-up itself, and the
// hatch then opens at the next entry of the room.
void Level5::Z_2_CLIP1_SUB_FUN_4() {
    const ClipRef view = subOf(Z_2_CLIP1, 2);
    EnabledFunc();
    view->gotoAndStop("a4");
    if (flag(15)) return;
    autoCloseLater(view, false, [this] { nexz2(); });
}

// The auto-close's step when its delay ends: the wheel's trigger. The close itself comes only
// while the clock's close-up still shows.
void Level5::nexz2() {
    setFlag(15);
}

// ---------------------------------------------------------------------------------------------
// Spot 4: the hatch. Closed until the wheel has turned; it holds the clock key (item 18).

void Level5::Z_4_CLIP1_FUN_1() {
    Z_4_CLIP1->gotoAndStop(taken(18) ? "a3" : "a1");
}

void Level5::Z_4_CLIP1_FUN_2() {
    showCloseUp(Z_4_CLIP1, 4, {{"a1", &Level5::Z_4_CLIP1_SUB_FUN_1}});
}

void Level5::Z_4_CLIP1_SUB_FUN_1() {
    const ClipRef view = subOf(Z_4_CLIP1, 4);
    view->gotoAndStop("a1");
    EnabledFunc();
    offer(view, 18);
}

// ---------------------------------------------------------------------------------------------
// The wheel. Bound at every entry of room 1, while it stands on "a1": the first entry after
// the clock was set going turns it once with input locked; later ones show it at rest.

void Level5::Z_WHEEL_FUN1() {
    Z_WHEEL_CLIP1 = container(1)->child("wheel");
    bindStates(Z_WHEEL_CLIP1, {{"a1", &Level5::Z_5_CLIP4_FUN_1},
                               {"a2", &Level5::Z_5_CLIP4_FUN_2},
                               {"a3", &Level5::Z_5_CLIP4_FUN_3}});
}

void Level5::Z_5_CLIP4_FUN_1() {
    if (flag(16)) {
        Z_WHEEL_CLIP1->gotoAndStop("a3");
    } else if (flag(15)) {
        Z_WHEEL_CLIP1->gotoAndPlay("a2");
    } else {
        Z_WHEEL_CLIP1->gotoAndStop("a1");
    }
}

void Level5::Z_5_CLIP4_FUN_2() {
    DisabledFunc();
}

void Level5::Z_5_CLIP4_FUN_3() {
    EnabledFunc();
    setFlag(16);
    Z_WHEEL_CLIP1->gotoAndStop("a3");
}

}  // namespace roomescape
