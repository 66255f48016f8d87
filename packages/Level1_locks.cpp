// Level 1's five locks. Four are doors held by four dials (room 2's tool cabinet and mailbox,
// room 5's strongbox, room 6's wall safe) and differ only in their row of the table below; the
// fifth is room 2's wheel drawer, three wheels stepped up and down. A lock opens only when it
// shows its code and the clue found elsewhere has been seen, so a lucky guess opens nothing.
// Dial and wheel positions live only as long as the lock's view: they are never saved.

#include <array>
#include <string>

#include "packages/Level1.h"
#include "packages/MainClass.h"
#include "packages/framework/bind.h"
#include "platform/runtime/stage.h"

namespace roomescape {

using platform::ClipRef;
using platform::Event;

namespace {

// The pause between the solving tap and the door opening; input stays locked through it.
constexpr int kSolveDelayMs = 300;
constexpr int kDials = 4;
constexpr int kWheels = 3;

struct DialLock {
    ClipRef Level1::*spot;  // where the room's binder keeps the spot
    int k;                  // the spot's number in its room
    int wrap;               // the frame a dial turns past back to 1: it never stays on it
    const std::array<int, 5>* answer;
    int clue;    // the flag of the clue seen elsewhere
    int solved;  // the flag of the open door
    int reward;
    bool downPress;  // rooms 5 and 6 also mark the open lock in DOWN_PRESS
    Level1::Tap open;
    Level1::Tap dialTap;
};

enum LockRow { kCabinet, kMailbox, kStrongbox, kWallSafe };

const std::array<DialLock, 4> kDialLocks = {{
    {&Level1::Z_2_CLIP2, 2, 7, &Level1::Z_2_CLIP2_FIN_ARR, 19, 9, 7, false,
     &Level1::Z_2_CLIP2_CLICK, &Level1::Z_2_CLIP2_NUM_CHANGE_FUN_3},
    {&Level1::Z_5_CLIP2, 5, 11, &Level1::Z_5_CLIP2_FIN_ARR, 27, 12, 9, false,
     &Level1::Z_5_CLIP2_CLICK, &Level1::Z_5_CLIP2_NUM_CHANGE_FUN_5},
    {&Level1::Z_3_CLIP5, 3, 8, &Level1::Z_3_CLIP5_FIN_ARR, 17, 34, 16, true,
     &Level1::Z_3_CLIP5_CLICK, &Level1::Z_3_CLIP5_NUM_CHANGE_FUN_3},
    {&Level1::Z_2_CLIP6, 2, 8, &Level1::Z_2_CLIP6_FIN_ARR, 20, 37, 19, true,
     &Level1::Z_2_CLIP6_CLICK, &Level1::Z_2_CLIP6_NUM_CHANGE_FUN_3},
}};

ClipRef numbered(const ClipRef& view, const char* name, int i) {
    return view->child(name + std::to_string(i));
}

// A view closed meanwhile (the level left) plays nothing.
void playOnLater(Level1& l, const ClipRef& view) {
    l.app().stage().scheduler().after(
        kSolveDelayMs,
        [view] {
            if (view.isSet()) view->gotoAndPlay("a3");
        },
        l.lifetime());
}

// ---- the four-dial lock, one row at a time ----

ClipRef viewOf(Level1& l, const DialLock& lock) {
    return l.subOf(l.*lock.spot, lock.k);
}

void showLockInRoom(Level1& l, const DialLock& lock) {
    if (l.flag(lock.solved)) {
        l.showSceneView(l.*lock.spot, lock.k, "a2", lock.reward);
    } else {
        l.showSceneView(l.*lock.spot, lock.k, "a1");
    }
}

void showShutDoor(Level1& l, const DialLock& lock) {
    const ClipRef view = viewOf(l, lock);
    if (l.flag(lock.solved)) {
        view->gotoAndStop("a4");
        return;
    }
    view->gotoAndStop("a1");
    arm(view->child("clickmc"), &l, lock.open);
}

// Every look at the lock starts with the dials at 1.
void showDials(Level1& l, const DialLock& lock) {
    const ClipRef view = viewOf(l, lock);
    if (l.flag(lock.solved)) {
        view->gotoAndStop("a4");
        return;
    }
    view->gotoAndStop("a2");
    for (int d = 1; d <= kDials; ++d) {
        const ClipRef dial = numbered(view, "c", d);
        dial->gotoAndStop(1);
        arm(dial, &l, lock.dialTap);
    }
}

bool showsAnswer(const ClipRef& view, const DialLock& lock) {
    for (int d = 1; d <= kDials; ++d) {
        if (numbered(view, "c", d)->currentFrame() != (*lock.answer)[at(d)]) return false;
    }
    return true;
}

// Only a tap can open the lock: the code set before the clue was seen needs one more tap that
// keeps it (a full turn of a dial) once the clue is known.
void turnDial(Level1& l, const DialLock& lock, const ClipRef& dial) {
    dial->nextFrame();
    if (dial->currentFrame() == lock.wrap) dial->gotoAndStop(1);
    const ClipRef view = dial->parent();
    if (!showsAnswer(view, lock) || !l.flag(lock.clue)) return;
    for (int d = 1; d <= kDials; ++d) disarm(numbered(view, "c", d), &l, lock.dialTap);
    l.DisabledFunc();
    playOnLater(l, view);
}

// From here on Down closes the whole close-up.
void startOpening(Level1& l, const DialLock& lock) {
    l.setFlag(lock.solved);
    l.DOWN_CLIP = {};
    if (lock.downPress) l.DOWN_PRESS = false;
    l.DisabledFunc();
}

void showOpenDoor(Level1& l, const DialLock& lock) {
    const ClipRef view = viewOf(l, lock);
    view->gotoAndStop("a4");
    l.EnabledFunc();
    l.offer(view, lock.reward);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Room 2 spot 2: the tool cabinet (code 5 2 3 6, clue in room 3 spot 3); the crowbar.

void Level1::Z_2_CLIP2_FUN_1() {
    showLockInRoom(*this, kDialLocks[kCabinet]);
}

void Level1::Z_2_CLIP2_FUN_2() {
    showCloseUp(Z_2_CLIP2, 2,
                {{"a1", &Level1::Z_2_CLIP2_SUB_FUN_1},
                 {"a2", &Level1::Z_2_CLIP2_SUB_FUN_2},
                 {"a3", &Level1::Z_2_CLIP2_SUB_FUN_3},
                 {"a4", &Level1::Z_2_CLIP2_SUB_FUN_4}});
}

void Level1::Z_2_CLIP2_SUB_FUN_1() {
    showShutDoor(*this, kDialLocks[kCabinet]);
}

void Level1::Z_2_CLIP2_CLICK(Event& e) {
    openSubView(e, &Level1::Z_2_CLIP2_CLICK, kDialLocks[kCabinet].downPress);
}

void Level1::Z_2_CLIP2_SUB_FUN_2() {
    showDials(*this, kDialLocks[kCabinet]);
}

void Level1::Z_2_CLIP2_NUM_CHANGE_FUN_3(Event& e) {
    turnDial(*this, kDialLocks[kCabinet], e.currentTarget);
}

void Level1::Z_2_CLIP2_SUB_FUN_3() {
    startOpening(*this, kDialLocks[kCabinet]);
}

void Level1::Z_2_CLIP2_SUB_FUN_4() {
    showOpenDoor(*this, kDialLocks[kCabinet]);
}

// ---------------------------------------------------------------------------------------------
// Room 2 spot 5: the mailbox (code 7 8 9 6, clue in room 4 spot 5); the envelope.

void Level1::Z_5_CLIP2_FUN_1() {
    showLockInRoom(*this, kDialLocks[kMailbox]);
}

void Level1::Z_5_CLIP2_FUN_2() {
    showCloseUp(Z_5_CLIP2, 5,
                {{"a1", &Level1::Z_5_CLIP2_SUB_FUN_1},
                 {"a2", &Level1::Z_5_CLIP2_SUB_FUN_2},
                 {"a3", &Level1::Z_5_CLIP2_SUB_FUN_3},
                 {"a4", &Level1::Z_5_CLIP2_SUB_FUN_4}});
}

void Level1::Z_5_CLIP2_SUB_FUN_1() {
    showShutDoor(*this, kDialLocks[kMailbox]);
}

void Level1::Z_5_CLIP2_CLICK(Event& e) {
    openSubView(e, &Level1::Z_5_CLIP2_CLICK, kDialLocks[kMailbox].downPress);
}

void Level1::Z_5_CLIP2_SUB_FUN_2() {
    showDials(*this, kDialLocks[kMailbox]);
}

void Level1::Z_5_CLIP2_NUM_CHANGE_FUN_5(Event& e) {
    turnDial(*this, kDialLocks[kMailbox], e.currentTarget);
}

void Level1::Z_5_CLIP2_SUB_FUN_3() {
    startOpening(*this, kDialLocks[kMailbox]);
}

void Level1::Z_5_CLIP2_SUB_FUN_4() {
    showOpenDoor(*this, kDialLocks[kMailbox]);
}

// ---------------------------------------------------------------------------------------------
// Room 5 spot 3: the strongbox (code 4 5 7 2, clue in room 3 spot 1); the knob.

void Level1::Z_3_CLIP5_FUN_1() {
    showLockInRoom(*this, kDialLocks[kStrongbox]);
}

void Level1::Z_3_CLIP5_FUN_2() {
    showCloseUp(Z_3_CLIP5, 3,
                {{"a1", &Level1::Z_3_CLIP5_SUB_FUN_1},
                 {"a2", &Level1::Z_3_CLIP5_SUB_FUN_2},
                 {"a3", &Level1::Z_3_CLIP5_SUB_FUN_3},
                 {"a4", &Level1::Z_3_CLIP5_SUB_FUN_4}});
}

void Level1::Z_3_CLIP5_SUB_FUN_1() {
    showShutDoor(*this, kDialLocks[kStrongbox]);
}

void Level1::Z_3_CLIP5_CLICK(Event& e) {
    openSubView(e, &Level1::Z_3_CLIP5_CLICK, kDialLocks[kStrongbox].downPress);
}

void Level1::Z_3_CLIP5_SUB_FUN_2() {
    showDials(*this, kDialLocks[kStrongbox]);
}

void Level1::Z_3_CLIP5_NUM_CHANGE_FUN_3(Event& e) {
    turnDial(*this, kDialLocks[kStrongbox], e.currentTarget);
}

void Level1::Z_3_CLIP5_SUB_FUN_3() {
    startOpening(*this, kDialLocks[kStrongbox]);
}

void Level1::Z_3_CLIP5_SUB_FUN_4() {
    showOpenDoor(*this, kDialLocks[kStrongbox]);
}

// ---------------------------------------------------------------------------------------------
// Room 6 spot 2: the wall safe (code 5 4 2 7, clue in room 3 spot 4); the switch.

void Level1::Z_2_CLIP6_FUN_1() {
    showLockInRoom(*this, kDialLocks[kWallSafe]);
}

void Level1::Z_2_CLIP6_FUN_2() {
    showCloseUp(Z_2_CLIP6, 2,
                {{"a1", &Level1::Z_2_CLIP6_SUB_FUN_1},
                 {"a2", &Level1::Z_2_CLIP6_SUB_FUN_2},
                 {"a3", &Level1::Z_2_CLIP6_SUB_FUN_3},
                 {"a4", &Level1::Z_2_CLIP6_SUB_FUN_4}});
}

void Level1::Z_2_CLIP6_SUB_FUN_1() {
    showShutDoor(*this, kDialLocks[kWallSafe]);
}

void Level1::Z_2_CLIP6_CLICK(Event& e) {
    openSubView(e, &Level1::Z_2_CLIP6_CLICK, kDialLocks[kWallSafe].downPress);
}

void Level1::Z_2_CLIP6_SUB_FUN_2() {
    showDials(*this, kDialLocks[kWallSafe]);
}

void Level1::Z_2_CLIP6_NUM_CHANGE_FUN_3(Event& e) {
    turnDial(*this, kDialLocks[kWallSafe], e.currentTarget);
}

void Level1::Z_2_CLIP6_SUB_FUN_3() {
    startOpening(*this, kDialLocks[kWallSafe]);
}

void Level1::Z_2_CLIP6_SUB_FUN_4() {
    showOpenDoor(*this, kDialLocks[kWallSafe]);
}

// ---------------------------------------------------------------------------------------------
// Room 2 spot 4: the wheel drawer. Three wheels, each with an up button d<i> and a down button
// c<i>, show 6 7 8 once the note's window has been read (flag 41); the drawer gives the fuse
// (item 10) and takes the note, whose code is no longer needed.

void Level1::Z_4_CLIP2_FUN_1() {
    if (flag(11)) {
        showSceneView(Z_4_CLIP2, 4, "a2", 10);
    } else {
        showSceneView(Z_4_CLIP2, 4, "a1");
    }
}

void Level1::Z_4_CLIP2_FUN_2() {
    showCloseUp(Z_4_CLIP2, 4,
                {{"a1", &Level1::Z_4_CLIP2_SUB_FUN_1},
                 {"a2", &Level1::Z_4_CLIP2_SUB_FUN_2},
                 {"a3", &Level1::Z_4_CLIP2_SUB_FUN_3},
                 {"a4", &Level1::Z_4_CLIP2_SUB_FUN_4}});
}

void Level1::Z_4_CLIP2_SUB_FUN_1() {
    const ClipRef view = subOf(Z_4_CLIP2, 4);
    if (flag(11)) {
        view->gotoAndStop("a4");
        return;
    }
    view->gotoAndStop("a1");
    arm(view->child("clickmc"), this, &Level1::Z_4_CLIP2_CLICK);
}

void Level1::Z_4_CLIP2_CLICK(Event& e) {
    openSubView(e, &Level1::Z_4_CLIP2_CLICK, false);
}

// The wheels are left where they stand: only the art puts them back to 1, when it creates
// them afresh.
void Level1::Z_4_CLIP2_SUB_FUN_2() {
    const ClipRef view = subOf(Z_4_CLIP2, 4);
    if (flag(11)) {
        view->gotoAndStop("a4");
        return;
    }
    view->gotoAndStop("a2");
    for (int i = 1; i <= kWheels; ++i) {
        const ClipRef up = numbered(view, "d", i);
        const ClipRef down = numbered(view, "c", i);
        up->setProp("num", i);
        down->setProp("num", i);
        up->gotoAndStop(1);
        down->gotoAndStop(1);
        arm(up, this, &Level1::FunCall);
        arm(down, this, &Level1::FunCall1);
    }
}

// A wheel stops at its ends: it never wraps.
void Level1::FunCall(Event& e) {
    const ClipRef button = e.currentTarget;
    numbered(button->parent(), "m", intProp(button, "num"))->nextFrame();
    NUM_CHANGE_FUN_4();
}

void Level1::FunCall1(Event& e) {
    const ClipRef button = e.currentTarget;
    numbered(button->parent(), "m", intProp(button, "num"))->prevFrame();
    NUM_CHANGE_FUN_4();
}

// The note leaves with the solving tap, before the drawer opens.
void Level1::NUM_CHANGE_FUN_4() {
    const ClipRef view = subOf(Z_4_CLIP2, 4);
    for (int i = 1; i <= kWheels; ++i) {
        if (numbered(view, "m", i)->currentFrame() != Z4_FIN_ARR[at(i)]) return;
    }
    if (!flag(41)) return;
    for (int i = 1; i <= kWheels; ++i) {
        disarm(numbered(view, "d", i), this, &Level1::FunCall);
        disarm(numbered(view, "c", i), this, &Level1::FunCall1);
    }
    DisabledFunc();
    OBJECT_SPLICE_FUN(15);
    playOnLater(*this, view);
}

void Level1::Z_4_CLIP2_SUB_FUN_3() {
    setFlag(11);
    DisabledFunc();
    DOWN_CLIP = {};
}

void Level1::Z_4_CLIP2_SUB_FUN_4() {
    const ClipRef view = subOf(Z_4_CLIP2, 4);
    view->gotoAndStop("a4");
    EnabledFunc();
    offer(view, 10);
}

}  // namespace roomescape
