// The dial lock, one implementation for every lock of the game: a row says how many dials it
// has, where they wrap, its answer and clue flags, its delay, and what it takes and gives. Dial
// positions live only as long as the lock's view: they are never saved.

#include <string>

#include "packages/framework/LevelBase.h"
#include "packages/framework/bind.h"

namespace roomescape {

using platform::ClipRef;
using platform::Event;
using platform::EventType;

namespace {

int dials(const DialLock& lock) {
    return static_cast<int>(lock.answer.size());
}

ClipRef dial(const ClipRef& view, int d) {
    return view->child("c" + std::to_string(d));
}

ClipRef viewOf(const LevelBase& l, const DialLock& lock) {
    return LevelBase::subOf(l.spotClip(lock.scene, lock.spot), lock.spot);
}

void tapCover(LevelBase& l, const DialLock& lock, Event& e);
void tapDial(LevelBase& l, const DialLock& lock, Event& e);

// Each row's two taps are handlers of their own: arming a lock's dial again adds nothing, and
// two locks never share a handler.
template <class Fn>
platform::HandlerKey keyOf(const LevelBase& l, Fn fn, const DialLock& lock) {
    return platform::HandlerKey::forRow(&l, fn, &lock);
}

template <class Fn>
void armTap(LevelBase& l, const ClipRef& button, Fn fn, const DialLock& lock) {
    button->setHandCursor(true);
    button->setTabEnabled(false);
    button->on(
        EventType::Tap, keyOf(l, fn, lock), [&l, fn, &lock](Event& e) { fn(l, lock, e); },
        l.lifetime());
}

template <class Fn>
void disarmTap(LevelBase& l, const ClipRef& button, Fn fn, const DialLock& lock) {
    button->setHandCursor(false);
    button->setTabEnabled(true);
    button->off(EventType::Tap, keyOf(l, fn, lock));
}

void showInScene(LevelBase& l, const DialLock& lock) {
    const ClipRef spot = l.spotClip(lock.scene, lock.spot);
    if (!l.flag(lock.solved)) {
        // A spot that shows its done state on its own frame has no state clip to set.
        l.showSceneView(spot, lock.spot, lock.done == DoneView::StateClip ? "a1" : nullptr);
    } else if (lock.done == DoneView::StateClip) {
        l.showSceneView(spot, lock.spot, "a2", lock.reward);
    } else {
        spot->gotoAndStop("a3");
        l.hideTakenMirrors(spot, lock.reward);
    }
}

void showShut(LevelBase& l, const DialLock& lock) {
    if (lock.unlockOnEntry && !l.flag(lock.keepLockWhile)) l.EnabledFunc();
    const ClipRef view = viewOf(l, lock);
    if (l.flag(lock.solved)) {
        view->gotoAndStop("a4");
        return;
    }
    view->gotoAndStop("a1");
    armTap(l, view->child("clickmc"), &tapCover, lock);
}

void tapCover(LevelBase& l, const DialLock& lock, Event& e) {
    l.openSubView(e.currentTarget, lock.downPress,
                  [&l, &lock](const ClipRef& click) { disarmTap(l, click, &tapCover, lock); });
}

// Every look at the lock starts with the dials at 1.
void showDials(LevelBase& l, const DialLock& lock) {
    if (lock.unlockOnEntry && !l.flag(lock.keepLockWhile)) l.EnabledFunc();
    const ClipRef view = viewOf(l, lock);
    if (l.flag(lock.solved)) {
        view->gotoAndStop("a4");
        return;
    }
    view->gotoAndStop("a2");
    for (int d = 1; d <= dials(lock); ++d) {
        const ClipRef c = dial(view, d);
        c->setProp("num", d);
        c->gotoAndStop(1);
        armTap(l, c, &tapDial, lock);
    }
}

bool showsAnswer(const ClipRef& view, const DialLock& lock) {
    for (int d = 1; d <= dials(lock); ++d) {
        if (dial(view, d)->currentFrame() != lock.answer[at(d - 1)]) return false;
    }
    return true;
}

bool cluesFound(const LevelBase& l, const DialLock& lock) {
    for (int f : lock.clues) {
        if (!l.flag(f)) return false;
    }
    return true;
}

void tapDial(LevelBase& l, const DialLock& lock, Event& e) {
    const ClipRef c = e.currentTarget;
    if (lock.wrap == 0 && c->currentFrame() == c->totalFrames()) {
        c->gotoAndStop(1);
    } else {
        c->nextFrame();
        if (c->currentFrame() == lock.wrap) c->gotoAndStop(1);
    }
    const ClipRef view = c->parent();
    if (!showsAnswer(view, lock) || !cluesFound(l, lock)) return;
    if (lock.disarmOnSolve) {
        for (int d = 1; d <= dials(lock); ++d) disarmTap(l, dial(view, d), &tapDial, lock);
    }
    l.DisabledFunc();
    l.playOnLater(lock.delayMs, view, "a3", lock.unlockAfterPlay);
}

// From here on Down closes the whole close-up.
void startOpening(LevelBase& l, const DialLock& lock) {
    l.setFlag(lock.solved);
    l.DOWN_CLIP = {};
    if (lock.downPress) l.DOWN_PRESS = false;
    l.DisabledFunc();
    if (lock.removes != 0) l.OBJECT_SPLICE_FUN(lock.removes);
    for (int id : lock.removesToo) l.OBJECT_SPLICE_FUN(id);
}

void showOpen(LevelBase& l, const DialLock& lock) {
    const ClipRef view = viewOf(l, lock);
    view->gotoAndStop("a4");
    if (lock.atOpen) {
        lock.atOpen(l);
        return;
    }
    l.EnabledFunc();
    l.offer(view, lock.reward);
}

}  // namespace

void LevelBase::addDialLock(const DialLock& lock) {
    addSpot(
        lock.scene, lock.spot, nullptr, [this, &lock] { showInScene(*this, lock); },
        [this, &lock] {
            showCloseUp(spotClip(lock.scene, lock.spot), lock.spot,
                        {{"a1", [this, &lock] { showShut(*this, lock); }},
                         {"a2", [this, &lock] { showDials(*this, lock); }},
                         {"a3", [this, &lock] { startOpening(*this, lock); }},
                         {"a4", [this, &lock] { showOpen(*this, lock); }}});
        });
}

}  // namespace roomescape
