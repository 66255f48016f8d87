// Level 1's inspection windows: the tin box (item 21) opens with the small key on the bulb, the
// envelope (item 9) holds a coin, and the note (item 15) is read by looking at it.

#include "packages/framework/bind.h"
#include "packages/level1/Level1.h"

namespace roomescape {

using platform::ClipRef;
using platform::Event;

// Window 1, the tin box: its keyhole takes the small key (item 1); the lid lifts on the bulb
// (item 22), whose pick-up spends the box. Window 2, the envelope: a tap opens it on the coin
// (item 23), whose pick-up spends it. Window 3, the note: reading it is the clue of room 2's
// up/down lock; the note stays held until that lock takes it.
const Level1::Rows Level1::windows = {
    .uses = {{.name = "IN_WIN_1_FUN", .scene = 0, .spot = 1, .item = 1, .flag = 39, .reward = 22}},
    .windows = {{2, {{"a1", &Level1::IN_WIN_2_FUN_1}, {"a2", &Level1::IN_WIN_2_FUN_2}}},
                {3, {{"a1", &Level1::IN_WIN_3_FUN_1}}}},
};

// ---------------------------------------------------------------------------------------------
// Window 2: the envelope.

void Level1::IN_WIN_2_FUN_1() {
    const ClipRef envelope = Z_IN_WIN_CLIP->child("in_2");
    if (flag(40)) {
        envelope->gotoAndStop("a2");
        return;
    }
    envelope->gotoAndStop("a1");
    arm(envelope->child("clickmc"), this, &Level1::Z_IN_WIN_CLIP_CLICK);
}

void Level1::Z_IN_WIN_CLIP_CLICK(Event& e) {
    const ClipRef click = e.currentTarget;
    setFlag(40);
    disarm(click, this, &Level1::Z_IN_WIN_CLIP_CLICK);
    click->parent()->gotoAndStop("a2");
}

void Level1::IN_WIN_2_FUN_2() {
    const ClipRef envelope = Z_IN_WIN_CLIP->child("in_2");
    envelope->gotoAndStop("a2");
    offer(envelope, 23);
}

// ---------------------------------------------------------------------------------------------
// Window 3: the note.

void Level1::IN_WIN_3_FUN_1() {
    Z_IN_WIN_CLIP->child("in_3")->gotoAndStop("a1");
    setFlag(41);
}

}  // namespace roomescape
