// Room 2 of level 4: the map, three dial locks, the toy robot, the curtain and the fuse box
// behind it, the screen the fuse box powers, the vent, the desk lamp and door 2's lock; and in
// the room itself door 2's picture.
//
// The chain: the magnifier (item 15) reads the map (s2m1) and the code of the blue lock (s2m4),
// which gives the screwdriver (item 16); the screwdriver opens the vent (s2m9) on the bulb
// (item 17); the bulb lights the desk lamp (s2m10) and the code of the red lock (s2m2), which
// gives the fuse (item 18); the curtain pulled aside (s2m6) uncovers the fuse box (s2m7), whose
// fuse lights the screen (s2m8) with the code of the green lock (s2m3), which gives the red gem
// (item 19) and door 2's key (item 20); the key opens door 2 (s2m11) and the way to room 3.
// Apart from the chain, the battery from room 3 (item 21) wakes the toy robot (s2m5), which
// gives the pliers (item 22) room 3 needs.

#include "packages/framework/bind.h"
#include "packages/level4/Level4.h"

namespace roomescape {

using platform::ClipRef;
using platform::Event;

const Level4::Rows Level4::room2 = {
    .spots = {{2, 6, &Level4::Z_6_CLIP2, &Level4::Z_6_CLIP2_FUN_1, &Level4::Z_6_CLIP2_FUN_2},
              {2, 7, &Level4::Z_7_CLIP2, &Level4::Z_7_CLIP2_FUN_1, &Level4::Z_7_CLIP2_FUN_2},
              {2, 8, &Level4::Z_8_CLIP2, &Level4::Z_8_CLIP2_FUN_1, &Level4::Z_8_CLIP2_FUN_2},
              {2, 11, &Level4::Z_11_CLIP2, &Level4::Z_11_CLIP2_FUN_1, &Level4::Z_11_CLIP2_FUN_2}},
    // The map and the desk lamp are clues: they stay open to look at until their locks open.
    .uses = {{.name = "Z_1_CLIP2", .scene = 2, .spot = 1, .item = 15, .flag = 19},
             {.name = "Z_5_CLIP2", .scene = 2, .spot = 5, .item = 21, .flag = 49, .reward = 22},
             {.name = "Z_9_CLIP2", .scene = 2, .spot = 9, .item = 16, .flag = 21, .reward = 17},
             {.name = "Z_10_CLIP2", .scene = 2, .spot = 10, .item = 17, .flag = 22}},
    .locks = {{.name = "Z_2_CLIP2",
               .scene = 2,
               .spot = 2,
               .answer = {1, 5, 3, 6},
               .wrap = 7,
               .clues = {22},
               .solved = 23,
               .reward = 18,
               .click = "Z_2_CLIP2_CLICK",
               .dialTap = "NUM_CHANGE_FUN_2"},
              {.name = "Z_3_CLIP2",
               .scene = 2,
               .spot = 3,
               .answer = {5, 4, 2, 3},
               .wrap = 7,
               .clues = {26},
               .solved = 28,
               .reward = {19, 20},
               .click = "Z_3_CLIP2_CLICK",
               .dialTap = "NUM_CHANGE_FUN_3"},
              {.name = "Z_4_CLIP2",
               .scene = 2,
               .spot = 4,
               .answer = {6, 5, 2, 4},
               .wrap = 7,
               .clues = {19},
               .solved = 20,
               .reward = 16,
               .click = "Z_4_CLIP2_CLICK",
               .dialTap = "NUM_CHANGE_FUN_4"}},
};

// ---------------------------------------------------------------------------------------------
// Spot 6: the curtain. A tap pulls it aside and uncovers the fuse box (s2m7), armed at once.

void Level4::Z_6_CLIP2_FUN_1() {
    showSceneView(Z_6_CLIP2, 6, flag(24) ? "a2" : "a1");
}

void Level4::Z_6_CLIP2_FUN_2() {
    showCloseUp(Z_6_CLIP2, 6,
                {{"a1", &Level4::Z_6_CLIP2_SUB_FUN_1},
                 {"a2", &Level4::Z_6_CLIP2_SUB_FUN_2},
                 {"a3", &Level4::Z_6_CLIP2_SUB_FUN_3}});
}

void Level4::Z_6_CLIP2_SUB_FUN_1() {
    const ClipRef view = subOf(Z_6_CLIP2, 6);
    if (flag(24)) {
        view->gotoAndStop("a3");
        return;
    }
    view->gotoAndStop("a1");
    arm(view->child("clickmc"), this, &Level4::Z_6_CLIP2_CLICK);
}

void Level4::Z_6_CLIP2_CLICK(Event& e) {
    disarm(e.currentTarget, this, &Level4::Z_6_CLIP2_CLICK);
    subOf(Z_6_CLIP2, 6)->gotoAndPlay("a2");
}

void Level4::Z_6_CLIP2_SUB_FUN_2() {
    setFlag(24);
    DisabledFunc();
}

// The arming finds the curtain done and leaves its own spot, the open close-up, unarmed.
void Level4::Z_6_CLIP2_SUB_FUN_3() {
    EnabledFunc();
    subOf(Z_6_CLIP2, 6)->gotoAndStop("a3");
    COMPLETE_ARR[2][7] = 0;
    ZOOM_CALL_FUN(container(2), CFRAME, 1, 11);
}

// ---------------------------------------------------------------------------------------------
// Spot 7: the fuse box, behind the curtain. The fuse (item 18) lights the screen beside it
// (`green` in s2m8) and the close-up closes by itself; the scene view then opens the screen's
// spot, at every entry until the green lock is open.

void Level4::Z_7_CLIP2_FUN_1() {
    Z_7_CLIP2->gotoAndStop("a1");
    const ClipRef state = stateOf(Z_7_CLIP2, 7);
    if (!flag(25)) {
        state->gotoAndStop("a1");
        return;
    }
    state->gotoAndStop("a2");
    COMPLETE_ARR[2][8] = 0;
    ZOOM_CALL_FUN(container(2), CFRAME, 1, 11);
}

void Level4::Z_7_CLIP2_FUN_2() {
    showCloseUp(Z_7_CLIP2, 7,
                {{"a1", &Level4::Z_7_CLIP2_SUB_FUN_1},
                 {"a2", &Level4::Z_7_CLIP2_SUB_FUN_2},
                 {"a3", &Level4::Z_7_CLIP2_SUB_FUN_3}});
}

void Level4::Z_7_CLIP2_SUB_FUN_1() {
    const ClipRef view = subOf(Z_7_CLIP2, 7);
    if (flag(25)) {
        view->gotoAndStop("a3");
        return;
    }
    view->gotoAndStop("a1");
    useTarget(view, 18);
}

void Level4::Z_7_CLIP2_SUB_FUN_2() {
    DisabledFunc();
    setFlag(25);
    container(2)->child("m8")->child("green")->setVisible(true);
}

void Level4::Z_7_CLIP2_SUB_FUN_3() {
    const ClipRef view = subOf(Z_7_CLIP2, 7);
    view->gotoAndStop("a3");
    closeItselfOnce(view, 27, true);
}

// ---------------------------------------------------------------------------------------------
// Spot 8: the screen, dark until the fuse box has its fuse. Opening its close-up is all it
// takes to read the green lock's code (flag 26).

void Level4::Z_8_CLIP2_FUN_1() {
    Z_8_CLIP2->gotoAndStop("a1");
    Z_8_CLIP2->child("green")->setVisible(flag(25));
}

void Level4::Z_8_CLIP2_FUN_2() {
    showCloseUp(Z_8_CLIP2, 8, {{"a1", &Level4::Z_8_CLIP2_SUB_FUN_1}});
}

void Level4::Z_8_CLIP2_SUB_FUN_1() {
    subOf(Z_8_CLIP2, 8)->gotoAndStop("a1");
    setFlag(26);
}

// ---------------------------------------------------------------------------------------------
// Spot 11: door 2's lock. Its key (item 20) turns in it; the close-up closes by itself, the
// room's Right arrow shows and door 2 swings open.

void Level4::Z_11_CLIP2_FUN_1() {
    showSceneView(Z_11_CLIP2, 11, flag(29) ? "a2" : "a1");
}

void Level4::Z_11_CLIP2_FUN_2() {
    showCloseUp(Z_11_CLIP2, 11,
                {{"a1", &Level4::Z_11_CLIP2_SUB_FUN_1},
                 {"a2", &Level4::Z_11_CLIP2_SUB_FUN_2},
                 {"a3", &Level4::Z_11_CLIP2_SUB_FUN_3}});
}

void Level4::Z_11_CLIP2_SUB_FUN_1() {
    const ClipRef view = subOf(Z_11_CLIP2, 11);
    if (flag(29)) {
        view->gotoAndStop("a3");
        return;
    }
    view->gotoAndStop("a1");
    useTarget(view, 20);
}

void Level4::Z_11_CLIP2_SUB_FUN_2() {
    DisabledFunc();
    setFlag(29);
}

void Level4::Z_11_CLIP2_SUB_FUN_3() {
    const ClipRef view = subOf(Z_11_CLIP2, 11);
    view->gotoAndStop("a3");
    closeItselfOnce(view, 30, true);
    door2Fun();
}

// ---------------------------------------------------------------------------------------------
// Door 2: a picture that swings open once the close-up of its lock has closed (flag 30).

void Level4::door2Fun() {
    door2 = container(2)->child("door2");
    bind(
        this, door2,
        {{"a1", &Level4::door2_FUN_1}, {"a2", &Level4::door2_FUN_2}, {"a3", &Level4::door2_FUN_3}});
}

void Level4::door2_FUN_1() {
    if (flag(31)) {
        door2->gotoAndStop("a3");
        return;
    }
    door2->gotoAndStop("a1");
    if (flag(30)) door2->gotoAndPlay("a2");
}

void Level4::door2_FUN_2() {
    DisabledFunc();
    setFlag(31);
}

void Level4::door2_FUN_3() {
    EnabledFunc();
    door2->gotoAndStop("a3");
}

}  // namespace roomescape
