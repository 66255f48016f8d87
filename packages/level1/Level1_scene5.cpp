// Room 5 of level 1: the locker, the clockwork box that takes two items in turn, the strongbox
// and the narrow pipe with the hook at its bottom.

#include "packages/framework/bind.h"
#include "packages/level1/Level1.h"

namespace roomescape {

using platform::ClipRef;
using platform::Event;

// Spot 1, the locker: the key card (item 25) opens it on the lever (item 14). Spot 3, the
// strongbox: a four-dial lock (code 4 5 7 2, dials 1..7, its clue the wall panel of room 3)
// that gives the knob (item 16).
const Level1::Rows Level1::room5 = {
    .spots = {{5, 2, &Level1::Z_2_CLIP5, &Level1::Z_2_CLIP5_FUN_1, &Level1::Z_2_CLIP5_FUN_2},
              {5, 4, &Level1::Z_4_CLIP5, &Level1::Z_4_CLIP5_FUN_1, &Level1::Z_4_CLIP5_FUN_2}},
    .uses = {{.name = "Z_1_CLIP5", .scene = 5, .spot = 1, .item = 25, .flag = 31, .reward = 14}},
    .locks = {{.name = "Z_3_CLIP5",
               .scene = 5,
               .spot = 3,
               .answer = {4, 5, 7, 2},
               .wrap = 8,
               .clues = {17},
               .solved = 34,
               .reward = 16,
               .downPress = true,
               .click = "Z_3_CLIP5_CLICK",
               .dialTap = "Z_3_CLIP5_NUM_CHANGE_FUN_3"}},
};

// ---------------------------------------------------------------------------------------------
// Spot 2: the clockwork box. The crank (item 5) turns its shaft, then the gear (item 12) fills
// the gap inside, and a drawer opens on the note (item 15). Each stage asks only for its own
// item; closed between the two, the box opens again at the second.

void Level1::Z_2_CLIP5_FUN_1() {
    if (flag(33)) {
        showSceneView(Z_2_CLIP5, 2, "a3", 15);
    } else {
        showSceneView(Z_2_CLIP5, 2, flag(32) ? "a2" : "a1");
    }
}

void Level1::Z_2_CLIP5_FUN_2() {
    showCloseUp(Z_2_CLIP5, 2,
                {{"a1", &Level1::Z_2_CLIP5_SUB_FUN_1},
                 {"a2", &Level1::Z_2_CLIP5_SUB_FUN_2},
                 {"a3", &Level1::Z_2_CLIP5_SUB_FUN_3},
                 {"a4", &Level1::Z_2_CLIP5_SUB_FUN_4},
                 {"a5", &Level1::Z_2_CLIP5_SUB_FUN_5}});
}

void Level1::Z_2_CLIP5_SUB_FUN_1() {
    const ClipRef view = subOf(Z_2_CLIP5, 2);
    if (flag(32)) {
        view->gotoAndStop("a3");
        return;
    }
    view->gotoAndStop("a1");
    useTarget(view, 5);
}

void Level1::Z_2_CLIP5_SUB_FUN_2() {
    DisabledFunc();
    setFlag(32);
}

void Level1::Z_2_CLIP5_SUB_FUN_3() {
    const ClipRef view = subOf(Z_2_CLIP5, 2);
    if (flag(33)) {
        view->gotoAndStop("a5");
        return;
    }
    view->gotoAndStop("a3");
    EnabledFunc();
    useTarget(view, 12, "hitMc1");
}

void Level1::Z_2_CLIP5_SUB_FUN_4() {
    DisabledFunc();
    setFlag(33);
}

void Level1::Z_2_CLIP5_SUB_FUN_5() {
    const ClipRef view = subOf(Z_2_CLIP5, 2);
    EnabledFunc();
    view->gotoAndStop("a5");
    offer(view, 15);
}

// ---------------------------------------------------------------------------------------------
// Spot 4: the narrow pipe. A look inside shows the hook (item 17) at its bottom, which the
// magnet (item 11) lifts out. Down in the look inside steps back out of the pipe, until the
// hook is up.

void Level1::Z_4_CLIP5_FUN_1() {
    if (flag(35)) {
        showSceneView(Z_4_CLIP5, 4, "a2", 17);
    } else {
        showSceneView(Z_4_CLIP5, 4, "a1");
    }
}

void Level1::Z_4_CLIP5_FUN_2() {
    showCloseUp(Z_4_CLIP5, 4,
                {{"a1", &Level1::Z_4_CLIP5_SUB_FUN_1},
                 {"a2", &Level1::Z_4_CLIP5_SUB_FUN_2},
                 {"a3", &Level1::Z_4_CLIP5_SUB_FUN_3},
                 {"a4", &Level1::Z_4_CLIP5_SUB_FUN_4}});
}

void Level1::Z_4_CLIP5_SUB_FUN_1() {
    const ClipRef view = subOf(Z_4_CLIP5, 4);
    if (flag(35)) {
        view->gotoAndStop("a4");
        return;
    }
    view->gotoAndStop("a1");
    arm(view->child("clickmc"), this, &Level1::Z_4_CLIP5_CLICK);
}

void Level1::Z_4_CLIP5_CLICK(Event& e) {
    openSubView(e, &Level1::Z_4_CLIP5_CLICK, true);
}

void Level1::Z_4_CLIP5_SUB_FUN_2() {
    const ClipRef view = subOf(Z_4_CLIP5, 4);
    view->gotoAndStop("a2");
    useTarget(view, 11);
}

void Level1::Z_4_CLIP5_SUB_FUN_3() {
    DisabledFunc();
    setFlag(35);
    DOWN_CLIP = {};
    DOWN_PRESS = false;
}

void Level1::Z_4_CLIP5_SUB_FUN_4() {
    const ClipRef view = subOf(Z_4_CLIP5, 4);
    EnabledFunc();
    view->gotoAndStop("a4");
    offer(view, 17);
}

}  // namespace roomescape
