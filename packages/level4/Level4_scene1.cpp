// Room 1 of level 4, where the level starts with no way out: the barrel's clamp, the crate,
// the cupboard behind the chair, the note board and its padlocked chest, the flower pot, the
// clock, the strongbox and door 1's lock; and in the room itself the barrel, the chair and
// door 1's picture.
//
// The chain: the crowbar (item 1) prises the clamp off the barrel (s1m1), which bursts open on
// the hammer (item 2); the hammer knocks the crate open (s1m2) on the rag (item 3); the rag and
// the oil can (item 6) free the jar's lid in the jar's window (item 4), on a chair wheel
// (item 5); the wheel lets the chair roll aside from the cupboard (s1m3), which holds the torch
// (item 7); the torch lights the note board (s1m4) and the chest's code on it (s1m5), the chest
// holds the seed bag (item 8); the seeds in the flower pot (s1m6) grow a plant that knocks the
// magnet (item 9) off the shelf; the magnet draws the coin (item 10) out of the clock (s1m7);
// the coin in the music box's window (item 11) gives the little key (item 12); the little key
// opens the strongbox (s1m8) on the door key (item 13) and the blue gem (item 14); the door key
// opens door 1 (s1m9) and the way to room 2.

#include <string>

#include "packages/framework/bind.h"
#include "packages/level4/Level4.h"

