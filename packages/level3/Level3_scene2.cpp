// Room 2 of level 3, the boat shed: the padlocked box, the tool locker with its three-dial lock,
// the battery lantern, and the fishing rod leaning by the water barrel. The tin box lying on the
// floor is offered by the room's entry.

#include "packages/framework/bind.h"
#include "packages/level3/Level3.h"

namespace roomescape {

using platform::ClipRef;
using platform::Event;

// Spot 1, the padlocked box: the iron key (item 8) opens it on the envelope (item 9). Spot 2,
// the tool locker: a three-dial lock (code 4 3 6, dials 1..6, its clue the slide viewer of the
// cellar) that gives the gear (item 11). Spot 3, the lantern: the battery (item 3) lights it,
// and its light shows the code of the cellar's sea chest on the wall; the spot stays open until
// that chest is opened.
const Level3::Rows Level3::room2 = {
    .uses = {{.name = "Z_1_CLIP2", .scene = 2, .spot = 1, .item = 8, .flag = 9, .reward = 9},
             {.name = "Z_3_CLIP2", .scene = 2, .spot = 3, .item = 3, .flag = 4}},
    .locks = {{.name = "Z_2_CLIP2",
               .scene = 2,
               .spot = 2,
               .answer = {4, 3, 6},
               .wrap = 7,
               .clues = {11},
               .solved = 12,
               .reward = 11,
               .downPress = true,
               .click = "Z_2_CLIP2_CLICK",
               .dialTap = "NUM_CHANGE_FUN_2"}},
};

// ---------------------------------------------------------------------------------------------
// The fishing rod. It stands in the room itself, so the magnet is used with no close-up open,
// and the rod tests the selection on its own: the magnet on its line fishes the iron key
// (item 8) out of the barrel.

void Level3::stickFun() {
    stick = container(2)->child("stick");
    bind(
        this, stick,
        {{"a1", &Level3::stick_FUN_1}, {"a2", &Level3::stick_FUN_2}, {"a3", &Level3::stick_FUN_3}});
}

void Level3::stick_FUN_1() {
    if (flag(8)) {
        stick->gotoAndStop("a3");
        return;
    }
    stick->gotoAndStop("a1");
    arm(stick->child("hitMc"), this, &Level3::stickhit);
}

// The magnet is taken only while it is still held: its parked slot may still show selected.
void Level3::stickhit(Event& e) {
    if (flag(8) || !isHeld(7) || !isSelected(7)) return;
    setFlag(8);
    OBJECT_SPLICE_FUN(7);
    disarm(e.currentTarget, this, &Level3::stickhit);
    stick->gotoAndPlay("a2");
}

void Level3::stick_FUN_2() {
    setFlag(8);
    DisabledFunc();
}

void Level3::stick_FUN_3() {
    EnabledFunc();
    stick->gotoAndStop("a3");
    offer(stick, 8);
}

}  // namespace roomescape
