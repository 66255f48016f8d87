// Level 5's inspection windows: the red card (item 7) turned over shows the first half of the
// green box's code, the blue card (item 12) shows the second half at a look, the tin box (item
// 10) opens on the oil can (item 21), and the clockwork (item 15), oiled, opens on the clock
// hand (item 19).

#include "packages/framework/bind.h"
#include "packages/level5/Level5.h"

namespace roomescape {

using platform::ClipRef;
using platform::Event;

const Level5::Rows Level5::windows = {
    .windows = {{1,
                 {{"a1", &Level5::IN_WIN_1_FUN_1},
                  {"a2", &Level5::IN_WIN_1_FUN_2},
                  {"a3", &Level5::IN_WIN_1_FUN_3}}},
                {2, {{"a1", &Level5::IN_WIN_2_FUN_1}}},
                {3,
                 {{"a1", &Level5::IN_WIN_3_FUN_1},
                  {"a2", &Level5::IN_WIN_3_FUN_2},
                  {"a3", &Level5::IN_WIN_3_FUN_3}}},
                {4,
                 {{"a1", &Level5::IN_WIN_4_FUN_1},
                  {"a2", &Level5::IN_WIN_4_FUN_2},
                  {"a3", &Level5::IN_WIN_4_FUN_3}}}},
};

// ---------------------------------------------------------------------------------------------
// Window 1: the red card, turned over with a tap.

void Level5::IN_WIN_1_FUN_1() {
    const ClipRef card = Z_IN_WIN_CLIP->child("in_1");
    if (flag(25)) {
        card->gotoAndStop("a3");
        return;
    }
    card->gotoAndStop("a1");
    arm(card->child("clickmc"), this, &Level5::Z_IN_WIN_CLIP_in_1);
}

void Level5::Z_IN_WIN_CLIP_in_1(Event& e) {
    setFlag(25);
    disarm(e.currentTarget, this, &Level5::Z_IN_WIN_CLIP_in_1);
    Z_IN_WIN_CLIP->child("in_1")->gotoAndPlay("a2");
}

void Level5::IN_WIN_1_FUN_2() {
    DisabledFunc();
}

void Level5::IN_WIN_1_FUN_3() {
    Z_IN_WIN_CLIP->child("in_1")->gotoAndStop("a3");
    EnabledFunc();
}

// ---------------------------------------------------------------------------------------------
// Window 2: the blue card. Seeing it is the clue.

void Level5::IN_WIN_2_FUN_1() {
    setFlag(26);
    Z_IN_WIN_CLIP->child("in_2")->gotoAndStop("a1");
    EnabledFunc();
}

// ---------------------------------------------------------------------------------------------
// Window 3: the tin box, opened with a tap. Taking the oil can spends the box.

void Level5::IN_WIN_3_FUN_1() {
    const ClipRef tin = Z_IN_WIN_CLIP->child("in_3");
    if (flag(27)) {
        tin->gotoAndStop("a3");
        return;
    }
    tin->gotoAndStop("a1");
    arm(tin->child("clickmc"), this, &Level5::Z_IN_WIN_CLIP_in_3);
}

void Level5::Z_IN_WIN_CLIP_in_3(Event& e) {
    setFlag(27);
    disarm(e.currentTarget, this, &Level5::Z_IN_WIN_CLIP_in_3);
    Z_IN_WIN_CLIP->child("in_3")->gotoAndPlay("a2");
}

void Level5::IN_WIN_3_FUN_2() {
    DisabledFunc();
}

void Level5::IN_WIN_3_FUN_3() {
    const ClipRef tin = Z_IN_WIN_CLIP->child("in_3");
    tin->gotoAndStop("a3");
    EnabledFunc();
    offer(tin, 21);
}

// ---------------------------------------------------------------------------------------------
// Window 4: the clockwork, the second use of the oil can. Its whole face is the target, with
// no hand cursor: the can is selected after the window opened, for the press that opened it
// leaves nothing selected. Taking the clock hand spends the clockwork.

void Level5::IN_WIN_4_FUN_1() {
    const ClipRef clockwork = Z_IN_WIN_CLIP->child("in_4");
    if (flag(28)) {
        clockwork->gotoAndStop("a3");
        return;
    }
    clockwork->gotoAndStop("a1");
    clockwork->on(platform::EventType::Tap, this, &Level5::on_hit_in4);
}

// The handler stays on the window after the use; flag 28 makes it do nothing.
void Level5::on_hit_in4(Event& e) {
    if (!accepts(21, 28)) return;
    setFlag(28);
    slot(21)->setVisible(false);
    e.currentTarget->gotoAndPlay("a2");
}

void Level5::IN_WIN_4_FUN_2() {
    DisabledFunc();
}

void Level5::IN_WIN_4_FUN_3() {
    const ClipRef clockwork = Z_IN_WIN_CLIP->child("in_4");
    item21Returns(30);
    clockwork->gotoAndStop("a3");
    EnabledFunc();
    offer(clockwork, 19);
}

}  // namespace roomescape
