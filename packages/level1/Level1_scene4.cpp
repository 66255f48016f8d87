// Room 4 of level 1: the dark panel with room 1's button order, the block tray (whose sliding
// blocks are in Level1_blocks.cpp), the toy robot, the coin box and the flip board with the code
// of room 2's second dial lock.

#include <string>

#include "packages/framework/bind.h"
#include "packages/level1/Level1.h"

namespace roomescape {

using platform::ClipRef;
using platform::Event;

// Spot 3, the toy robot: the battery (item 4) wakes it, and its chest opens on the gear (item
// 12). Spot 4, the coin box: the coin (item 23) drops the screwdriver (item 13) into its tray.
// Spot 5, the flip board: the lever (item 14) flips its cards to the code of room 2's second
// dial lock; the lever leaves at the tap, the board counts as flipped only at the end of its
// animation.
const Level1::Rows Level1::room4 = {
    .spots = {{4, 1, &Level1::Z_1_CLIP4, &Level1::Z_1_CLIP4_FUN_1, &Level1::Z_1_CLIP4_FUN_2},
              {4, 2, &Level1::Z_2_CLIP4, &Level1::Z_2_CLIP4_FUN_1, &Level1::Z_2_CLIP4_FUN_2}},
    .uses =
        {{.name = "Z_3_CLIP4", .scene = 4, .spot = 3, .item = 4, .flag = 26, .reward = 12},
         {.name = "Z_4_CLIP4", .scene = 4, .spot = 4, .item = 23, .flag = 28, .reward = 13},
         {.name = "Z_5_CLIP4", .scene = 4, .spot = 5, .item = 14, .flag = 27, .flagAtEnd = true}},
};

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

}  // namespace roomescape
