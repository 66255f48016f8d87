// Room 2 of level 6, the parlour: the sideboard, the slide viewer, the writing desk, the coin
// bank, the display cabinet, the music box, the fish tank, the trapdoor, the projector and the
// safe. The fuse (item 15) lies on its floor, offered at every entry of the room.

#include "packages/framework/bind.h"
#include "packages/level6/Level6.h"

namespace roomescape {

using platform::ClipRef;
using platform::Event;

// Spot 2, the slide viewer: the slide (item 3) shows the code of room 3's post box. Spot 4, the
// coin bank: the coin (item 17) drops the small key (item 7). Spot 5, the display cabinet: the
// knob (item 10) opens it on the bulb (item 8). Spot 7, the fish tank: the magnet (item 16)
// fishes up a tag with the cupboard's code. Spot 8, the trapdoor: the crowbar (item 11) prises
// it up on the tin box (item 9). Spot 9, the projector: the film (item 12) shows the last digit
// of room 3's chest.
// The locks: the sideboard (spot 1, dials 1 to 7, its code on room 3's wall chart) gives the
// gear (item 5); the writing desk (spot 3, dials 1 to 6, its code in the oiled cuckoo clock)
// the lever (item 6); the safe (spot 10, dials 1 to 10, its code behind the portrait) the knob
// (item 10).
const Level6::Rows Level6::room2 = {
    .spots = {{2, 6, &Level6::Z_6_CLIP2, &Level6::Z_6_CLIP2_FUN_1, &Level6::Z_6_CLIP2_FUN_2}},
    .uses = {{.name = "Z_2_CLIP2", .scene = 2, .spot = 2, .item = 3, .flag = 13},
             {.name = "Z_4_CLIP2", .scene = 2, .spot = 4, .item = 17, .flag = 15, .reward = 7},
             {.name = "Z_5_CLIP2", .scene = 2, .spot = 5, .item = 10, .flag = 16, .reward = 8},
             {.name = "Z_7_CLIP2", .scene = 2, .spot = 7, .item = 16, .flag = 19},
             {.name = "Z_8_CLIP2", .scene = 2, .spot = 8, .item = 11, .flag = 20, .reward = 9},
             {.name = "Z_9_CLIP2", .scene = 2, .spot = 9, .item = 12, .flag = 21}},
    .locks = {{.name = "Z_1_CLIP2",
               .scene = 2,
               .spot = 1,
               .answer = {6, 2, 5},  // Z_1_CLIP2_FIN_ARR
               .wrap = 8,
               .clues = {27},
               .solved = 12,
               .reward = 5,
               .click = "Z_1_CLIP2_CLICK",
               .dialTap = "Z_1_CLIP2_NUM_CHANGE_FUN_1"},
              {.name = "Z_3_CLIP2",
               .scene = 2,
               .spot = 3,
               .answer = {5, 4, 1},  // Z_3_CLIP2_FIN_ARR
               .wrap = 7,
               .clues = {9},
               .solved = 14,
               .reward = 6,
               .click = "Z_3_CLIP2_CLICK",
               .dialTap = "Z_3_CLIP2_NUM_CHANGE_FUN_1"},
              {.name = "Z_10_CLIP2",
               .scene = 2,
               .spot = 10,
               .answer = {7, 2, 9},  // Z_10_CLIP2_FIN_ARR
               .wrap = 11,
               .clues = {3},
               .solved = 22,
               .reward = 10,
               .click = "Z_10_CLIP2_CLICK",
               .dialTap = "Z_10_CLIP2_NUM_CHANGE_FUN_1"}},
};

// ---------------------------------------------------------------------------------------------
// Spot 6: the music box. The crank (item 2) winds it; a tap on its Play button then opens its
// drawer on the coin (item 17). Wound and left, it is still wound at the next look. Its room
// view changes only once it has played.

void Level6::Z_6_CLIP2_FUN_1() {
    if (flag(18)) {
        showSceneView(Z_6_CLIP2, 6, "a2", 17);
    } else {
        showSceneView(Z_6_CLIP2, 6, "a1");
    }
}

void Level6::Z_6_CLIP2_FUN_2() {
    showCloseUp(Z_6_CLIP2, 6,
                {{"a1", &Level6::Z_6_CLIP2_SUB_FUN_1},
                 {"a2", &Level6::Z_6_CLIP2_SUB_FUN_2},
                 {"a3", &Level6::Z_6_CLIP2_SUB_FUN_3},
                 {"a4", &Level6::Z_6_CLIP2_SUB_FUN_4},
                 {"a5", &Level6::Z_6_CLIP2_SUB_FUN_5}});
}

void Level6::Z_6_CLIP2_SUB_FUN_1() {
    const ClipRef view = subOf(Z_6_CLIP2, 6);
    if (flag(17)) {
        view->gotoAndStop("a3");
        return;
    }
    view->gotoAndStop("a1");
    useTarget(view, 2);
}

void Level6::Z_6_CLIP2_SUB_FUN_2() {
    DisabledFunc();
    setFlag(17);
}

void Level6::Z_6_CLIP2_SUB_FUN_3() {
    const ClipRef view = subOf(Z_6_CLIP2, 6);
    if (flag(18)) {
        view->gotoAndStop("a5");
        return;
    }
    view->gotoAndStop("a3");
    EnabledFunc();
    arm(view->child("clickmc"), this, &Level6::Z_6_CLIP2_CLICK);
}

void Level6::Z_6_CLIP2_CLICK(Event& e) {
    const ClipRef click = e.currentTarget;
    disarm(click, this, &Level6::Z_6_CLIP2_CLICK);
    click->parent()->gotoAndPlay("a4");
}

void Level6::Z_6_CLIP2_SUB_FUN_4() {
    setFlag(18);
    DisabledFunc();
}

void Level6::Z_6_CLIP2_SUB_FUN_5() {
    const ClipRef view = subOf(Z_6_CLIP2, 6);
    view->gotoAndStop("a5");
    EnabledFunc();
    offer(view, 17);
}

}  // namespace roomescape
