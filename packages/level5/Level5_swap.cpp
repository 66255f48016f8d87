// The swap puzzle behind the picture frame's glass (room 2 spot 4): four tiles, each over its
// own place. A tap chooses a tile, a tap on another swaps their pictures with a short crossing
// of the two; a tile that shows its place's picture is fixed, and the frame opens when all four
// are. Nothing of it is saved: each look at the tiles starts over.

#include <string>

#include "packages/framework/bind.h"
#include "packages/level5/Level5.h"

namespace roomescape {

using platform::ClipRef;
using platform::Event;
using platform::TweenProperty;

namespace {

ClipRef piece(const ClipRef& view, int i) {
    return view->child("m" + std::to_string(i));
}

ClipRef base(const ClipRef& view, int i) {
    return view->child("b" + std::to_string(i));
}

}  // namespace

void Level5::Z_24_CLIP_MoveFun1() {
    const ClipRef view = subOf(Z_4_CLIP2, 4);
    Z_24_CLIP_temp = {};
    Z_24_CLIP_secondclip = {};
    Z_24_CLIP_correctCount = 0;
    hit1 = hit2 = hit3 = hit4 = false;
    swapping = false;
    for (int i = 1; i <= 4; ++i) {
        const ClipRef p = piece(view, i);
        p->gotoAndStop(Z_24_CLIP_frmArr[at(i)]);
        base(view, i)->gotoAndStop(1);
        p->setProp("num", i);
        p->setProp("dx", p->x());
        p->setProp("dy", p->y());
        arm(p, this, &Level5::Z_24_CLIP_fun1);
    }
    // A swap or a deselect holds the lock until its end, which never comes once the view has
    // gone: its going lifts the lock instead.
    whenRemoved(view, [this] {
        if (!swapping) return;
        swapping = false;
        Z_24_CLIP_temp = {};
        Z_24_CLIP_secondclip = {};
        Z_24_CLIP_correctCount = 0;
        EnabledFunc();
    });
}

void Level5::Z_24_CLIP_fun1(Event& e) {
    const ClipRef tapped = e.currentTarget;
    if (!Z_24_CLIP_temp.isSet()) {
        Z_24_CLIP_temp = tapped;
        tapped->setGlow(glow);
        return;
    }
    if (tapped == Z_24_CLIP_temp) {
        DisabledFunc();
        swapping = true;
        later(deselectMs, [this, tapped] {
            swapping = false;
            EnabledFunc();
            if (tapped.isSet()) tapped->clearFilters();
            Z_24_CLIP_temp = {};
        });
        return;
    }
    Z_24_CLIP_secondclip = tapped;
    tapped->setGlow(glow);
    const ClipRef first = Z_24_CLIP_temp;
    first->setProp("fm", first->currentFrame());
    tapped->setProp("fm", tapped->currentFrame());
    DisabledFunc();
    swapping = true;
    const double fx = first->x(), fy = first->y();
    tween(first, {{TweenProperty::X, tapped->x()}, {TweenProperty::Y, tapped->y()}}, swapMs,
          platform::Easing::Default, [this] { Z_24_CLIP_endFun(); });
    tween(tapped, {{TweenProperty::X, fx}, {TweenProperty::Y, fy}}, swapMs,
          platform::Easing::Default, [this] { Z_24_CLIP_endFun(); });
}

// Each of the swap's two tweens ends here; the second finishes the swap.
void Level5::Z_24_CLIP_endFun() {
    if (++Z_24_CLIP_correctCount < 2) return;
    const ClipRef first = Z_24_CLIP_temp;
    const ClipRef second = Z_24_CLIP_secondclip;
    for (const ClipRef& p : {first, second}) {
        p->setPosition(p->prop("dx").asReal(), p->prop("dy").asReal());
        p->clearFilters();
    }
    first->gotoAndStop(intProp(second, "fm"));
    second->gotoAndStop(intProp(first, "fm"));
    swapping = false;
    EnabledFunc();
    Z_24_CLIP_temp = {};
    Z_24_CLIP_secondclip = {};
    Z_24_CLIP_correctCount = 0;
    Z_24_CLIP_checkFun();
}

void Level5::Z_24_CLIP_checkFun() {
    const ClipRef view = subOf(Z_4_CLIP2, 4);
    for (int i = 1; i <= 4; ++i) {
        const ClipRef p = piece(view, i);
        if (hitOf(i) || p->currentFrame() != Z_24_CLIP_target[at(i)]) continue;
        hitOf(i) = true;
        disarm(p, this, &Level5::Z_24_CLIP_fun1);
        p->setVisible(false);
        base(view, i)->gotoAndStop(2);
    }
    for (int i = 1; i <= 4; ++i) {
        if (!hitOf(i)) return;
    }
    setFlag(32);
    for (int i = 1; i <= 4; ++i) disarm(piece(view, i), this, &Level5::Z_24_CLIP_fun1);
    playOnLater(solvedMs, view, "a3", false);
}

}  // namespace roomescape
