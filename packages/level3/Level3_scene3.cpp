// Room 3 of level 3, the cellar: the sea chest with its five-dial lock, the card safe, the slide
// viewer, the pump that takes two items in turn, and the air vent; the flooded pit in its floor
// drains once the pump runs. The pump handle lying on the floor is offered by the room's entry.

#include "packages/framework/bind.h"
#include "packages/level3/Level3.h"

namespace roomescape {

using platform::ClipRef;
using platform::Event;

// Spot 1, the sea chest: a five-dial lock (code 5 3 4 3 6, dials 1..10, its clue the lantern of
// the shed) that gives the crank (item 4). Spot 2, the card safe: the key card (item 14) opens
// it on the hose (item 15). Spot 3, the slide viewer: the slide (item 10) shows the code of the
// shed's tool locker; the spot stays open until that locker is opened. Spot 5, the air vent:
// the screwdriver (item 1) takes its cover off; the scissors (item 2) lie behind it.
const Level3::Rows Level3::room3 = {
    .spots = {{3, 4, &Level3::Z_4_CLIP3, &Level3::Z_4_CLIP3_FUN_1, &Level3::Z_4_CLIP3_FUN_2}},
    .uses = {{.name = "Z_2_CLIP3", .scene = 3, .spot = 2, .item = 14, .flag = 17, .reward = 15},
             {.name = "Z_3_CLIP3", .scene = 3, .spot = 3, .item = 10, .flag = 11},
             {.name = "Z_5_CLIP3", .scene = 3, .spot = 5, .item = 1, .flag = 2, .reward = 2}},
    .locks = {{.name = "Z_1_CLIP3",
               .scene = 3,
               .spot = 1,
               .answer = {5, 3, 4, 3, 6},
               .wrap = 11,
               .clues = {4},
               .solved = 5,
               .reward = 4,
               .downPress = true,
               .click = "Z_1_CLIP3_CLICK",
               .dialTap = "NUM_CHANGE_FUN_1"}},
};

// ---------------------------------------------------------------------------------------------
// Spot 4: the pump. The hose (item 15) goes on its spout, then the handle (item 16) on its
// shaft; pumped, it drains the pit and the close-up closes by itself so that the pit is seen to
// empty. Each stage asks only for its own item; closed between the two, the pump opens again at
// the second.

void Level3::Z_4_CLIP3_FUN_1() {
    showSceneView(Z_4_CLIP3, 4, flag(18) ? "a2" : "a1");
}

void Level3::Z_4_CLIP3_FUN_2() {
    showCloseUp(Z_4_CLIP3, 4,
                {{"a1", &Level3::Z_4_CLIP3_SUB_FUN_1},
                 {"a2", &Level3::Z_4_CLIP3_SUB_FUN_2},
                 {"a3", &Level3::Z_4_CLIP3_SUB_FUN_3},
                 {"a4", &Level3::Z_4_CLIP3_SUB_FUN_4},
                 {"a5", &Level3::Z_4_CLIP3_SUB_FUN_5}});
}

void Level3::Z_4_CLIP3_SUB_FUN_1() {
    const ClipRef view = subOf(Z_4_CLIP3, 4);
    if (flag(18)) {
        view->gotoAndStop("a3");
        return;
    }
    view->gotoAndStop("a1");
    useTarget(view, 15);
}

void Level3::Z_4_CLIP3_SUB_FUN_2() {
    DisabledFunc();
    setFlag(18);
}

void Level3::Z_4_CLIP3_SUB_FUN_3() {
    const ClipRef view = subOf(Z_4_CLIP3, 4);
    if (flag(19)) {
        view->gotoAndStop("a5");
        return;
    }
    view->gotoAndStop("a3");
    EnabledFunc();
    useTarget(view, 16, "hitMc1");
}

void Level3::Z_4_CLIP3_SUB_FUN_4() {
    DisabledFunc();
    setFlag(19);
}

// Once the pit has begun to drain (flag 20) the close has nothing left to show: a close-up
// re-opened after that stays open until Down.
void Level3::Z_4_CLIP3_SUB_FUN_5() {
    const ClipRef view = subOf(Z_4_CLIP3, 4);
    view->gotoAndStop("a5");
    if (!flag(20)) autoCloseLater(view);
}

// ---------------------------------------------------------------------------------------------
// The flooded pit. It has no tap of its own: once the pump has run (flag 19) it drains at the
// next entry of the cellar, and the door key (item 17) lies at its bottom.

void Level3::holeFun() {
    hole = container(3)->child("hole");
    bind(this, hole,
         {{"a1", &Level3::hole_FUN_1}, {"a2", &Level3::hole_FUN_2}, {"a3", &Level3::hole_FUN_3}});
}

void Level3::hole_FUN_1() {
    if (flag(20)) {
        hole->gotoAndStop("a3");
        return;
    }
    hole->gotoAndStop("a1");
    if (flag(19)) hole->gotoAndPlay("a2");
}

void Level3::hole_FUN_2() {
    DisabledFunc();
    setFlag(20);
}

void Level3::hole_FUN_3() {
    EnabledFunc();
    hole->gotoAndStop("a3");
    offer(hole, 17);
}

}  // namespace roomescape
