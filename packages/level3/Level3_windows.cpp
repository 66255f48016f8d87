// Level 3's inspection windows: the tin box (item 6) opens with the small key on the magnet, the
// purse (item 13) is opened clasp first and pocket next on the key card, and the envelope
// (item 9) holds the slide.

#include "packages/framework/bind.h"
#include "packages/level3/Level3.h"

namespace roomescape {

using platform::ClipRef;
using platform::Event;

// Window 1, the tin box: its keyhole takes the small key (item 5); the lid lifts on the magnet
// (item 7), whose pick-up spends the box.
const Level3::Rows Level3::windows = {
    .uses = {{.name = "IN_WIN_1_FUN", .scene = 0, .spot = 1, .item = 5, .flag = 7, .reward = 7}},
    .windows = {{2,
                 {{"a1", &Level3::IN_WIN_2_FUN_1},
                  {"a2", &Level3::IN_WIN_2_FUN_2},
                  {"a3", &Level3::IN_WIN_2_FUN_3}}},
                {3, {{"a1", &Level3::IN_WIN_3_FUN_1}, {"a2", &Level3::IN_WIN_3_FUN_2}}}},
};

// ---------------------------------------------------------------------------------------------
// Window 2: the purse. Its clasp opens first (flag 15), then the zipped pocket inside (flag 16).
// It moves between its states by jumps, and never touches the input lock.

void Level3::IN_WIN_2_FUN_1() {
    const ClipRef purse = Z_IN_WIN_CLIP->child("in_2");
    if (flag(15)) {
        purse->gotoAndStop("a2");
        return;
    }
    purse->gotoAndStop("a1");
    arm(purse->child("clickmc"), this, &Level3::Z_IN_WIN_CLIP_in_2_CLICK);
}

void Level3::Z_IN_WIN_CLIP_in_2_CLICK(Event& e) {
    const ClipRef click = e.currentTarget;
    setFlag(15);
    disarm(click, this, &Level3::Z_IN_WIN_CLIP_in_2_CLICK);
    click->parent()->gotoAndStop("a2");
}

void Level3::IN_WIN_2_FUN_2() {
    const ClipRef purse = Z_IN_WIN_CLIP->child("in_2");
    if (flag(16)) {
        purse->gotoAndStop("a3");
        return;
    }
    purse->gotoAndStop("a2");
    arm(purse->child("clickmc1"), this, &Level3::Z_IN_WIN_CLIP_in_2_CLICK1);
}

void Level3::Z_IN_WIN_CLIP_in_2_CLICK1(Event& e) {
    const ClipRef click = e.currentTarget;
    setFlag(16);
    disarm(click, this, &Level3::Z_IN_WIN_CLIP_in_2_CLICK1);
    click->parent()->gotoAndStop("a3");
}

void Level3::IN_WIN_2_FUN_3() {
    const ClipRef purse = Z_IN_WIN_CLIP->child("in_2");
    purse->gotoAndStop("a3");
    offer(purse, 14);
}

// ---------------------------------------------------------------------------------------------
// Window 3: the envelope, opened with a tap (flag 10) on the slide.

void Level3::IN_WIN_3_FUN_1() {
    const ClipRef envelope = Z_IN_WIN_CLIP->child("in_3");
    if (flag(10)) {
        envelope->gotoAndStop("a2");
        return;
    }
    envelope->gotoAndStop("a1");
    arm(envelope->child("clickmc"), this, &Level3::Z_IN_WIN_CLIP_in_3_CLICK);
}

void Level3::Z_IN_WIN_CLIP_in_3_CLICK(Event& e) {
    const ClipRef click = e.currentTarget;
    setFlag(10);
    disarm(click, this, &Level3::Z_IN_WIN_CLIP_in_3_CLICK);
    click->parent()->gotoAndStop("a2");
}

void Level3::IN_WIN_3_FUN_2() {
    const ClipRef envelope = Z_IN_WIN_CLIP->child("in_3");
    envelope->gotoAndStop("a2");
    offer(envelope, 10);
}

}  // namespace roomescape
