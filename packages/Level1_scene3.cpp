// Room 3 of level 1: the wall panel, the shelf, the lamp, the poster, the exit door and the
// drawer. The panel, the lamp and the poster show the codes of three locks in other rooms; the
// door key opens the way out and ends the level.

#include <string>

#include "packages/Level1.h"
#include "packages/MainClass.h"
#include "packages/framework/bind.h"

namespace roomescape {

using platform::ClipRef;
using platform::Event;

void Level1::ZOOM_SHOTS_FUN_3() {
    Z_1_FUN3();
    Z_2_FUN3();
    Z_3_FUN3();
    Z_4_FUN3();
    Z_5_FUN3();
    Z_6_FUN3();
}

void Level1::Z_1_FUN3() {
    bindSpot(Z_1_CLIP3, 3, 1, &Level1::Z_1_CLIP3_FUN_1, &Level1::Z_1_CLIP3_FUN_2);
}
void Level1::Z_2_FUN3() {
    bindSpot(Z_2_CLIP3, 3, 2, &Level1::Z_2_CLIP3_FUN_1, &Level1::Z_2_CLIP3_FUN_2);
}
void Level1::Z_3_FUN3() {
    bindSpot(Z_3_CLIP3, 3, 3, &Level1::Z_3_CLIP3_FUN_1, &Level1::Z_3_CLIP3_FUN_2);
}
void Level1::Z_4_FUN3() {
    bindSpot(Z_4_CLIP3, 3, 4, &Level1::Z_4_CLIP3_FUN_1, &Level1::Z_4_CLIP3_FUN_2);
}
void Level1::Z_5_FUN3() {
    bindSpot(Z_5_CLIP3, 3, 5, &Level1::Z_5_CLIP3_FUN_1, &Level1::Z_5_CLIP3_FUN_2);
}
void Level1::Z_6_FUN3() {
    bindSpot(Z_6_CLIP3, 3, 6, &Level1::Z_6_CLIP3_FUN_1, &Level1::Z_6_CLIP3_FUN_2);
}

// ---------------------------------------------------------------------------------------------
// Spot 1: the wall panel. Its cover opens with a tap; the display behind it shows its code only
// once room 1's socket has the switch (flag 1), however often the panel is opened before.

void Level1::Z_1_CLIP3_FUN_1() {
    showSceneView(Z_1_CLIP3, 1, flag(1) ? "a3" : flag(16) ? "a2" : "a1");
}

void Level1::Z_1_CLIP3_FUN_2() {
    showCloseUp(Z_1_CLIP3, 1,
                {{"a1", &Level1::Z_1_CLIP3_SUB_FUN_1},
                 {"a2", &Level1::Z_1_CLIP3_SUB_FUN_2},
                 {"a3", &Level1::Z_1_CLIP3_SUB_FUN_3}});
}

void Level1::Z_1_CLIP3_SUB_FUN_1() {
    const ClipRef view = subOf(Z_1_CLIP3, 1);
    if (flag(16)) {
        view->gotoAndStop("a2");
        return;
    }
    view->gotoAndStop("a1");
    arm(view->child("clickmc"), this, &Level1::Z_1_CLIP3_CLICK);
}

void Level1::Z_1_CLIP3_CLICK(Event& e) {
    const ClipRef click = e.currentTarget;
    disarm(click, this, &Level1::Z_1_CLIP3_CLICK);
    click->parent()->gotoAndStop("a2");
}

void Level1::Z_1_CLIP3_SUB_FUN_2() {
    setFlag(16);
    if (flag(1)) subOf(Z_1_CLIP3, 1)->gotoAndStop("a3");
}

void Level1::Z_1_CLIP3_SUB_FUN_3() {
    EnabledFunc();
    subOf(Z_1_CLIP3, 1)->gotoAndStop("a3");
    setFlag(17);
}

// ---------------------------------------------------------------------------------------------
// Spot 2: the shelf. The scissors (item 8) cut the strap off the cable (item 24).

void Level1::Z_2_CLIP3_FUN_1() {
    if (flag(18)) {
        showSceneView(Z_2_CLIP3, 2, "a2", 24);
    } else {
        showSceneView(Z_2_CLIP3, 2, "a1");
    }
}

void Level1::Z_2_CLIP3_FUN_2() {
    showCloseUp(Z_2_CLIP3, 2,
                {{"a1", &Level1::Z_2_CLIP3_SUB_FUN_1},
                 {"a2", &Level1::Z_2_CLIP3_SUB_FUN_2},
                 {"a3", &Level1::Z_2_CLIP3_SUB_FUN_3}});
}

void Level1::Z_2_CLIP3_SUB_FUN_1() {
    const ClipRef view = subOf(Z_2_CLIP3, 2);
    if (flag(18)) {
        view->gotoAndStop("a3");
        return;
    }
    view->gotoAndStop("a1");
    useTarget(view, 8);
}

void Level1::Z_2_CLIP3_SUB_FUN_2() {
    DisabledFunc();
    setFlag(18);
}

void Level1::Z_2_CLIP3_SUB_FUN_3() {
    const ClipRef view = subOf(Z_2_CLIP3, 2);
    EnabledFunc();
    view->gotoAndStop("a3");
    offer(view, 24);
}

// ---------------------------------------------------------------------------------------------
// Spot 3: the lamp. The bulb (item 22) lights it, and its light shows the code of room 2's
// first dial lock.

void Level1::Z_3_CLIP3_FUN_1() {
    showSceneView(Z_3_CLIP3, 3, flag(19) ? "a2" : "a1");
}

void Level1::Z_3_CLIP3_FUN_2() {
    showCloseUp(Z_3_CLIP3, 3,
                {{"a1", &Level1::Z_3_CLIP3_SUB_FUN_1},
                 {"a2", &Level1::Z_3_CLIP3_SUB_FUN_2},
                 {"a3", &Level1::Z_3_CLIP3_SUB_FUN_3}});
}

// The bulb leaves the inventory at the tap, but the lamp counts as lit only at the end of its
// animation. A game saved in between comes back with the bulb gone and the flag clear: a bulb
// taken and no longer held is in the lamp, so the lamp lights all the same.
void Level1::Z_3_CLIP3_SUB_FUN_1() {
    const ClipRef view = subOf(Z_3_CLIP3, 3);
    if (flag(19) || (taken(22) && !isHeld(22))) {
        view->gotoAndStop("a3");
        return;
    }
    view->gotoAndStop("a1");
    useTarget(view, 22);
}

void Level1::Z_3_CLIP3_SUB_FUN_2() {
    DisabledFunc();
}

void Level1::Z_3_CLIP3_SUB_FUN_3() {
    EnabledFunc();
    subOf(Z_3_CLIP3, 3)->gotoAndStop("a3");
    setFlag(19);
}

// ---------------------------------------------------------------------------------------------
// Spot 4: the poster. Looking at it is all it takes to know room 6's code.

void Level1::Z_4_CLIP3_FUN_1() {
    showSceneView(Z_4_CLIP3, 4);
}

void Level1::Z_4_CLIP3_FUN_2() {
    showCloseUp(Z_4_CLIP3, 4, {{"a1", &Level1::Z_4_CLIP3_SUB_FUN_1}});
}

void Level1::Z_4_CLIP3_SUB_FUN_1() {
    subOf(Z_4_CLIP3, 4)->gotoAndStop("a1");
    setFlag(20);
}

// ---------------------------------------------------------------------------------------------
// Spot 5: the exit door. The door key (item 6) unlocks it and the close-up closes by itself;
// the room view then shows the door `door`, which swings open and hands the level's end to the
// shell. A game continued after the door began to open goes straight to the completion page.

void Level1::Z_5_CLIP3_FUN_1() {
    Z_5_CLIP3->gotoAndStop("a1");
    const ClipRef state = Z_5_CLIP3->child("m5_2");
    if (!flag(23)) {
        state->gotoAndStop("a1");
        return;
    }
    state->gotoAndStop("a2");
    bind(this, state->child("door"),
         {{"a1", &Level1::Z_5_CLIP3_DOOR_FUN_1},
          {"a2", &Level1::Z_5_CLIP3_DOOR_FUN_2},
          {"a3", &Level1::Z_5_CLIP3_DOOR_FUN_3},
          {"a4", &Level1::Z_5_CLIP3_DOOR_FUN_4}});
}

void Level1::Z_5_CLIP3_FUN_2() {
    showCloseUp(Z_5_CLIP3, 5,
                {{"a1", &Level1::Z_5_CLIP3_SUB_FUN_1},
                 {"a2", &Level1::Z_5_CLIP3_SUB_FUN_2},
                 {"a3", &Level1::Z_5_CLIP3_SUB_FUN_3}});
}

void Level1::Z_5_CLIP3_SUB_FUN_1() {
    const ClipRef view = subOf(Z_5_CLIP3, 5);
    if (flag(21)) {
        view->gotoAndStop("a3");
        return;
    }
    view->gotoAndStop("a1");
    useTarget(view, 6);
}

void Level1::Z_5_CLIP3_SUB_FUN_2() {
    DisabledFunc();
    setFlag(21);
}

// The door shows only once the close-up has closed itself. A close-up re-opened by a continued
// game comes here with input free: it is locked until the close as after the key's use, for a
// Down in the meantime would leave the door unshown until the next entry of the room.
void Level1::Z_5_CLIP3_SUB_FUN_3() {
    const ClipRef view = subOf(Z_5_CLIP3, 5);
    view->gotoAndStop("a3");
    if (flag(23)) return;
    DisabledFunc();
    autoCloseLater(view, true, [this] { setFlag(23); });
}

void Level1::Z_5_CLIP3_DOOR_FUN_1() {
    const ClipRef door = Z_5_CLIP3->child("m5_2")->child("door");
    if (flag(24)) {
        door->gotoAndStop("a4");
        return;
    }
    if (!flag(23)) return;
    DisabledFunc();
    door->gotoAndPlay("a2");
}

void Level1::Z_5_CLIP3_DOOR_FUN_2() {
    DisabledFunc();
    setFlag(24);
    app().LevelCompletbg = true;
    levelChild("LeftBtn")->setVisible(false);
    levelChild("RightBtn")->setVisible(false);
}

// The shell's sequence keeps input locked and ends the level itself.
void Level1::Z_5_CLIP3_DOOR_FUN_3() {
    Z_5_CLIP3->child("m5_2")->child("door")->gotoAndStop("a3");
    app().startEndSequence();
}

void Level1::Z_5_CLIP3_DOOR_FUN_4() {
    Z_5_CLIP3->child("m5_2")->child("door")->gotoAndStop("a4");
    LEVEL_SO->clear();
    EnabledFunc();
    REMOVE_LIST();
    GAME_LEVEL->gotoAndStop("FinalPage");
}

// ---------------------------------------------------------------------------------------------
// Spot 6: the drawer. With the knob (item 16) on it, it pulls out on the key card (item 25).

void Level1::Z_6_CLIP3_FUN_1() {
    if (flag(22)) {
        showSceneView(Z_6_CLIP3, 6, "a2", 25);
    } else {
        showSceneView(Z_6_CLIP3, 6, "a1");
    }
}

void Level1::Z_6_CLIP3_FUN_2() {
    showCloseUp(Z_6_CLIP3, 6,
                {{"a1", &Level1::Z_6_CLIP3_SUB_FUN_1},
                 {"a2", &Level1::Z_6_CLIP3_SUB_FUN_2},
                 {"a3", &Level1::Z_6_CLIP3_SUB_FUN_3}});
}

void Level1::Z_6_CLIP3_SUB_FUN_1() {
    const ClipRef view = subOf(Z_6_CLIP3, 6);
    if (flag(22)) {
        view->gotoAndStop("a3");
        return;
    }
    view->gotoAndStop("a1");
    useTarget(view, 16);
}

void Level1::Z_6_CLIP3_SUB_FUN_2() {
    DisabledFunc();
    setFlag(22);
}

void Level1::Z_6_CLIP3_SUB_FUN_3() {
    const ClipRef view = subOf(Z_6_CLIP3, 6);
    EnabledFunc();
    view->gotoAndStop("a3");
    offer(view, 25);
}

}  // namespace roomescape