namespace roomescape {

using platform::ClipRef;
using platform::Event;

const Level4::Rows Level4::room1 = {
    .spots = {{1, 1, &Level4::Z_1_CLIP1, &Level4::Z_1_CLIP1_FUN_1, &Level4::Z_1_CLIP1_FUN_2},
              {1, 3, &Level4::Z_3_CLIP1, &Level4::Z_3_CLIP1_FUN_1, &Level4::Z_3_CLIP1_FUN_2},
              {1, 4, &Level4::Z_4_CLIP1, &Level4::Z_4_CLIP1_FUN_1, &Level4::Z_4_CLIP1_FUN_2},
              {1, 6, &Level4::Z_6_CLIP1, &Level4::Z_6_CLIP1_FUN_1, &Level4::Z_6_CLIP1_FUN_2},
              {1, 9, &Level4::Z_9_CLIP1, &Level4::Z_9_CLIP1_FUN_1, &Level4::Z_9_CLIP1_FUN_2}},
    .uses =
        {{.name = "Z_2_CLIP1", .scene = 1, .spot = 2, .item = 2, .flag = 4, .reward = 3},
         {.name = "Z_7_CLIP1", .scene = 1, .spot = 7, .item = 9, .flag = 13, .reward = 10},
         {.name = "Z_8_CLIP1", .scene = 1, .spot = 8, .item = 12, .flag = 15, .reward = {13, 14}}},
    // The chest's code comes from the note board, seen by torchlight (flag 9).
    .locks = {{.name = "Z_5_CLIP1",
               .scene = 1,
               .spot = 5,
               .answer = {7, 3, 4, 6},
               .wrap = 11,
               .clues = {9},
               .solved = 10,
               .reward = 8,
               .click = "Z_5_CLIP1_CLICK",
               .dialTap = "NUM_CHANGE_FUN_5"}},
};

// ---------------------------------------------------------------------------------------------
// Spot 1: the barrel's clamp. The crowbar (item 1) prises it; the close-up closes by itself and
// the clamp falls off in the scene view, which sets the barrel going (flag 2).

void Level4::Z_1_CLIP1_FUN_1() {
    Z_1_CLIP1->gotoAndStop("a1");
    bind(this, stateOf(Z_1_CLIP1, 1),
         {{"a1", &Level4::Z_1_CLIP1_SUB2_FUN_1},
          {"a2", &Level4::Z_1_CLIP1_SUB2_FUN_2},
          {"a3", &Level4::Z_1_CLIP1_SUB2_FUN_3}});
}

void Level4::Z_1_CLIP1_SUB2_FUN_1() {
    const ClipRef view = stateOf(Z_1_CLIP1, 1);
    if (flag(2)) {
        view->gotoAndStop("a3");
        return;
    }
    view->gotoAndStop("a1");
    if (flag(1)) view->gotoAndPlay("a2");
}

void Level4::Z_1_CLIP1_SUB2_FUN_2() {
    DisabledFunc();
    setFlag(2);
}

// The barrel's first state runs on the next frame and, flag 2 being set, bursts it open.
void Level4::Z_1_CLIP1_SUB2_FUN_3() {
    stateOf(Z_1_CLIP1, 1)->gotoAndStop("a3");
    EnabledFunc();
    barelFun();
}

void Level4::Z_1_CLIP1_FUN_2() {
    showCloseUp(Z_1_CLIP1, 1,
                {{"a1", &Level4::Z_1_CLIP1_SUB_FUN_1},
                 {"a2", &Level4::Z_1_CLIP1_SUB_FUN_2},
                 {"a3", &Level4::Z_1_CLIP1_SUB_FUN_3}});
}

void Level4::Z_1_CLIP1_SUB_FUN_1() {
    const ClipRef view = subOf(Z_1_CLIP1, 1);
    if (flag(1)) {
        view->gotoAndStop("a3");
        return;
    }
    view->gotoAndStop("a1");
    useTarget(view, 1);
}

void Level4::Z_1_CLIP1_SUB_FUN_2() {
    DisabledFunc();
    setFlag(1);
}

// The guard (flag 2) is set by the scene view once it has played.
void Level4::Z_1_CLIP1_SUB_FUN_3() {
    const ClipRef view = subOf(Z_1_CLIP1, 1);
    view->gotoAndStop("a3");
    closeItselfOnce(view, 2, false);
}

// ---------------------------------------------------------------------------------------------
// Spot 3: the cupboard, shut off by the chair until the chair has rolled aside.

void Level4::Z_3_CLIP1_FUN_1() {
    showSceneView(Z_3_CLIP1, 3, taken(7) ? "a2" : "a1");
}

void Level4::Z_3_CLIP1_FUN_2() {
    showCloseUp(Z_3_CLIP1, 3, {{"a1", &Level4::Z_3_CLIP1_SUB_FUN_1}});
}

void Level4::Z_3_CLIP1_SUB_FUN_1() {
    const ClipRef view = subOf(Z_3_CLIP1, 3);
    view->gotoAndStop("a1");
    offer(view, 7);
}

// ---------------------------------------------------------------------------------------------
// Spot 4: the note board, the clue of the chest's lock. A tap pulls its cover aside; the board
// is too dark to read until the torch (item 7) lights it (flag 9). It stays open to look at
// until the chest is open.

void Level4::Z_4_CLIP1_FUN_1() {
    showSceneView(Z_4_CLIP1, 4, flag(9) ? "a3" : flag(8) ? "a2" : "a1");
}

void Level4::Z_4_CLIP1_FUN_2() {
    showCloseUp(Z_4_CLIP1, 4,
                {{"a1", &Level4::Z_4_CLIP1_SUB_FUN_1},
                 {"a2", &Level4::Z_4_CLIP1_SUB_FUN_2},
                 {"a3", &Level4::Z_4_CLIP1_SUB_FUN_3},
                 {"a4", &Level4::Z_4_CLIP1_SUB_FUN_4},
                 {"a5", &Level4::Z_4_CLIP1_SUB_FUN_5}});
}

void Level4::Z_4_CLIP1_SUB_FUN_1() {
    const ClipRef view = subOf(Z_4_CLIP1, 4);
    if (flag(8)) {
        view->gotoAndStop("a3");
        return;
    }
    view->gotoAndStop("a1");
    arm(view->child("clickmc"), this, &Level4::Z_4_CLIP1_CLICK);
}

void Level4::Z_4_CLIP1_CLICK(Event& e) {
    const ClipRef click = e.currentTarget;
    disarm(click, this, &Level4::Z_4_CLIP1_CLICK);
    subOf(Z_4_CLIP1, 4)->gotoAndPlay("a2");
}

void Level4::Z_4_CLIP1_SUB_FUN_2() {
    DisabledFunc();
    setFlag(8);
}

void Level4::Z_4_CLIP1_SUB_FUN_3() {
    const ClipRef view = subOf(Z_4_CLIP1, 4);
    if (flag(9)) {
        view->gotoAndStop("a5");
        return;
    }
    view->gotoAndStop("a3");
    EnabledFunc();
    useTarget(view, 7);
}

void Level4::Z_4_CLIP1_SUB_FUN_4() {
    DisabledFunc();
    setFlag(9);
}

void Level4::Z_4_CLIP1_SUB_FUN_5() {
    subOf(Z_4_CLIP1, 4)->gotoAndStop("a5");
    EnabledFunc();
}

// ---------------------------------------------------------------------------------------------
// Spot 6: the flower pot. The seeds (item 8) go in; once the close-up has closed, the plant
// grows in the scene view and knocks the magnet (item 9) down beside it. Input is free during the
// close's delay, so Down may come first: the plant then grows at that entry and the delay only
// lifts the lock.

void Level4::Z_6_CLIP1_FUN_1() {
    Z_6_CLIP1->gotoAndStop("a1");
    bind(this, stateOf(Z_6_CLIP1, 6),
         {{"a1", &Level4::Z_6_CLIP1_SUB2_FUN_1},
          {"a2", &Level4::Z_6_CLIP1_SUB2_FUN_2},
          {"a3", &Level4::Z_6_CLIP1_SUB2_FUN_3}});
}

void Level4::Z_6_CLIP1_SUB2_FUN_1() {
    const ClipRef view = stateOf(Z_6_CLIP1, 6);
    if (flag(12)) {
        view->gotoAndStop("a3");
        return;
    }
    view->gotoAndStop("a1");
    if (flag(11)) view->gotoAndPlay("a2");
}

void Level4::Z_6_CLIP1_SUB2_FUN_2() {
    DisabledFunc();
    setFlag(12);
}

void Level4::Z_6_CLIP1_SUB2_FUN_3() {
    const ClipRef view = stateOf(Z_6_CLIP1, 6);
    view->gotoAndStop("a3");
    EnabledFunc();
    offer(view, 9);
}

void Level4::Z_6_CLIP1_FUN_2() {
    showCloseUp(Z_6_CLIP1, 6,
                {{"a1", &Level4::Z_6_CLIP1_SUB_FUN_1},
                 {"a2", &Level4::Z_6_CLIP1_SUB_FUN_2},
                 {"a3", &Level4::Z_6_CLIP1_SUB_FUN_3}});
}

void Level4::Z_6_CLIP1_SUB_FUN_1() {
    const ClipRef view = subOf(Z_6_CLIP1, 6);
    if (flag(11)) {
        view->gotoAndStop("a3");
        return;
    }
    view->gotoAndStop("a1");
    useTarget(view, 8);
}

void Level4::Z_6_CLIP1_SUB_FUN_2() {
    DisabledFunc();
    setFlag(11);
}

void Level4::Z_6_CLIP1_SUB_FUN_3() {
    const ClipRef view = subOf(Z_6_CLIP1, 6);
    EnabledFunc();
    view->gotoAndStop("a3");
    if (!flag(12)) autoCloseLater(view);
}

// ---------------------------------------------------------------------------------------------
// Spot 9: door 1's lock. The door key (item 13) turns in it; the close-up closes by itself, the
// room's Right arrow shows and door 1 swings open in the same entry.

void Level4::Z_9_CLIP1_FUN_1() {
    showSceneView(Z_9_CLIP1, 9, flag(16) ? "a2" : "a1");
}

void Level4::Z_9_CLIP1_FUN_2() {
    showCloseUp(Z_9_CLIP1, 9,
                {{"a1", &Level4::Z_9_CLIP1_SUB_FUN_1},
                 {"a2", &Level4::Z_9_CLIP1_SUB_FUN_2},
                 {"a3", &Level4::Z_9_CLIP1_SUB_FUN_3}});
}

void Level4::Z_9_CLIP1_SUB_FUN_1() {
    const ClipRef view = subOf(Z_9_CLIP1, 9);
    if (flag(16)) {
        view->gotoAndStop("a3");
        return;
    }
    view->gotoAndStop("a1");
    useTarget(view, 13);
}

void Level4::Z_9_CLIP1_SUB_FUN_2() {
    DisabledFunc();
    setFlag(16);
}

void Level4::Z_9_CLIP1_SUB_FUN_3() {
    const ClipRef view = subOf(Z_9_CLIP1, 9);
    view->gotoAndStop("a3");
    closeItselfOnce(view, 17, true);
    door1Fun();
}

// ---------------------------------------------------------------------------------------------
// The barrel: bursts open once its clamp has fallen (flag 2), it holds the hammer (item 2).

void Level4::barelFun() {
    barel = container(1)->child("barel");
    bind(
        this, barel,
        {{"a1", &Level4::barel_FUN_1}, {"a2", &Level4::barel_FUN_2}, {"a3", &Level4::barel_FUN_3}});
}

void Level4::barel_FUN_1() {
    if (flag(3)) {
        barel->gotoAndStop("a3");
        return;
    }
    barel->gotoAndStop("a1");
    if (flag(2)) barel->gotoAndPlay("a2");
}

void Level4::barel_FUN_2() {
    DisabledFunc();
    setFlag(3);
}

void Level4::barel_FUN_3() {
    EnabledFunc();
    barel->gotoAndStop("a3");
    offer(barel, 2);
}

// ---------------------------------------------------------------------------------------------
// The chair: stuck on a broken wheel in front of the cupboard (s1m3). The wheel (item 5) put on
// it lets it roll aside, which opens the cupboard without leaving the room; the chair's "a2"
// runs again at every entry, and the arming there finds the cupboard done once the torch is
// taken.

void Level4::ChairFun() {
    Chair = container(1)->child("Chair");
    bind(this, Chair, {{"a1", &Level4::Chair_FUN_1}, {"a2", &Level4::Chair_FUN_2}});
}

void Level4::Chair_FUN_1() {
    if (flag(7)) {
        Chair->gotoAndStop("a2");
        return;
    }
    Chair->gotoAndStop("a1");
    arm(Chair->child("hitMc"), this, &Level4::Chairhit);
}

// A slot whose item has gone may still show its frame 2: only the held wheel counts.
void Level4::Chairhit(Event& e) {
    if (!isSelected(5) || !isHeld(5) || flag(7)) return;
    setFlag(7);
    OBJECT_SPLICE_FUN(5);
    disarm(e.currentTarget, this, &Level4::Chairhit);
    Chair->gotoAndStop("a2");
}

void Level4::Chair_FUN_2() {
    Chair->gotoAndStop("a2");
    setFlag(7);
    COMPLETE_ARR[1][3] = 0;
    ZOOM_CALL_FUN(container(1), CFRAME, 1, 9);
}

// ---------------------------------------------------------------------------------------------
// Door 1: a picture that swings open once the close-up of its lock has closed (flag 17); the
// way through is the Right arrow.

void Level4::door1Fun() {
    door1 = container(1)->child("door1");
    bind(
        this, door1,
        {{"a1", &Level4::door1_FUN_1}, {"a2", &Level4::door1_FUN_2}, {"a3", &Level4::door1_FUN_3}});
}

void Level4::door1_FUN_1() {
    if (flag(18)) {
        door1->gotoAndStop("a3");
        return;
    }
    door1->gotoAndStop("a1");
    if (flag(17)) door1->gotoAndPlay("a2");
}

void Level4::door1_FUN_2() {
    DisabledFunc();
    setFlag(18);
}

void Level4::door1_FUN_3() {
    EnabledFunc();
    door1->gotoAndStop("a3");
}

}  // namespace roomescape
