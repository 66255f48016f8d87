// Room 3 of level 1: the wall panel, the shelf, the lamp, the poster, the exit door and the
// drawer. The panel, the lamp and the poster show the codes of three locks in other rooms; the
// door key opens the way out and ends the level.

#include <string>

#include "packages/framework/bind.h"
#include "packages/level1/Level1.h"

namespace roomescape {

using platform::ClipRef;
using platform::Event;

// Spot 2, the shelf: the scissors (item 8) cut the strap off the cable (item 24). Spot 3, the
// lamp: the bulb (item 22) lights it, and its light shows the code of room 2's first dial lock.
// Spot 6, the drawer: with the knob (item 16) on it, it pulls out on the key card (item 25).
const Level1::Rows Level1::room3 = {
    .spots = {{3, 1, &Level1::Z_1_CLIP3, &Level1::Z_1_CLIP3_FUN_1, &Level1::Z_1_CLIP3_FUN_2},
              {3, 4, &Level1::Z_4_CLIP3, &Level1::Z_4_CLIP3_FUN_1, &Level1::Z_4_CLIP3_FUN_2},
              {3, 5, &Level1::Z_5_CLIP3, &Level1::Z_5_CLIP3_FUN_1, &Level1::Z_5_CLIP3_FUN_2}},
    .uses =
        {{.name = "Z_2_CLIP3", .scene = 3, .spot = 2, .item = 8, .flag = 18, .reward = 24},
         // The bulb leaves at the tap, the lamp counts as lit only at the end of its
         // animation.
         {.name = "Z_3_CLIP3", .scene = 3, .spot = 3, .item = 22, .flag = 19, .flagAtEnd = true},
         {.name = "Z_6_CLIP3", .scene = 3, .spot = 6, .item = 16, .flag = 22, .reward = 25}},
};

// The exit door: the key's use (flag 21) closes the close-up, and the door shown in the room
// view then swings open (flag 23 sets it going, flag 24 once it has opened).
const ExitDoor Level1::door = {.opens = 23, .opened = 24};

// ---------------------------------------------------------------------------------------------
// Spot 1: the wall panel. Its cover opens with a tap; the display behind it shows its code only
// once room 1's socket has the switch (flag 1), however often the panel is opened before.

void Level1::Z_1_CLIP3_FUN_1() {
    showSceneView(Z_1_CLIP3, 1, flag(1) ? "a3" : flag(16) ? "a2" : "a1");
}

void Level1::Z_1_CLIP3_FUN_2() {
    showCloseUp(Z_1_CLIP3, 1,
                {{"a1", &Level1::Z_1_CLIP3_SUB_FUN_1},
                 {"a2", &Level1::Z_1_CLIP3_SUB_FUN_2},
                 {"a3", &Level1::Z_1_CLIP3_SUB_FUN_3}});
}

void Level1::Z_1_CLIP3_SUB_FUN_1() {
    const ClipRef view = subOf(Z_1_CLIP3, 1);
    if (flag(16)) {
        view->gotoAndStop("a2");
        return;
    }
    view->gotoAndStop("a1");
    arm(view->child("clickmc"), this, &Level1::Z_1_CLIP3_CLICK);
}

void Level1::Z_1_CLIP3_CLICK(Event& e) {
    const ClipRef click = e.currentTarget;
    disarm(click, this, &Level1::Z_1_CLIP3_CLICK);
    click->parent()->gotoAndStop("a2");
}

void Level1::Z_1_CLIP3_SUB_FUN_2() {
    setFlag(16);
    if (flag(1)) subOf(Z_1_CLIP3, 1)->gotoAndStop("a3");
}

void Level1::Z_1_CLIP3_SUB_FUN_3() {
    EnabledFunc();
    subOf(Z_1_CLIP3, 1)->gotoAndStop("a3");
    setFlag(17);
}

// ---------------------------------------------------------------------------------------------
// Spot 4: the poster. Looking at it is all it takes to know room 6's code.

void Level1::Z_4_CLIP3_FUN_1() {
    showSceneView(Z_4_CLIP3, 4);
}

void Level1::Z_4_CLIP3_FUN_2() {
    showCloseUp(Z_4_CLIP3, 4, {{"a1", &Level1::Z_4_CLIP3_SUB_FUN_1}});
}

void Level1::Z_4_CLIP3_SUB_FUN_1() {
    subOf(Z_4_CLIP3, 4)->gotoAndStop("a1");
    setFlag(20);
}

// ---------------------------------------------------------------------------------------------
// Spot 5: the exit door. The door key (item 6) unlocks it and the close-up closes by itself;
// the room view then shows the door `door`, which swings open and hands the level's end to the
// shell. A game continued after the door began to open goes straight to the completion page.

void Level1::Z_5_CLIP3_FUN_1() {
    Z_5_CLIP3->gotoAndStop("a1");
    const ClipRef state = Z_5_CLIP3->child("m5_2");
    if (!flag(23)) {
        state->gotoAndStop("a1");
        return;
    }
    state->gotoAndStop("a2");
    bindExitDoor(door, state->child("door"));
}

void Level1::Z_5_CLIP3_FUN_2() {
    showCloseUp(Z_5_CLIP3, 5,
                {{"a1", &Level1::Z_5_CLIP3_SUB_FUN_1},
                 {"a2", &Level1::Z_5_CLIP3_SUB_FUN_2},
                 {"a3", &Level1::Z_5_CLIP3_SUB_FUN_3}});
}

void Level1::Z_5_CLIP3_SUB_FUN_1() {
    const ClipRef view = subOf(Z_5_CLIP3, 5);
    if (flag(21)) {
        view->gotoAndStop("a3");
        return;
    }
    view->gotoAndStop("a1");
    useTarget(view, 6);
}

void Level1::Z_5_CLIP3_SUB_FUN_2() {
    DisabledFunc();
    setFlag(21);
}

// The door shows only once the close-up has closed itself. A close-up re-opened by a continued
// game comes here with input free: it is locked until the close as after the key's use, for a
// Down in the meantime would leave the door unshown until the next entry of the room.
void Level1::Z_5_CLIP3_SUB_FUN_3() {
    const ClipRef view = subOf(Z_5_CLIP3, 5);
    view->gotoAndStop("a3");
    if (flag(23)) return;
    DisabledFunc();
    autoCloseLater(view, true, [this] { setFlag(23); });
}

}  // namespace roomescape
