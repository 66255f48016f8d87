// Room 2 of level 1: the key box, the tool cabinet, the floor grate, the wheel drawer and the
// mailbox (the three locks among them are in Level1_locks.cpp), and the projector standing in
// the room, which takes the slide and the cable and then shines room 4's order clue onto the
// wall there.

#include "packages/Level1.h"
#include "packages/framework/bind.h"

namespace roomescape {

using platform::ClipRef;
using platform::Event;

void Level1::ZOOM_SHOTS_FUN_2() {
    Z_1_FUN2();
    Z_2_FUN2();
    Z_3_FUN2();
    Z_4_FUN2();
    Z_5_FUN2();
    ProjecterFun();
}

void Level1::Z_1_FUN2() {
    bindSpot(Z_1_CLIP2, 2, 1, &Level1::Z_1_CLIP2_FUN_1, &Level1::Z_1_CLIP2_FUN_2);
}
void Level1::Z_2_FUN2() {
    bindSpot(Z_2_CLIP2, 2, 2, &Level1::Z_2_CLIP2_FUN_1, &Level1::Z_2_CLIP2_FUN_2);
}
void Level1::Z_3_FUN2() {
    bindSpot(Z_3_CLIP2, 2, 3, &Level1::Z_3_CLIP2_FUN_1, &Level1::Z_3_CLIP2_FUN_2);
}
void Level1::Z_4_FUN2() {
    bindSpot(Z_4_CLIP2, 2, 4, &Level1::Z_4_CLIP2_FUN_1, &Level1::Z_4_CLIP2_FUN_2);
}
void Level1::Z_5_FUN2() {
    bindSpot(Z_5_CLIP2, 2, 5, &Level1::Z_5_CLIP2_FUN_1, &Level1::Z_5_CLIP2_FUN_2);
}

// ---------------------------------------------------------------------------------------------
// Spot 1: the key box. The fuse (item 10) powers it and its glass door opens on the door key
// (item 6).

void Level1::Z_1_CLIP2_FUN_1() {
    if (flag(8)) {
        showSceneView(Z_1_CLIP2, 1, "a2", 6);
    } else {
        showSceneView(Z_1_CLIP2, 1, "a1");
    }
}

void Level1::Z_1_CLIP2_FUN_2() {
    showCloseUp(Z_1_CLIP2, 1,
                {{"a1", &Level1::Z_1_CLIP2_SUB_FUN_1},
                 {"a2", &Level1::Z_1_CLIP2_SUB_FUN_2},
                 {"a3", &Level1::Z_1_CLIP2_SUB_FUN_3}});
}

void Level1::Z_1_CLIP2_SUB_FUN_1() {
    const ClipRef view = subOf(Z_1_CLIP2, 1);
    if (flag(8)) {
        view->gotoAndStop("a3");
        return;
    }
    view->gotoAndStop("a1");
    useTarget(view, 10);
}

void Level1::Z_1_CLIP2_SUB_FUN_2() {
    DisabledFunc();
    setFlag(8);
}

void Level1::Z_1_CLIP2_SUB_FUN_3() {
    const ClipRef view = subOf(Z_1_CLIP2, 1);
    EnabledFunc();
    view->gotoAndStop("a3");
    offer(view, 6);
}

// ---------------------------------------------------------------------------------------------
// Spot 3: the floor grate. The hook (item 17) fishes the scissors (item 8) out.

void Level1::Z_3_CLIP2_FUN_1() {
    if (flag(10)) {
        showSceneView(Z_3_CLIP2, 3, "a2", 8);
    } else {
        showSceneView(Z_3_CLIP2, 3, "a1");
    }
}

void Level1::Z_3_CLIP2_FUN_2() {
    showCloseUp(Z_3_CLIP2, 3,
                {{"a1", &Level1::Z_3_CLIP2_SUB_FUN_1},
                 {"a2", &Level1::Z_3_CLIP2_SUB_FUN_2},
                 {"a3", &Level1::Z_3_CLIP2_SUB_FUN_3}});
}

void Level1::Z_3_CLIP2_SUB_FUN_1() {
    const ClipRef view = subOf(Z_3_CLIP2, 3);
    if (flag(10)) {
        view->gotoAndStop("a3");
        return;
    }
    view->gotoAndStop("a1");
    useTarget(view, 17);
}

void Level1::Z_3_CLIP2_SUB_FUN_2() {
    DisabledFunc();
    setFlag(10);
}

void Level1::Z_3_CLIP2_SUB_FUN_3() {
    const ClipRef view = subOf(Z_3_CLIP2, 3);
    EnabledFunc();
    view->gotoAndStop("a3");
    offer(view, 8);
}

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
