// Room 6 of level 1, the end of the corridor: the vent cover, the wall safe (its lock is in
// Level1_locks.cpp) and the slide maker. The tin box lying on the floor is offered by the
// room's entry.

#include "packages/Level1.h"

namespace roomescape {

using platform::ClipRef;

void Level1::ZOOM_SHOTS_FUN_6() {
    Z_1_FUN6();
    Z_2_FUN6();
    Z_3_FUN6();
}

void Level1::Z_1_FUN6() {
    bindSpot(Z_1_CLIP6, 6, 1, &Level1::Z_1_CLIP6_FUN_1, &Level1::Z_1_CLIP6_FUN_2);
}
void Level1::Z_2_FUN6() {
    bindSpot(Z_2_CLIP6, 6, 2, &Level1::Z_2_CLIP6_FUN_1, &Level1::Z_2_CLIP6_FUN_2);
}
void Level1::Z_3_FUN6() {
    bindSpot(Z_3_CLIP6, 6, 3, &Level1::Z_3_CLIP6_FUN_1, &Level1::Z_3_CLIP6_FUN_2);
}

// ---------------------------------------------------------------------------------------------
// Spot 1: the vent cover. The screwdriver (item 13) takes its screws out; behind it lies the
// zip pull (item 18).

void Level1::Z_1_CLIP6_FUN_1() {
    if (flag(36)) {
        showSceneView(Z_1_CLIP6, 1, "a2", 18);
    } else {
        showSceneView(Z_1_CLIP6, 1, "a1");
    }
}

void Level1::Z_1_CLIP6_FUN_2() {
    showCloseUp(Z_1_CLIP6, 1,
                {{"a1", &Level1::Z_1_CLIP6_SUB_FUN_1},
                 {"a2", &Level1::Z_1_CLIP6_SUB_FUN_2},
                 {"a3", &Level1::Z_1_CLIP6_SUB_FUN_3}});
}

void Level1::Z_1_CLIP6_SUB_FUN_1() {
    const ClipRef view = subOf(Z_1_CLIP6, 1);
    if (flag(36)) {
        view->gotoAndStop("a3");
        return;
    }
    view->gotoAndStop("a1");
    useTarget(view, 13);
}

void Level1::Z_1_CLIP6_SUB_FUN_2() {
    DisabledFunc();
    setFlag(36);
}

void Level1::Z_1_CLIP6_SUB_FUN_3() {
    const ClipRef view = subOf(Z_1_CLIP6, 1);
    EnabledFunc();
    view->gotoAndStop("a3");
    offer(view, 18);
}

// ---------------------------------------------------------------------------------------------
// Spot 3: the slide maker. The film roll (item 2) runs through it and comes out as the slide
// (item 20) for room 2's projector.

void Level1::Z_3_CLIP6_FUN_1() {
    if (flag(38)) {
        showSceneView(Z_3_CLIP6, 3, "a2", 20);
    } else {
        showSceneView(Z_3_CLIP6, 3, "a1");
    }
}

void Level1::Z_3_CLIP6_FUN_2() {
    showCloseUp(Z_3_CLIP6, 3,
                {{"a1", &Level1::Z_3_CLIP6_SUB_FUN_1},
                 {"a2", &Level1::Z_3_CLIP6_SUB_FUN_2},
                 {"a3", &Level1::Z_3_CLIP6_SUB_FUN_3}});
}

void Level1::Z_3_CLIP6_SUB_FUN_1() {
    const ClipRef view = subOf(Z_3_CLIP6, 3);
    if (flag(38)) {
        view->gotoAndStop("a3");
        return;
    }
    view->gotoAndStop("a1");
    useTarget(view, 2);
}

void Level1::Z_3_CLIP6_SUB_FUN_2() {
    DisabledFunc();
    setFlag(38);
}

void Level1::Z_3_CLIP6_SUB_FUN_3() {
    const ClipRef view = subOf(Z_3_CLIP6, 3);
    EnabledFunc();
    view->gotoAndStop("a3");
    offer(view, 20);
}

}  // namespace roomescape
