// The target that takes several items in any order: a socket per item, filled from the flags.

#include "packages/framework/multi_target.h"

#include "packages/framework/LevelBase.h"

namespace roomescape {

using platform::ClipRef;
using platform::Event;
using platform::EventType;

namespace {

void tapTarget(LevelBase& l, const MultiTarget& t, Event& e);

platform::HandlerKey keyOf(const LevelBase& l, const MultiTarget& t) {
    return platform::HandlerKey::forRow(&l, &tapTarget, &t);
}

bool filled(const LevelBase& l, const MultiTarget& t) {
    for (const MultiTarget::Socket& s : t.sockets) {
        if (!l.flag(s.flag)) return false;
    }
    return true;
}

// Only one slot is selected at a time and a removal puts the held slots back on frame 1, so a
// tap places one item at most. A used item's parked slot may still show frame 2: its flag, and
// its being no longer held, keep it from counting again.
void tapTarget(LevelBase& l, const MultiTarget& t, Event& e) {
    const ClipRef button = e.currentTarget;
    const ClipRef view = button->parent();
    bool placed = false;
    for (const MultiTarget::Socket& s : t.sockets) {
        if (placed || l.flag(s.flag) || !l.isSelected(s.item) || !l.isHeld(s.item)) continue;
        l.setFlag(s.flag);
        view->child(s.marker)->gotoAndStop(2);
        l.OBJECT_SPLICE_FUN(s.item);
        placed = true;
    }
    if (!placed || l.flag(t.done) || !filled(l, t)) return;
    l.setFlag(t.done);
    if (!t.staysArmed) {
        button->setHandCursor(false);
        button->setTabEnabled(true);
        button->off(EventType::Tap, keyOf(l, t));
    }
    view->gotoAndPlay(t.playOn);
}

}  // namespace

void showMarkers(LevelBase& l, const MultiTarget& t, const ClipRef& view) {
    for (const MultiTarget::Socket& s : t.sockets) {
        view->child(s.marker)->gotoAndStop(l.flag(s.flag) ? 2 : 1);
    }
}

void armMultiTarget(LevelBase& l, const MultiTarget& t, const ClipRef& view, const char* name) {
    const ClipRef button = view->child(name);
    button->setHandCursor(true);
    button->setTabEnabled(false);
    button->on(
        EventType::Tap, keyOf(l, t), [&l, &t](Event& e) { tapTarget(l, t, e); }, l.lifetime());
}

}  // namespace roomescape
