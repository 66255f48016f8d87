// Room 1 of level 6, the workshop: the calendar, the drawer, the portrait, the
// lathe, the cupboard and the strongbox, the cuckoo clock and the desk lamp. The calendar, the
// portrait, the clock and the lamp each show a code, or part of one, for a lock of the house.

#include "packages/framework/bind.h"
#include "packages/level6/Level6.h"

namespace roomescape {

using platform::ClipRef;
using platform::Event;

// Spot 2, the drawer: the small key (item 7) opens it on the pendulum (item 1). Spot 3, the
// portrait: the screwdriver (item 14) takes it off the wall, and the wall behind shows the code
// of room 2's safe. Spot 8, the desk lamp: the bulb (item 8) lights the code of the strongbox.
// Spot 5, the cupboard: three dials 1 to 6, its code in the fish tank of room 2; it gives the
// slide (item 3). Spot 6, the strongbox: four dials 1 to 5, its code under the lamp; it gives
// the door key (item 4).
const Level6::Rows Level6::room1 = {
    .spots = {{1, 1, &Level6::Z_1_CLIP1, &Level6::Z_1_CLIP1_FUN_1, &Level6::Z_1_CLIP1_FUN_2}},
    .uses = {{.name = "Z_2_CLIP1", .scene = 1, .spot = 2, .item = 7, .flag = 2, .reward = 1},
             {.name = "Z_3_CLIP1", .scene = 1, .spot = 3, .item = 14, .flag = 3},
             {.name = "Z_8_CLIP1", .scene = 1, .spot = 8, .item = 8, .flag = 32}},
    .locks = {{.name = "Z_5_CLIP1",
               .scene = 1,
               .spot = 5,
               .answer = {6, 2, 4},  // Z_5_CLIP1_FIN_ARR
               .wrap = 7,
               .clues = {19},
               .solved = 6,
               .reward = 3,
               .click = "Z_5_CLIP1_CLICK",
               .dialTap = "Z_5_CLIP1_NUM_CHANGE_FUN_1"},
              {.name = "Z_6_CLIP1",
               .scene = 1,
               .spot = 6,
               .answer = {5, 1, 5, 1},  // Z_6_CLIP1_FIN_ARR
               .wrap = 6,
               .clues = {32},
               .solved = 7,
               .reward = 4,
               .click = "Z_6_CLIP1_CLICK",
               .dialTap = "Z_6_CLIP1_NUM_CHANGE_FUN_1"}},
};

// ---------------------------------------------------------------------------------------------
// Spot 1: the calendar. A tap turns its page to the first two digits of room 3's chest; the
// projector of room 2 shows the last one.

void Level6::Z_1_CLIP1_FUN_1() {
    showSceneView(Z_1_CLIP1, 1, flag(1) ? "a2" : "a1");
}

void Level6::Z_1_CLIP1_FUN_2() {
    showCloseUp(Z_1_CLIP1, 1,
                {{"a1", &Level6::Z_1_CLIP1_SUB_FUN_1},
                 {"a2", &Level6::Z_1_CLIP1_SUB_FUN_2},
                 {"a3", &Level6::Z_1_CLIP1_SUB_FUN_3}});
}

void Level6::Z_1_CLIP1_SUB_FUN_1() {
    const ClipRef view = subOf(Z_1_CLIP1, 1);
    if (flag(1)) {
        view->gotoAndStop("a3");
        return;
    }
    view->gotoAndStop("a1");
    arm(view->child("clickmc"), this, &Level6::Z_1_CLIP1_CLICK);
}

void Level6::Z_1_CLIP1_CLICK(Event& e) {
    const ClipRef click = e.currentTarget;
    disarm(click, this, &Level6::Z_1_CLIP1_CLICK);
    click->parent()->gotoAndPlay("a2");
}

void Level6::Z_1_CLIP1_SUB_FUN_2() {
    DisabledFunc();
    setFlag(1);
}

void Level6::Z_1_CLIP1_SUB_FUN_3() {
    subOf(Z_1_CLIP1, 1)->gotoAndStop("a3");
    EnabledFunc();
}

}  // namespace roomescape
