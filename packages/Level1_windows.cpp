// Level 1's inspection windows: the tin box (item 21) opens with the small key on the bulb, the
// envelope (item 9) holds a coin, and the note (item 15) is read by looking at it.

#include "packages/Level1.h"
#include "packages/framework/bind.h"

namespace roomescape {

using platform::ClipRef;
using platform::Event;

// ---------------------------------------------------------------------------------------------
// Window 1: the tin box. Its keyhole takes the small key (item 1); the lid lifts on the bulb
// (item 22), whose pick-up spends the box.

void Level1::IN_WIN_1_FUN() {
    Z_IN_WIN_CLIP->gotoAndStop("a1");
    bind(this, Z_IN_WIN_CLIP->child("in_1"),
         {{"a1", &Level1::IN_WIN_1_FUN_1},
          {"a2", &Level1::IN_WIN_1_FUN_2},
          {"a3", &Level1::IN_WIN_1_FUN_3}});
}

void Level1::IN_WIN_1_FUN_1() {
    const ClipRef box = Z_IN_WIN_CLIP->child("in_1");
    if (flag(39)) {
        box->gotoAndStop("a3");
        return;
    }
    box->gotoAndStop("a1");
    useTarget(box, 1);
}

void Level1::IN_WIN_1_FUN_2() {
    setFlag(39);
    DisabledFunc();
}

void Level1::IN_WIN_1_FUN_3() {
    const ClipRef box = Z_IN_WIN_CLIP->child("in_1");
    box->gotoAndStop("a3");
    EnabledFunc();
    offer(box, 22);
}

// ---------------------------------------------------------------------------------------------
// Window 2: the envelope. A tap opens it on the coin (item 23), whose pick-up spends it.

void Level1::IN_WIN_2_FUN() {
    Z_IN_WIN_CLIP->gotoAndStop("a2");
    bind(this, Z_IN_WIN_CLIP->child("in_2"),
         {{"a1", &Level1::IN_WIN_2_FUN_1}, {"a2", &Level1::IN_WIN_2_FUN_2}});
}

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
// Window 3: the note. Reading it is the clue of room 2's up/down lock; the note stays held
// until that lock takes it.

void Level1::IN_WIN_3_FUN() {
    Z_IN_WIN_CLIP->gotoAndStop("a3");
    bind(this, Z_IN_WIN_CLIP->child("in_3"), {{"a1", &Level1::IN_WIN_3_FUN_1}});
}

void Level1::IN_WIN_3_FUN_1() {
    Z_IN_WIN_CLIP->child("in_3")->gotoAndStop("a1");
    setFlag(41);
}

}  // namespace roomescape
