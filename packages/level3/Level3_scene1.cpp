// Room 1 of level 3, the cabin: the cupboard, the coat, the parcel, the music box, the exit door
// and the wall clock. The cabin is where the level starts and where it ends.

#include "packages/framework/bind.h"
#include "packages/level3/Level3.h"

namespace roomescape {

using platform::ClipRef;
using platform::Event;

// Spot 1, the cupboard: the knob (item 12) opens it on the purse (item 13). Spot 3, the parcel:
// the scissors (item 2) cut its string; the battery (item 3) is inside. Spot 4, the music box:
// the gear (item 11) sets it playing and its drawer opens on the knob (item 12). Spot 6, the
// wall clock: the crank (item 4) winds it and its little door opens on the small key (item 5).
const Level3::Rows Level3::room1 = {
    .spots = {{1, 2, &Level3::Z_2_CLIP1, &Level3::Z_2_CLIP1_FUN_1, &Level3::Z_2_CLIP1_FUN_2},
              {1, 5, &Level3::Z_5_CLIP1, &Level3::Z_5_CLIP1_FUN_1, &Level3::Z_5_CLIP1_FUN_2}},
    .uses = {{.name = "Z_1_CLIP1", .scene = 1, .spot = 1, .item = 12, .flag = 14, .reward = 13},
             {.name = "Z_3_CLIP1", .scene = 1, .spot = 3, .item = 2, .flag = 3, .reward = 3},
             {.name = "Z_4_CLIP1", .scene = 1, .spot = 4, .item = 11, .flag = 13, .reward = 12},
             {.name = "Z_6_CLIP1", .scene = 1, .spot = 6, .item = 4, .flag = 6, .reward = 5}},
};

// The door opens once the door key has turned in its lock (flag 21), and counts as opened from
// its first frame on (flag 22).
const ExitDoor Level3::door = {.opens = 21, .opened = 22};

// ---------------------------------------------------------------------------------------------
// Spot 2: the coat on its hook. A tap on its pocket finds the screwdriver (item 1).

void Level3::Z_2_CLIP1_FUN_1() {
    if (flag(1)) {
        showSceneView(Z_2_CLIP1, 2, "a2", 1);
    } else {
        showSceneView(Z_2_CLIP1, 2, "a1");
    }
}

void Level3::Z_2_CLIP1_FUN_2() {
    showCloseUp(Z_2_CLIP1, 2,
                {{"a1", &Level3::Z_2_CLIP1_SUB_FUN_1},
                 {"a2", &Level3::Z_2_CLIP1_SUB_FUN_2},
                 {"a3", &Level3::Z_2_CLIP1_SUB_FUN_3}});
}

void Level3::Z_2_CLIP1_SUB_FUN_1() {
    const ClipRef view = subOf(Z_2_CLIP1, 2);
    if (flag(1)) {
        view->gotoAndStop("a3");
        return;
    }
    view->gotoAndStop("a1");
    arm(view->child("clickmc"), this, &Level3::Z_2_CLIP1_CLICK);
}

void Level3::Z_2_CLIP1_CLICK(Event& e) {
    const ClipRef click = e.currentTarget;
    disarm(click, this, &Level3::Z_2_CLIP1_CLICK);
    click->parent()->gotoAndPlay("a2");
}

void Level3::Z_2_CLIP1_SUB_FUN_2() {
    DisabledFunc();
    setFlag(1);
}

void Level3::Z_2_CLIP1_SUB_FUN_3() {
    const ClipRef view = subOf(Z_2_CLIP1, 2);
    view->gotoAndStop("a3");
    EnabledFunc();
    offer(view, 1);
}

// ---------------------------------------------------------------------------------------------
// Spot 5: the exit door. Its close-up takes the door key (item 17) and closes by itself; the
// door itself is the spot's state clip, which opens in the room and ends the level.

void Level3::Z_5_CLIP1_FUN_1() {
    Z_5_CLIP1->gotoAndStop("a1");
    bindExitDoor(door, stateOf(Z_5_CLIP1, 5));
}

void Level3::Z_5_CLIP1_FUN_2() {
    showCloseUp(Z_5_CLIP1, 5,
                {{"a1", &Level3::Z_5_CLIP1_SUB_FUN_1},
                 {"a2", &Level3::Z_5_CLIP1_SUB_FUN_2},
                 {"a3", &Level3::Z_5_CLIP1_SUB_FUN_3}});
}

void Level3::Z_5_CLIP1_SUB_FUN_1() {
    const ClipRef view = subOf(Z_5_CLIP1, 5);
    if (flag(21)) {
        view->gotoAndStop("a3");
        return;
    }
    view->gotoAndStop("a1");
    useTarget(view, 17);
}

void Level3::Z_5_CLIP1_SUB_FUN_2() {
    setFlag(21);
    DisabledFunc();
}

// The close waits for the door: once the door has started to open (flag 22), a close-up
// re-opened by a continued game stays open until Down.
void Level3::Z_5_CLIP1_SUB_FUN_3() {
    const ClipRef view = subOf(Z_5_CLIP1, 5);
    view->gotoAndStop("a3");
    if (!flag(22)) autoCloseLater(view);
}

}  // namespace roomescape
