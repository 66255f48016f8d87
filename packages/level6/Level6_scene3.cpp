// Room 3 of level 6, the hall: the winch, the chest, the umbrella stand, the wall chart, the
// post box and the exit door. The door key opens the way out and ends the level.

#include "packages/framework/bind.h"
#include "packages/level6/Level6.h"

namespace roomescape {

using platform::ClipRef;
using platform::Event;

// The chest (spot 2, dials 1 to 10) needs both halves of its code, the calendar's and the
// projector's, and gives the screwdriver (item 14); the post box (spot 5, dials 1 to 5, its
// code in the slide viewer) gives the film (item 12).
const Level6::Rows Level6::room3 = {
    .spots = {{3, 3, &Level6::Z_3_CLIP3, &Level6::Z_3_CLIP3_FUN_1, &Level6::Z_3_CLIP3_FUN_2},
              {3, 4, &Level6::Z_4_CLIP3, &Level6::Z_4_CLIP3_FUN_1, &Level6::Z_4_CLIP3_FUN_2},
              {3, 6, &Level6::Z_6_CLIP3, &Level6::Z_6_CLIP3_FUN_1, &Level6::Z_6_CLIP3_FUN_2}},
    .locks = {{.name = "Z_2_CLIP3",
               .scene = 3,
               .spot = 2,
               .answer = {5, 7, 6},  // Z_2_CLIP3_FIN_ARR
               .wrap = 11,
               .clues = {1, 21},
               .solved = 24,
               .reward = 14,
               .click = "Z_2_CLIP3_CLICK",
               .dialTap = "Z_2_CLIP3_NUM_CHANGE_FUN_1"},
              {.name = "Z_5_CLIP3",
               .scene = 3,
               .spot = 5,
               .answer = {2, 4},  // Z_5_CLIP3_FIN_ARR
               .wrap = 6,
               .clues = {13},
               .solved = 28,
               .reward = 12,
               .click = "Z_5_CLIP3_CLICK",
               .dialTap = "Z_5_CLIP3_NUM_CHANGE_FUN_1"}},
};

// The door key's use (flag 29) closes the close-up; the door in the room view then opens (flag
// 31) and hands the level's end to the shell. The completion page clears the save slot.
const ExitDoor Level6::door = {.opens = 29, .opened = 31, .clearsSlot = false};

// ---------------------------------------------------------------------------------------------
// Spot 3: the umbrella stand. A tap pulls the umbrellas out; the crowbar (item 11) was among
// them.

void Level6::Z_3_CLIP3_FUN_1() {
    if (flag(26)) {
        showSceneView(Z_3_CLIP3, 3, "a2", 11);
    } else {
        showSceneView(Z_3_CLIP3, 3, "a1");
    }
}

void Level6::Z_3_CLIP3_FUN_2() {
    showCloseUp(Z_3_CLIP3, 3,
                {{"a1", &Level6::Z_3_CLIP3_SUB_FUN_1},
                 {"a2", &Level6::Z_3_CLIP3_SUB_FUN_2},
                 {"a3", &Level6::Z_3_CLIP3_SUB_FUN_3}});
}

void Level6::Z_3_CLIP3_SUB_FUN_1() {
    const ClipRef view = subOf(Z_3_CLIP3, 3);
    if (flag(26)) {
        view->gotoAndStop("a3");
        return;
    }
    view->gotoAndStop("a1");
    arm(view->child("clickmc"), this, &Level6::Z_3_CLIP3_CLICK);
}

void Level6::Z_3_CLIP3_CLICK(Event& e) {
    const ClipRef click = e.currentTarget;
    disarm(click, this, &Level6::Z_3_CLIP3_CLICK);
    click->parent()->gotoAndPlay("a2");
}

void Level6::Z_3_CLIP3_SUB_FUN_2() {
    DisabledFunc();
    setFlag(26);
}

void Level6::Z_3_CLIP3_SUB_FUN_3() {
    const ClipRef view = subOf(Z_3_CLIP3, 3);
    view->gotoAndStop("a3");
    EnabledFunc();
    offer(view, 11);
}

// ---------------------------------------------------------------------------------------------
// Spot 4: the wall chart. Looking at it is all it takes to know the sideboard's code.

void Level6::Z_4_CLIP3_FUN_1() {
    showSceneView(Z_4_CLIP3, 4);
}

void Level6::Z_4_CLIP3_FUN_2() {
    showCloseUp(Z_4_CLIP3, 4, {{"a1", &Level6::Z_4_CLIP3_SUB_FUN_1}});
}

void Level6::Z_4_CLIP3_SUB_FUN_1() {
    subOf(Z_4_CLIP3, 4)->gotoAndStop("a1");
    setFlag(27);
}

// ---------------------------------------------------------------------------------------------
// Spot 6: the exit door's lock. The door key (item 4) unlocks it and the close-up closes by
// itself; the room view then shows the door `door`, which swings open and ends the level. A
// game continued after the door began to open goes straight to the completion page.

void Level6::Z_6_CLIP3_FUN_1() {
    Z_6_CLIP3->gotoAndStop("a1");
    const ClipRef state = stateOf(Z_6_CLIP3, 6);
    if (!flag(29)) {
        state->gotoAndStop("a1");
        return;
    }
    state->gotoAndStop("a2");
    bindExitDoor(door, state->child("door"));
}

void Level6::Z_6_CLIP3_FUN_2() {
    showCloseUp(Z_6_CLIP3, 6,
                {{"a1", &Level6::Z_6_CLIP3_SUB_FUN_1},
                 {"a2", &Level6::Z_6_CLIP3_SUB_FUN_2},
                 {"a3", &Level6::Z_6_CLIP3_SUB_FUN_3}});
}

void Level6::Z_6_CLIP3_SUB_FUN_1() {
    const ClipRef view = subOf(Z_6_CLIP3, 6);
    if (flag(29)) {
        view->gotoAndStop("a3");
        return;
    }
    view->gotoAndStop("a1");
    useTarget(view, 4);
}

void Level6::Z_6_CLIP3_SUB_FUN_2() {
    DisabledFunc();
    setFlag(29);
}

// Input stays locked from the key's use into the door and the end-of-level sequence, which
// lifts it. A close-up re-opened by a continued game comes here with input free: it is locked
// as after the use, for a Down in the wait would only start the door from the room view a
// moment early, with the Left arrow shown and tappable until the door hides it.
void Level6::Z_6_CLIP3_SUB_FUN_3() {
    const ClipRef view = subOf(Z_6_CLIP3, 6);
    view->gotoAndStop("a3");
    if (flag(30)) return;
    DisabledFunc();
    autoCloseLater(view, false, [this] { setFlag(30); });
}

}  // namespace roomescape
