// Level 4's inspection windows: the egg (item 28) cracks open at a tap on the small gear
// (item 29); the jar (item 4) is wiped with the rag (item 3) and its lid oiled (item 6) until it
// turns, on the chair wheel (item 5); the music box (item 11) takes the coin (item 10) and plays
// its drawer open on the little key (item 12). Each inspected item leaves the inventory when
// what it gave is picked up while its window shows.

#include "packages/framework/bind.h"
#include "packages/level4/Level4.h"

namespace roomescape {

using platform::ClipRef;
using platform::Event;

const Level4::Rows Level4::windows = {
    .uses = {{.name = "IN_WIN_3_FUN", .scene = 0, .spot = 3, .item = 10, .flag = 14, .reward = 12}},
    .windows = {{1,
                 {{"a1", &Level4::IN_WIN_1_FUN_1},
                  {"a2", &Level4::IN_WIN_1_FUN_2},
                  {"a3", &Level4::IN_WIN_1_FUN_3}}},
                {2,
                 {{"a1", &Level4::IN_WIN_2_FUN_1},
                  {"a2", &Level4::IN_WIN_2_FUN_2},
                  {"a3", &Level4::IN_WIN_2_FUN_3},
                  {"a4", &Level4::IN_WIN_2_FUN_4},
                  {"a5", &Level4::IN_WIN_2_FUN_5}}}},
};

// ---------------------------------------------------------------------------------------------
// Window 1: the egg.

void Level4::IN_WIN_1_FUN_1() {
    const ClipRef egg = Z_IN_WIN_CLIP->child("in_1");
    if (flag(38)) {
        egg->gotoAndStop("a3");
        return;
    }
    egg->gotoAndStop("a1");
    arm(egg->child("clickmc"), this, &Level4::Z_IN_WIN_CLIP_in_1_CLICK);
}

void Level4::Z_IN_WIN_CLIP_in_1_CLICK(Event& e) {
    disarm(e.currentTarget, this, &Level4::Z_IN_WIN_CLIP_in_1_CLICK);
    Z_IN_WIN_CLIP->child("in_1")->gotoAndPlay("a2");
}

void Level4::IN_WIN_1_FUN_2() {
    DisabledFunc();
    setFlag(38);
}

void Level4::IN_WIN_1_FUN_3() {
    const ClipRef egg = Z_IN_WIN_CLIP->child("in_1");
    egg->gotoAndStop("a3");
    EnabledFunc();
    offer(egg, 29);
}

// ---------------------------------------------------------------------------------------------
// Window 2: the jar, two targets in turn.

void Level4::IN_WIN_2_FUN_1() {
    const ClipRef jar = Z_IN_WIN_CLIP->child("in_2");
    if (flag(5)) {
        jar->gotoAndStop("a3");
        return;
    }
    jar->gotoAndStop("a1");
    useTarget(jar, 3);
}

void Level4::IN_WIN_2_FUN_2() {
    setFlag(5);
    DisabledFunc();
}

void Level4::IN_WIN_2_FUN_3() {
    const ClipRef jar = Z_IN_WIN_CLIP->child("in_2");
    if (flag(6)) {
        jar->gotoAndStop("a5");
        return;
    }
    jar->gotoAndStop("a3");
    EnabledFunc();
    useTarget(jar, 6, "hitMc1");
}

void Level4::IN_WIN_2_FUN_4() {
    DisabledFunc();
    setFlag(6);
}

void Level4::IN_WIN_2_FUN_5() {
    const ClipRef jar = Z_IN_WIN_CLIP->child("in_2");
    jar->gotoAndStop("a5");
    EnabledFunc();
    offer(jar, 5);
}

}  // namespace roomescape
