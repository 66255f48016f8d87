// Room 2 of level 1: the key box, the tool cabinet, the floor grate, the wheel drawer (in
// Level1_locks.cpp) and the mailbox, and the projector standing in the room, which takes the slide
// and the cable and then shines room 4's order clue onto the wall there.

#include "packages/framework/bind.h"
#include "packages/level1/Level1.h"

namespace roomescape {

using platform::ClipRef;
using platform::Event;

// Spot 1, the key box: the fuse (item 10) powers it and its glass door opens on the door key
// (item 6). Spot 3, the floor grate: the hook (item 17) fishes the scissors (item 8) out.
// Spots 2 and 5 are four-dial locks: the tool cabinet (code 5 2 3 6, dials 1..6, its clue the
// lamp of room 3) gives the crowbar; the mailbox (code 7 8 9 6, dials 1..10, its clue room 4's
// flip board) gives the envelope. Spot 4, the wheel drawer, is in Level1_locks.cpp.
const Level1::Rows Level1::room2 = {
    .spots = {{2, 4, &Level1::Z_4_CLIP2, &Level1::Z_4_CLIP2_FUN_1, &Level1::Z_4_CLIP2_FUN_2}},
    .uses = {{.name = "Z_1_CLIP2", .scene = 2, .spot = 1, .item = 10, .flag = 8, .reward = 6},
             {.name = "Z_3_CLIP2", .scene = 2, .spot = 3, .item = 17, .flag = 10, .reward = 8}},
    .locks = {{.name = "Z_2_CLIP2",
               .scene = 2,
               .spot = 2,
               .answer = {5, 2, 3, 6},
               .wrap = 7,
               .clues = {19},
               .solved = 9,
               .reward = 7,
               .click = "Z_2_CLIP2_CLICK",
               .dialTap = "Z_2_CLIP2_NUM_CHANGE_FUN_3"},
              {.name = "Z_5_CLIP2",
               .scene = 2,
               .spot = 5,
               .answer = {7, 8, 9, 6},
               .wrap = 11,
               .clues = {27},
               .solved = 12,
               .reward = 9,
               .click = "Z_5_CLIP2_CLICK",
               .dialTap = "Z_5_CLIP2_NUM_CHANGE_FUN_5"}},
};

// ---------------------------------------------------------------------------------------------
// The projector. It stands in the room itself, so its two items are used with no close-up
// open, and it tests the selection on its own. It runs once; at every later entry its state is
// rebuilt from flags 13 and 14 by jumping from label to label, without its animations.

void Level1::ProjecterFun() {
    projector = container(2)->child("Projector");
    bind(this, projector,
         {{"a1", &Level1::projector_FUN_1},
          {"a2", &Level1::projector_FUN_2},
          {"a3", &Level1::projector_FUN_3},
          {"a4", &Level1::projector_FUN_4},
          {"a5", &Level1::projector_FUN_5}});
}

void Level1::projector_FUN_1() {
    if (flag(13)) {
        projector->gotoAndStop("a3");
        return;
    }
    projector->gotoAndStop("a1");
    arm(projector->child("hitMc"), this, &Level1::HitFun1);
}

// The slide is taken only while it is still held: its parked slot may still show selected.
void Level1::HitFun1(Event& e) {
    if (flag(13) || !isHeld(20) || !isSelected(20)) return;
    OBJECT_SPLICE_FUN(20);
    setFlag(13);
    disarm(e.currentTarget, this, &Level1::HitFun1);
    projector->gotoAndPlay("a2");
}

void Level1::projector_FUN_2() {
    DisabledFunc();
}

void Level1::projector_FUN_3() {
    if (flag(14)) {
        projector->gotoAndStop("a5");
        return;
    }
    projector->gotoAndStop("a3");
    EnabledFunc();
    arm(projector->child("hitMc1"), this, &Level1::HitFun2);
}

void Level1::HitFun2(Event& e) {
    if (flag(14) || !isHeld(24) || !isSelected(24)) return;
    OBJECT_SPLICE_FUN(24);
    setFlag(14);
    disarm(e.currentTarget, this, &Level1::HitFun2);
    projector->gotoAndPlay("a4");
}

void Level1::projector_FUN_4() {
    DisabledFunc();
}

// Writing the opening of room 4 spot 1 again at every entry is harmless: room 4 tests that
// spot's own completion before arming it.
void Level1::projector_FUN_5() {
    projector->gotoAndStop("a5");
    EnabledFunc();
    setFlag(15);
    COMPLETE_ARR[at(4)][at(1)] = 0;
}

}  // namespace roomescape
