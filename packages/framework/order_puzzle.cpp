// The order puzzle: buttons pressed in the order of an answer while its clue is known.

#include <string>

#include "packages/framework/LevelBase.h"
#include "packages/framework/bind.h"

namespace roomescape {

using platform::ClipRef;
using platform::Event;
using platform::EventType;

namespace {

ClipRef button(const ClipRef& view, int k) {
    return view->child("c" + std::to_string(k));
}

void tapButton(LevelBase& l, const OrderPuzzle& row, OrderPlay& play, Event& e);

platform::HandlerKey keyOf(const LevelBase& l, const OrderPuzzle& row) {
    return platform::HandlerKey::forRow(&l, &tapButton, &row);
}

// The glow's end (`checkfun1`, `checkFun`): it always lifts the tap's lock, whatever became of
// the button meanwhile.
void endGlow(LevelBase& l, OrderPlay& play) {
    l.EnabledFunc();
    if (play.ORDER_CLIP.isSet()) play.ORDER_CLIP->clearFilters();
}

// A tap counts as right only while the clue has been seen and it is the next press of the
// answer; a tap past the answer never matches.
void tapButton(LevelBase& l, const OrderPuzzle& row, OrderPlay& play, Event& e) {
    play.ORDER_CLIP = e.currentTarget;
    l.DisabledFunc();
    l.later(row.glowMs, [&l, &play] { endGlow(l, play); });
    play.ORDER_CLIP->setGlow(l.glow);
    ++play.CLICK_COUNT;
    const int taps = static_cast<int>(row.answer.size());
    if (play.CLICK_COUNT <= taps &&
        row.answer[at(play.CLICK_COUNT - 1)] == intProp(play.ORDER_CLIP, "num") &&
        l.flag(row.clue)) {
        ++play.ORDER_COUNT;
    }
    const ClipRef view = play.ORDER_CLIP->parent();
    if (play.CLICK_COUNT == taps && play.ORDER_COUNT == taps) {
        for (int k = 1; k <= row.buttons; ++k) {
            const ClipRef b = button(view, k);
            b->setHandCursor(false);
            b->setTabEnabled(true);
            b->off(EventType::Tap, keyOf(l, row));
        }
        l.setFlag(row.solved);
        l.DisabledFunc();
        // Started after the glow's end, so it comes after it: the unlock first, then the state
        // played on locks again. A view closed meanwhile plays nothing.
        l.playOnLater(row.glowMs, view, row.playOn, false);
        return;
    }
    if (row.resetAfterSeries && play.CLICK_COUNT >= taps) {
        for (int k = 1; k <= row.buttons; ++k) {
            button(view, k)->gotoAndStop(1);
            button(view, k)->clearFilters();
        }
        play.CLICK_COUNT = 0;
        play.ORDER_COUNT = 0;
    }
}

}  // namespace

void LevelBase::showOrderPuzzle(const OrderPuzzle& row, OrderPlay& play, const ClipRef& view) {
    play.ORDER_COUNT = 0;
    play.CLICK_COUNT = 0;
    for (int k = 1; k <= row.buttons; ++k) {
        const ClipRef b = button(view, k);
        b->stop();
        b->gotoAndStop(1);
        b->setProp("num", k);
        b->setHandCursor(true);
        b->setTabEnabled(false);
        b->on(
            EventType::Tap, keyOf(*this, row),
            [this, &row, &play](Event& e) { tapButton(*this, row, play, e); }, lifetime());
    }
}

}  // namespace roomescape
