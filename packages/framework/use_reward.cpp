// The use-and-reward close-up: a target that takes one item and a state that gives another,
// the commonest close-up of every level, and the shape of some inspection windows too.

#include <string>

#include "packages/framework/LevelBase.h"

namespace roomescape {

using platform::ClipRef;

namespace {

bool used(const LevelBase& l, const UseReward& row) {
    if (l.flag(row.flag)) return true;
    // The item leaves at the use, the flag comes only at the end: an item taken and no longer
    // held is in the target already.
    return row.flagAtEnd && l.taken(row.item) && !l.isHeld(row.item);
}

void showInScene(LevelBase& l, const UseReward& row) {
    const ClipRef spot = l.spotClip(row.scene, row.spot);
    if (row.done == DoneView::OwnFrame) {
        if (!l.flag(row.flag)) {
            spot->gotoAndStop("a1");
            return;
        }
        spot->gotoAndStop("a3");
        l.hideTakenMirrors(spot, row.reward);
        if (row.atDoneView) row.atDoneView(l, spot);
    } else if (!row.stateClip) {
        l.showSceneView(spot, row.spot);
    } else if (!l.flag(row.flag)) {
        l.showSceneView(spot, row.spot, "a1");
    } else {
        l.showSceneView(spot, row.spot, "a2", row.reward);
        if (!row.lying.empty())
            l.SINGLE_OBJECT_PROC_FUN(LevelBase::stateOf(spot, row.spot), row.lying);
    }
}

void tapHandWritten(LevelBase& l, const UseReward& row, platform::Event& e);

platform::HandlerKey keyOf(const LevelBase& l, const UseReward& row) {
    return platform::HandlerKey::forRow(&l, &tapHandWritten, &row);
}

// The level's own handler: the item selected and held (a used item's parked slot may still
// show frame 2) and the flag not yet set, or, for a plain tap, nothing but the flag.
void tapHandWritten(LevelBase& l, const UseReward& row, platform::Event& e) {
    if (l.flag(row.flag)) return;
    if (row.item != 0 && (!l.isSelected(row.item) || !l.isHeld(row.item))) return;
    const ClipRef button = e.currentTarget;
    const ClipRef view = row.onView ? button : button->parent();
    if (!row.onView) {
        button->setHandCursor(false);
        button->setTabEnabled(true);
        button->off(platform::EventType::Tap, keyOf(l, row));
    }
    l.setFlag(row.flag);
    if (row.item != 0) l.OBJECT_SPLICE_FUN(row.item);
    view->gotoAndPlay("a2");
}

void armHandWritten(LevelBase& l, const UseReward& row, const ClipRef& view) {
    const ClipRef button = row.onView ? view : view->child(row.item == 0 ? "clickmc" : "hitMc");
    if (!row.onView) {
        button->setHandCursor(true);
        button->setTabEnabled(false);
    }
    button->on(
        platform::EventType::Tap, keyOf(l, row),
        [&l, &row](platform::Event& e) { tapHandWritten(l, row, e); }, l.lifetime());
}

}  // namespace

LevelBase::States LevelBase::useRewardStates(const UseReward& row, std::function<ClipRef()> view) {
    return {{"a1",
             [this, &row, view] {
                 const ClipRef v = view();
                 if (used(*this, row)) {
                     v->gotoAndStop("a3");
                     return;
                 }
                 v->gotoAndStop("a1");
                 if (row.handler != nullptr) {
                     armHandWritten(*this, row, v);
                 } else {
                     useTarget(v, row.item);
                 }
             }},
            {"a2",
             [this, &row] {
                 DisabledFunc();
                 if (!row.flagAtEnd) setFlag(row.flag);
             }},
            {"a3", [this, &row, view] {
                 const ClipRef v = view();
                 v->gotoAndStop("a3");
                 if (row.autoClose != 0) {
                     // Input stays locked from the use until the close. A close-up re-opened
                     // with the close already done stays open until Down.
                     if (flag(row.autoClose)) return;
                     setFlag(row.autoClose);
                     autoCloseLater(v);
                     return;
                 }
                 EnabledFunc();
                 if (row.flagAtEnd) setFlag(row.flag);
                 offer(v, row.reward);
             }}};
}

void LevelBase::addUseReward(const UseReward& row) {
    if (row.scene == 0) {
        const std::string content = "in_" + std::to_string(row.spot);
        addWindow(row.spot,
                  useRewardStates(row, [this, content] { return Z_IN_WIN_CLIP->child(content); }));
        return;
    }
    addSpot(
        row.scene, row.spot, nullptr, [this, &row] { showInScene(*this, row); },
        [this, &row] {
            const ClipRef spot = spotClip(row.scene, row.spot);
            showCloseUp(spot, row.spot, useRewardStates(row, [spot, k = row.spot] {
                            return LevelBase::subOf(spot, k);
                        }));
        });
}

}  // namespace roomescape
