// Level 6's inspection window: the tin box (item 9) opens with a tap on the oil can (item 13),
// whose pick-up spends the box.

#include "packages/framework/bind.h"
#include "packages/level6/Level6.h"

namespace roomescape {

using platform::ClipRef;
using platform::Event;

const Level6::Rows Level6::windows = {
    .windows = {{1,
                 {{"a1", &Level6::IN_WIN_1_FUN_1},
                  {"a2", &Level6::IN_WIN_1_FUN_2},
                  {"a3", &Level6::IN_WIN_1_FUN_3}}}},
};

// Opened once, the box stays open: closing the window before taking the can leaves both held,
// and the next look offers the can at once.
void Level6::IN_WIN_1_FUN_1() {
    const ClipRef box = Z_IN_WIN_CLIP->child("in_1");
    if (flag(33)) {
        box->gotoAndStop("a3");
        return;
    }
    box->gotoAndStop("a1");
    arm(box->child("clickmc"), this, &Level6::Z_IN_WIN_CLIP_CLICK);
}

void Level6::Z_IN_WIN_CLIP_CLICK(Event& e) {
    const ClipRef click = e.currentTarget;
    disarm(click, this, &Level6::Z_IN_WIN_CLIP_CLICK);
    click->parent()->gotoAndPlay("a2");
}

void Level6::IN_WIN_1_FUN_2() {
    setFlag(33);
    DisabledFunc();
}

void Level6::IN_WIN_1_FUN_3() {
    const ClipRef box = Z_IN_WIN_CLIP->child("in_1");
    box->gotoAndStop("a3");
    EnabledFunc();
    offer(box, kSharedItem);
}

}  // namespace roomescape
