// Room 3 of level 2: the machine, the tool rack, the old chest, the wired grate, the coat and
// the screwed panel. It gives out the letter, the gems red and green, the fuse, the magnet, the
// torch, the egg and the tiny key.

#include "packages/framework/bind.h"
#include "packages/level2/Level2.h"

namespace roomescape {

using platform::ClipRef;
using platform::Event;

// Spot 1, the machine: the oil can (item 15) frees its drawer on the fuse (item 13). Spot 2, the
// tool rack: the chisel (item 26) prises the red gem (item 12) out of the wall. Spot 4, the
// grate: the pliers (item 21) cut its wire on the green gem (item 16). Spot 5, the coat: a tap
// on its pocket finds the tiny key (item 19). Spot 6, the panel: the screwdriver (item 2) opens
// it on the magnet (item 14).
const Level2::Rows Level2::room3 = {
    .spots = {{3, 3, &Level2::Z_3_CLIP3, &Level2::Z_3_CLIP3_FUN_1, &Level2::Z_3_CLIP3_FUN_2}},
    .uses = {{.name = "Z_1_CLIP3",
              .scene = 3,
              .spot = 1,
              .item = 15,
              .flag = 27,
              .reward = 13,
              .done = DoneView::OwnFrame,
              .handler = "HITFUN13"},
             {.name = "Z_2_CLIP3",
              .scene = 3,
              .spot = 2,
              .item = 26,
              .flag = 24,
              .reward = 12,
              .done = DoneView::OwnFrame,
              .handler = "HITFUN23"},
             {.name = "Z_4_CLIP3",
              .scene = 3,
              .spot = 4,
              .item = 21,
              .flag = 14,
              .reward = 16,
              .done = DoneView::OwnFrame,
              .handler = "HITFUN43"},
             {.name = "Z_5_CLIP3",
              .scene = 3,
              .spot = 5,
              .item = 0,
              .flag = 11,
              .reward = 19,
              .done = DoneView::OwnFrame,
              .handler = "Z_5_CLIP3_CLICK"},
             {.name = "Z_6_CLIP3",
              .scene = 3,
              .spot = 6,
              .item = 2,
              .flag = 17,
              .reward = 14,
              .done = DoneView::OwnFrame,
              .handler = "HITFUN63"}},
};

// ---------------------------------------------------------------------------------------------
// Spot 3: the old chest, in two steps. The small key (item 5) opens its lid on the letter
// (item 11); under the letter, the inner box wants the gear (item 7) and opens on the torch and
// the egg (items 17, 18). The inner box shows only once the letter has been taken and the chest
// is looked at again.

void Level2::Z_3_CLIP3_FUN_1() {
    if (flag(4)) {
        Z_3_CLIP3->gotoAndStop("a3");
        hideTakenMirrors(Z_3_CLIP3, {17, 18});
    } else if (flag(3)) {
        Z_3_CLIP3->gotoAndStop("a4");
        hideTakenMirrors(Z_3_CLIP3, 11);
    } else {
        Z_3_CLIP3->gotoAndStop("a1");
    }
}

void Level2::Z_3_CLIP3_FUN_2() {
    showCloseUp(Z_3_CLIP3, 3,
                {{"a1", &Level2::Z_3_CLIP3_SUB_FUN_1},
                 {"a2", &Level2::Z_3_CLIP3_SUB_FUN_2},
                 {"a3", &Level2::Z_3_CLIP3_SUB_FUN_3},
                 {"a4", &Level2::Z_3_CLIP3_SUB_FUN_4},
                 {"a5", &Level2::Z_3_CLIP3_SUB_FUN_5},
                 {"a6", &Level2::Z_3_CLIP3_SUB_FUN_6}});
}

void Level2::Z_3_CLIP3_SUB_FUN_1() {
    const ClipRef view = subOf(Z_3_CLIP3, 3);
    if (flag(3)) {
        view->gotoAndStop("a3");
        return;
    }
    view->gotoAndStop("a1");
    arm(view->child("hitMc"), this, &Level2::HITFUN33_1);
}

// A used item's parked slot may still show frame 2: only a held key or gear counts.
void Level2::HITFUN33_1(Event& e) {
    if (flag(3) || !isSelected(5) || !isHeld(5)) return;
    const ClipRef button = e.currentTarget;
    disarm(button, this, &Level2::HITFUN33_1);
    setFlag(3);
    OBJECT_SPLICE_FUN(5);
    button->parent()->gotoAndPlay("a2");
}

void Level2::Z_3_CLIP3_SUB_FUN_2() {
    DisabledFunc();
}

// Taking the letter leaves the chest as it is: the inner box waits for the next look.
void Level2::Z_3_CLIP3_SUB_FUN_3() {
    const ClipRef view = subOf(Z_3_CLIP3, 3);
    EnabledFunc();
    if (taken(11)) {
        view->gotoAndStop("a4");
        return;
    }
    view->gotoAndStop("a3");
    offer(view, 11);
}

void Level2::Z_3_CLIP3_SUB_FUN_4() {
    const ClipRef view = subOf(Z_3_CLIP3, 3);
    if (flag(4)) {
        view->gotoAndStop("a6");
        return;
    }
    view->gotoAndStop("a4");
    arm(view->child("hitMc"), this, &Level2::HITFUN33_2);
}

void Level2::HITFUN33_2(Event& e) {
    if (flag(4) || !isSelected(7) || !isHeld(7)) return;
    const ClipRef button = e.currentTarget;
    disarm(button, this, &Level2::HITFUN33_2);
    setFlag(4);
    OBJECT_SPLICE_FUN(7);
    button->parent()->gotoAndPlay("a5");
}

void Level2::Z_3_CLIP3_SUB_FUN_5() {
    DisabledFunc();
}

void Level2::Z_3_CLIP3_SUB_FUN_6() {
    const ClipRef view = subOf(Z_3_CLIP3, 3);
    EnabledFunc();
    view->gotoAndStop("a6");
    offer(view, {17, 18});
}

}  // namespace roomescape
