// Room 4 of level 2, where it ends: the snake basket, the picture frame, lock C, the drain, the
// lantern, lock D behind the snake, the exit door and the blue gem on the floor.

#include <string>

#include "packages/framework/bind.h"
#include "packages/level2/Level2.h"

namespace roomescape {

using platform::ClipRef;
using platform::Event;

namespace {

// Once the egg is given, the snake has left its basket for good.
void hideSnake(LevelBase& l, const ClipRef& basket) {
    if (!l.flag(33)) return;
    const ClipRef snake = basket->child("snake");
    if (snake.isSet()) snake->setVisible(false);
}

}  // namespace

// Spot 1, the basket: the flute (item 30) charms the snake out of it (flag 32); the snake then
// stands over lock D until it has had the egg. Spot 2, the empty frame: the picture (item 28)
// shows the button panel's order (flag 9). Spot 4, the drain: the magnet (item 14) fishes out
// the trowel (item 24). Spot 5, the lantern: the bulb (item 29) lights it on lock B's code
// (flag 21). Spots 2 and 5 stay open, showing their clue, until their puzzle is solved.
const Level2::Rows Level2::room4 = {
    .uses = {{.name = "Z_1_CLIP4",
              .scene = 4,
              .spot = 1,
              .item = 30,
              .flag = 32,
              .done = DoneView::OwnFrame,
              .handler = "HITFUN14_1",
              .atDoneView = hideSnake},
             {.name = "Z_2_CLIP4",
              .scene = 4,
              .spot = 2,
              .item = 28,
              .flag = 9,
              .done = DoneView::OwnFrame,
              .handler = "HITFUN24"},
             {.name = "Z_4_CLIP4",
              .scene = 4,
              .spot = 4,
              .item = 14,
              .flag = 18,
              .reward = 24,
              .done = DoneView::OwnFrame,
              .handler = "HITFUN44"},
             {.name = "Z_5_CLIP4",
              .scene = 4,
              .spot = 5,
              .item = 29,
              .flag = 21,
              .done = DoneView::OwnFrame,
              .handler = "HITFUN54"}},
    // Lock C reads its code in the letter (window 1, flag 5) and keeps the letter (item 11) when
    // it opens on the music box (item 25). Lock D reads its code on the photo (window 6, flag
    // 31) and keeps the photo (item 1); it opens the way out: input stays locked from its code
    // to the end of the level, and its close-up closes by itself once (flag 36).
    .locks = {{.name = "Z_3_CLIP4",
               .scene = 4,
               .spot = 3,
               .answer = {2, 8, 3},
               .clues = {5},
               .solved = 6,
               .reward = 25,
               .removes = 11,
               .delayMs = 100,
               .disarmOnSolve = false,
               .unlockAfterPlay = true,
               .done = DoneView::OwnFrame,
               .click = "Z_3_CLIP4_CLICK",
               .dialTap = "CLICK_FUNCTION34"},
              {.name = "Z_6_CLIP4",
               .scene = 4,
               .spot = 6,
               .answer = {1, 3, 2},
               .clues = {31},
               .solved = 35,
               .removes = 1,
               .delayMs = 100,
               .disarmOnSolve = false,
               .unlockOnEntry = true,
               .keepLockWhile = 36,
               .done = DoneView::OwnFrame,
               .atOpen =
                   [](LevelBase& l) {
                       if (l.flag(36)) return;
                       l.setFlag(36);
                       static_cast<Level2&>(l).nex1();
                   },
               .click = "Z_6_CLIP4_CLICK",
               .dialTap = "CLICK_FUNCTION64"}},
};

// Opened when lock D has opened (flag 36); flag 37 once it swings, so a later entry of the room
// goes to the completion page.
const ExitDoor Level2::door = {.opens = 36, .opened = 37, .unlockWhenOpened = true};

// Lock D's auto-close: 300 ms after the box stands open its close-up closes, the room's entry
// script runs again and the door, bound anew, plays. Nothing unlocks input on the way.
void Level2::nex1() {
    const ClipRef view = subOf(spotClip(4, 6), 6);
    autoCloseLater(view, false);
}

// ---------------------------------------------------------------------------------------------
// The snake target `m8`: with the snake out of its basket (flag 32), the egg (item 18) sends it
// away from lock D, which can be opened at once.

void Level2::SNAKE_FUN4() {
    Z_8_CLIP4 = container(4)->child("m8");
    bind(this, Z_8_CLIP4,
         {{"a1", &Level2::Z_8_CLIP4_FUN_1},
          {"a2", &Level2::Z_8_CLIP4_FUN_2},
          {"a3", &Level2::Z_8_CLIP4_FUN_3}});
}

void Level2::Z_8_CLIP4_FUN_1() {
    if (flag(33)) {
        Z_8_CLIP4->gotoAndStop("a3");
        return;
    }
    Z_8_CLIP4->gotoAndStop("a1");
    arm(Z_8_CLIP4->child("hitMc"), this, &Level2::HITFUN64);
}

// The snake shows in the basket's room view only once the flute has charmed it out.
void Level2::HITFUN64(Event& e) {
    if (flag(33) || !flag(32) || !isSelected(18) || !isHeld(18)) return;
    disarm(e.currentTarget, this, &Level2::HITFUN64);
    setFlag(33);
    OBJECT_SPLICE_FUN(18);
    hideSnake(*this, spotClip(4, 1));
    Z_8_CLIP4->gotoAndPlay("a2");
}

void Level2::Z_8_CLIP4_FUN_2() {
    DisabledFunc();
}

// Every entry of the room runs this again. From lock D's code on (flag 36) input stays locked
// until the level ends: the door is playing, or about to.
void Level2::Z_8_CLIP4_FUN_3() {
    if (!flag(36)) EnabledFunc();
    Z_8_CLIP4->gotoAndStop("a3");
    if (flag(34)) return;
    setFlag(34);
    COMPLETE_ARR[4][6] = 0;
    ZOOM_CALL_FUN(container(4), CFRAME, 1, 6);
}

}  // namespace roomescape
