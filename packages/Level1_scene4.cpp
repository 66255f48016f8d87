// Room 4 of level 1: the dark panel with room 1's button order, the block tray (whose sliding
// blocks are in Level1_blocks.cpp), the toy robot, the coin box and the flip board with the code
// of room 2's second dial lock.

#include <string>

#include "packages/Level1.h"
#include "packages/framework/bind.h"

namespace roomescape {

using platform::ClipRef;
using platform::Event;

void Level1::ZOOM_SHOTS_FUN_4() {
    Z_1_FUN4();
    Z_2_FUN4();
    Z_3_FUN4();
    Z_4_FUN4();
    Z_5_FUN4();
}

void Level1::Z_1_FUN4() {
    bindSpot(Z_1_CLIP4, 4, 1, &Level1::Z_1_CLIP4_FUN_1, &Level1::Z_1_CLIP4_FUN_2);
}
void Level1::Z_2_FUN4() {
    bindSpot(Z_2_CLIP4, 4, 2, &Level1::Z_2_CLIP4_FUN_1, &Level1::Z_2_CLIP4_FUN_2);
}
void Level1::Z_3_FUN4() {
    bindSpot(Z_3_CLIP4, 4, 3, &Level1::Z_3_CLIP4_FUN_1, &Level1::Z_3_CLIP4_FUN_2);
}
void Level1::Z_4_FUN4() {
    bindSpot(Z_4_CLIP4, 4, 4, &Level1::Z_4_CLIP4_FUN_1, &Level1::Z_4_CLIP4_FUN_2);
}
void Level1::Z_5_FUN4() {
    bindSpot(Z_5_CLIP4, 4, 5, &Level1::Z_5_CLIP4_FUN_1, &Level1::Z_5_CLIP4_FUN_2);
}

// ---------------------------------------------------------------------------------------------
// Spot 1: the dark panel. It cannot be opened until the projector of room 2 has run; then its
// cover slides aside with a tap and shows the order of room 1's buttons.

// The beam on the panel tells the player that the light has come; the spot itself opens by its
// completion entry, which the projector clears.
void Level1::Z_1_CLIP4_FUN_1() {
    showSceneView(Z_1_CLIP4, 1, flag(29) ? "a2" : "a1");
    if (!flag(29)) Z_1_CLIP4->child("m1_2")->child("lit")->setVisible(flag(15));
}

void Level1::Z_1_CLIP4_FUN_2() {
    showCloseUp(Z_1_CLIP4, 1,
                {{"a1", &Level1::Z_1_CLIP4_SUB_FUN_1},
                 {"a2", &Level1::Z_1_CLIP4_SUB_FUN_2},
                 {"a3", &Level1::Z_1_CLIP4_SUB_FUN_3}});
}

void Level1::Z_1_CLIP4_SUB_FUN_1() {
    const ClipRef view = subOf(Z_1_CLIP4, 1);
    if (flag(29)) {
        view->gotoAndStop("a3");
        return;
    }
    view->gotoAndStop("a1");
    arm(view->child("clickmc"), this, &Level1::Z_1_CLIP4_CLICK);
}

void Level1::Z_1_CLIP4_CLICK(Event& e) {
    const ClipRef click = e.currentTarget;
    disarm(click, this, &Level1::Z_1_CLIP4_CLICK);
    click->parent()->gotoAndPlay("a2");
}

void Level1::Z_1_CLIP4_SUB_FUN_2() {
    DisabledFunc();
}

void Level1::Z_1_CLIP4_SUB_FUN_3() {
    EnabledFunc();
    subOf(Z_1_CLIP4, 1)->gotoAndStop("a3");
    setFlag(29);
}

// ---------------------------------------------------------------------------------------------
// Spot 2: the block tray. Its puzzle view is a sub-view: the wood block (item 3) fills the
// missing place of block 1, the sliding blocks follow, and once they are solved a drawer opens
// on the magnet (item 11).

void Level1::Z_2_CLIP4_FUN_1() {
    if (flag(30)) {
        showSceneView(Z_2_CLIP4, 2, "a3", 11);
    } else {
        showSceneView(Z_2_CLIP4, 2, flag(25) ? "a2" : "a1");
    }
}

void Level1::Z_2_CLIP4_FUN_2() {
    showCloseUp(Z_2_CLIP4, 2,
                {{"a1", &Level1::Z_2_CLIP4_SUB_FUN_1},
                 {"a2", &Level1::Z_2_CLIP4_SUB_FUN_2},
                 {"a3", &Level1::Z_2_CLIP4_SUB_FUN_3},
                 {"a4", &Level1::Z_2_CLIP4_SUB_FUN_4},
                 {"a5", &Level1::Z_2_CLIP4_SUB_FUN_5},
                 {"a6", &Level1::Z_2_CLIP4_SUB_FUN_6}});
}

void Level1::Z_2_CLIP4_SUB_FUN_1() {
    const ClipRef view = subOf(Z_2_CLIP4, 2);
    if (flag(30)) {
        view->gotoAndStop("a6");
        return;
    }
    view->gotoAndStop("a1");
    view->child("b1")->setVisible(flag(25));
    arm(view->child("clickmc"), this, &Level1::Z_2_CLIP4_CLICK1);
}

void Level1::Z_2_CLIP4_CLICK1(Event& e) {
    openSubView(e, &Level1::Z_2_CLIP4_CLICK1, true);
}

void Level1::Z_2_CLIP4_SUB_FUN_2() {
    const ClipRef view = subOf(Z_2_CLIP4, 2);
    if (flag(25)) {
        view->gotoAndStop("a4");
        return;
    }
    view->gotoAndStop("a2");
    useTarget(view, 3);
}

void Level1::Z_2_CLIP4_SUB_FUN_3() {
    DisabledFunc();
    setFlag(25);
}

void Level1::Z_2_CLIP4_SUB_FUN_4() {
    EnabledFunc();
    subOf(Z_2_CLIP4, 2)->gotoAndStop("a4");
    blocks();
}

// From here on Down closes the close-up.
void Level1::Z_2_CLIP4_SUB_FUN_5() {
    DisabledFunc();
    DOWN_CLIP = {};
    DOWN_PRESS = false;
}

void Level1::Z_2_CLIP4_SUB_FUN_6() {
    const ClipRef view = subOf(Z_2_CLIP4, 2);
    EnabledFunc();
    view->gotoAndStop("a6");
    offer(view, 11);
}

// ---------------------------------------------------------------------------------------------
// Spot 3: the toy robot. The battery (item 4) wakes it, and its chest opens on the gear
// (item 12).

void Level1::Z_3_CLIP4_FUN_1() {
    if (flag(26)) {
        showSceneView(Z_3_CLIP4, 3, "a2", 12);
    } else {
        showSceneView(Z_3_CLIP4, 3, "a1");
    }
}

void Level1::Z_3_CLIP4_FUN_2() {
    showCloseUp(Z_3_CLIP4, 3,
                {{"a1", &Level1::Z_3_CLIP4_SUB_FUN_1},
                 {"a2", &Level1::Z_3_CLIP4_SUB_FUN_2},
                 {"a3", &Level1::Z_3_CLIP4_SUB_FUN_3}});
}

void Level1::Z_3_CLIP4_SUB_FUN_1() {
    const ClipRef view = subOf(Z_3_CLIP4, 3);
    if (flag(26)) {
        view->gotoAndStop("a3");
        return;
    }
    view->gotoAndStop("a1");
    useTarget(view, 4);
}

void Level1::Z_3_CLIP4_SUB_FUN_2() {
    DisabledFunc();
    setFlag(26);
}

void Level1::Z_3_CLIP4_SUB_FUN_3() {
    const ClipRef view = subOf(Z_3_CLIP4, 3);
    EnabledFunc();
    view->gotoAndStop("a3");
    offer(view, 12);
}

// ---------------------------------------------------------------------------------------------
// Spot 4: the coin box. The coin (item 23) drops the screwdriver (item 13) into its tray.

void Level1::Z_4_CLIP4_FUN_1() {
    if (flag(28)) {
        showSceneView(Z_4_CLIP4, 4, "a2", 13);
    } else {
        showSceneView(Z_4_CLIP4, 4, "a1");
    }
}

void Level1::Z_4_CLIP4_FUN_2() {
    showCloseUp(Z_4_CLIP4, 4,
                {{"a1", &Level1::Z_4_CLIP4_SUB_FUN_1},
                 {"a2", &Level1::Z_4_CLIP4_SUB_FUN_2},
                 {"a3", &Level1::Z_4_CLIP4_SUB_FUN_3}});
}

void Level1::Z_4_CLIP4_SUB_FUN_1() {
    const ClipRef view = subOf(Z_4_CLIP4, 4);
    if (flag(28)) {
        view->gotoAndStop("a3");
        return;
    }
    view->gotoAndStop("a1");
    useTarget(view, 23);
}

void Level1::Z_4_CLIP4_SUB_FUN_2() {
    DisabledFunc();
    setFlag(28);
}

void Level1::Z_4_CLIP4_SUB_FUN_3() {
    const ClipRef view = subOf(Z_4_CLIP4, 4);
    EnabledFunc();
    view->gotoAndStop("a3");
    offer(view, 13);
}

// ---------------------------------------------------------------------------------------------
// Spot 5: the flip board. The lever (item 14) flips its cards to the code of room 2's second
// dial lock.

void Level1::Z_5_CLIP4_FUN_1() {
    showSceneView(Z_5_CLIP4, 5, flag(27) ? "a2" : "a1");
}

void Level1::Z_5_CLIP4_FUN_2() {
    showCloseUp(Z_5_CLIP4, 5,
                {{"a1", &Level1::Z_5_CLIP4_SUB_FUN_1},
                 {"a2", &Level1::Z_5_CLIP4_SUB_FUN_2},
                 {"a3", &Level1::Z_5_CLIP4_SUB_FUN_3}});
}

// The lever leaves the inventory at the tap, but the cards count as flipped only at the end of
// their animation. A game saved in between comes back with the lever gone and the flag clear:
// a lever taken and no longer held is in the board, so the cards show all the same.
void Level1::Z_5_CLIP4_SUB_FUN_1() {
    const ClipRef view = subOf(Z_5_CLIP4, 5);
    if (flag(27) || (taken(14) && !isHeld(14))) {
        view->gotoAndStop("a3");
        return;
    }
    view->gotoAndStop("a1");
    useTarget(view, 14);
}

void Level1::Z_5_CLIP4_SUB_FUN_2() {
    DisabledFunc();
}

void Level1::Z_5_CLIP4_SUB_FUN_3() {
    EnabledFunc();
    subOf(Z_5_CLIP4, 5)->gotoAndStop("a3");
    setFlag(27);
}

}  // namespace roomescape
