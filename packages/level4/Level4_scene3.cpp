// Room 3 of level 4, the last: the wired crate, the window blind, the clockwork machine, the
// bolted hatch, the sand box, the parcel, the cabinet the machine opens, and the stone flower
// that takes four gems, with the exit door in its scene view.
//
// The chain: the pliers from room 2 (item 22) cut the crate's wire (s3m1) on the crank
// (item 23); the crank winds the blind up (s3m2) on the scissors (item 24); the scissors open the
// parcel (s3m6) on the spanner (item 25); the spanner opens the hatch (s3m4) on the shovel
// (item 26); the shovel digs the big gear (item 27) and the egg (item 28) out of the sand box
// (s3m5); the egg's window gives the small gear (item 29); both gears set the machine going
// (s3m3), which opens the cabinet (s3m7) on the green and the yellow gem (items 30 and 31).
// The four gems (items 14, 19, 30 and 31) on the stone flower (s3m8) open the exit door.

#include "packages/framework/bind.h"
#include "packages/framework/multi_target.h"
#include "packages/level4/Level4.h"

namespace roomescape {

using platform::ClipRef;
using platform::Event;

const Level4::Rows Level4::room3 = {
    .spots = {{3, 2, &Level4::Z_2_CLIP3, &Level4::Z_2_CLIP3_FUN_1, &Level4::Z_2_CLIP3_FUN_2},
              {3, 3, &Level4::Z_3_CLIP3, &Level4::Z_3_CLIP3_FUN_1, &Level4::Z_3_CLIP3_FUN_2},
              {3, 7, &Level4::Z_7_CLIP3, &Level4::Z_7_CLIP3_FUN_1, &Level4::Z_7_CLIP3_FUN_2},
              {3, 8, &Level4::Z_8_CLIP3, &Level4::Z_8_CLIP3_FUN_1, &Level4::Z_8_CLIP3_FUN_2}},
    .uses =
        {{.name = "Z_1_CLIP3", .scene = 3, .spot = 1, .item = 22, .flag = 32, .reward = 23},
         {.name = "Z_4_CLIP3", .scene = 3, .spot = 4, .item = 25, .flag = 36, .reward = 26},
         {.name = "Z_5_CLIP3", .scene = 3, .spot = 5, .item = 26, .flag = 37, .reward = {27, 28}},
         {.name = "Z_6_CLIP3", .scene = 3, .spot = 6, .item = 24, .flag = 35, .reward = 25}},
};

// The exit door is s3m8's scene-view state clip: the last gem sets it going (flag 46).
const ExitDoor Level4::exitDoor = {.opens = 46, .opened = 47};

// ---------------------------------------------------------------------------------------------
// Spot 2: the window blind. The crank (item 23) goes on its spindle; a tap then winds the blind
// up on the scissors (item 24).

void Level4::Z_2_CLIP3_FUN_1() {
    if (flag(34)) {
        showSceneView(Z_2_CLIP3, 2, "a3", 24);
    } else {
        showSceneView(Z_2_CLIP3, 2, flag(33) ? "a2" : "a1");
    }
}

void Level4::Z_2_CLIP3_FUN_2() {
    showCloseUp(Z_2_CLIP3, 2,
                {{"a1", &Level4::Z_2_CLIP3_SUB_FUN_1},
                 {"a2", &Level4::Z_2_CLIP3_SUB_FUN_2},
                 {"a3", &Level4::Z_2_CLIP3_SUB_FUN_3},
                 {"a4", &Level4::Z_2_CLIP3_SUB_FUN_4}});
}

// The crank leaves the inventory at the use and its flag comes with the state after it: a
// crank taken and no longer held is on the spindle already, so no save between the two can
// leave the blind without its crank.
void Level4::Z_2_CLIP3_SUB_FUN_1() {
    const ClipRef view = subOf(Z_2_CLIP3, 2);
    if (flag(33) || (taken(23) && !isHeld(23))) {
        view->gotoAndStop("a2");
        return;
    }
    view->gotoAndStop("a1");
    useTarget(view, 23);
}

void Level4::Z_2_CLIP3_SUB_FUN_2() {
    const ClipRef view = subOf(Z_2_CLIP3, 2);
    if (flag(34)) {
        view->gotoAndStop("a4");
        return;
    }
    view->gotoAndStop("a2");
    setFlag(33);
    EnabledFunc();
    arm(view->child("clickmc"), this, &Level4::Z_2_CLIP3_CLICK_FUN);
}

void Level4::Z_2_CLIP3_CLICK_FUN(Event& e) {
    disarm(e.currentTarget, this, &Level4::Z_2_CLIP3_CLICK_FUN);
    subOf(Z_2_CLIP3, 2)->gotoAndPlay("a3");
}

void Level4::Z_2_CLIP3_SUB_FUN_3() {
    setFlag(34);
    DisabledFunc();
}

void Level4::Z_2_CLIP3_SUB_FUN_4() {
    const ClipRef view = subOf(Z_2_CLIP3, 2);
    EnabledFunc();
    view->gotoAndStop("a4");
    offer(view, 24);
}

// ---------------------------------------------------------------------------------------------
// Spot 3: the clockwork machine. The big gear (item 27), then the small gear (item 29) set it
// going; the close-up closes by itself, once, and the cabinet (s3m7) opens when next looked at.

void Level4::Z_3_CLIP3_FUN_1() {
    showSceneView(Z_3_CLIP3, 3, flag(39) ? "a2" : "a1");
}

void Level4::Z_3_CLIP3_FUN_2() {
    showCloseUp(Z_3_CLIP3, 3,
                {{"a1", &Level4::Z_3_CLIP3_SUB_FUN_1},
                 {"a2", &Level4::Z_3_CLIP3_SUB_FUN_2},
                 {"a3", &Level4::Z_3_CLIP3_SUB_FUN_3},
                 {"a4", &Level4::Z_3_CLIP3_SUB_FUN_4},
                 {"a5", &Level4::Z_3_CLIP3_SUB_FUN_5}});
}

void Level4::Z_3_CLIP3_SUB_FUN_1() {
    const ClipRef view = subOf(Z_3_CLIP3, 3);
    if (flag(39)) {
        view->gotoAndStop("a3");
        return;
    }
    view->gotoAndStop("a1");
    useTarget(view, 27);
}

void Level4::Z_3_CLIP3_SUB_FUN_2() {
    DisabledFunc();
    setFlag(39);
}

void Level4::Z_3_CLIP3_SUB_FUN_3() {
    const ClipRef view = subOf(Z_3_CLIP3, 3);
    if (flag(40)) {
        view->gotoAndStop("a5");
        return;
    }
    view->gotoAndStop("a3");
    EnabledFunc();
    useTarget(view, 29, "hitMc1");
}

void Level4::Z_3_CLIP3_SUB_FUN_4() {
    DisabledFunc();
    setFlag(40);
}

void Level4::Z_3_CLIP3_SUB_FUN_5() {
    const ClipRef view = subOf(Z_3_CLIP3, 3);
    view->gotoAndStop("a5");
    closeItselfOnce(view, 50, true);
}

// ---------------------------------------------------------------------------------------------
// Spot 7: the cabinet, shut until the machine has run (flag 40); its close-up then plays it open
// once, on the two gems.

void Level4::Z_7_CLIP3_FUN_1() {
    if (flag(41)) {
        showSceneView(Z_7_CLIP3, 7, "a2", {30, 31});
    } else {
        showSceneView(Z_7_CLIP3, 7, "a1");
    }
}

void Level4::Z_7_CLIP3_FUN_2() {
    showCloseUp(Z_7_CLIP3, 7,
                {{"a1", &Level4::Z_7_CLIP3_SUB_FUN_1},
                 {"a2", &Level4::Z_7_CLIP3_SUB_FUN_2},
                 {"a3", &Level4::Z_7_CLIP3_SUB_FUN_3}});
}

void Level4::Z_7_CLIP3_SUB_FUN_1() {
    const ClipRef view = subOf(Z_7_CLIP3, 7);
    if (flag(41)) {
        view->gotoAndStop("a3");
        return;
    }
    view->gotoAndStop("a1");
    if (flag(40)) view->gotoAndPlay("a2");
}

void Level4::Z_7_CLIP3_SUB_FUN_2() {
    DisabledFunc();
    setFlag(41);
}

void Level4::Z_7_CLIP3_SUB_FUN_3() {
    const ClipRef view = subOf(Z_7_CLIP3, 7);
    EnabledFunc();
    view->gotoAndStop("a3");
    offer(view, {30, 31});
}

// ---------------------------------------------------------------------------------------------
// Spot 8: the stone flower, whose four sockets take the four gems in any order, one a tap; its
// scene view is the exit door.

// The gems may come in any order; which sockets are filled lives in their flags alone.
const MultiTarget Level4::flower = {
    .name = "hitFlower",
    .sockets = {{14, 42, "s14"}, {19, 43, "s19"}, {30, 44, "s30"}, {31, 45, "s31"}},
    .done = 46,
    .playOn = "a2"};

void Level4::Z_8_CLIP3_FUN_1() {
    Z_8_CLIP3->gotoAndStop("a1");
    bindExitDoor(exitDoor, stateOf(Z_8_CLIP3, 8));
}

void Level4::Z_8_CLIP3_FUN_2() {
    showCloseUp(Z_8_CLIP3, 8,
                {{"a1", &Level4::Z_8_CLIP3_SUB_FUN_1},
                 {"a2", &Level4::Z_8_CLIP3_SUB_FUN_2},
                 {"a3", &Level4::Z_8_CLIP3_SUB_FUN_3}});
}

void Level4::Z_8_CLIP3_SUB_FUN_1() {
    const ClipRef view = subOf(Z_8_CLIP3, 8);
    if (flag(46)) {
        view->gotoAndStop("a3");
        return;
    }
    view->gotoAndStop("a1");
    showMarkers(*this, flower, view);
    armMultiTarget(*this, flower, view);
}

void Level4::Z_8_CLIP3_SUB_FUN_2() {
    DisabledFunc();
    setFlag(46);
}

// The exit door sets the guard (flag 47) as it opens.
void Level4::Z_8_CLIP3_SUB_FUN_3() {
    const ClipRef view = subOf(Z_8_CLIP3, 8);
    view->gotoAndStop("a3");
    closeItselfOnce(view, 47, false);
}

}  // namespace roomescape
