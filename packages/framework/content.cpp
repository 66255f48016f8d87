// What every level's content stands on: the scene entry and its binder, the spot and window
// tables, and the small habits of every close-up (a scene view with its mirror, a use target,
// an offered item, a sub-view, a delayed play).

#include <string>
#include <utility>

#include "packages/framework/LevelBase.h"
#include "packages/framework/bind.h"
#include "platform/runtime/diagnostics.h"
#include "platform/runtime/stage.h"

namespace roomescape {

using platform::ClipRef;

// ---------------------------------------------------------------------------------------------
// Flags and clips

bool LevelBase::flag(int n) const {
    // Flags count from 1. Number 0 and a number past the table both read as not set, so a dial
    // lock whose `keepLockWhile` is 0 is never held back by it.
    return n >= 1 && at(n) < HIT_ARR.size() && HIT_ARR[at(n)] == 1;
}

// A number outside the table is ignored, the same range that `flag` reads.
void LevelBase::setFlag(int n) {
    if (n >= 1 && at(n) < HIT_ARR.size()) HIT_ARR[at(n)] = 1;
}

// Taken is not the same as held: an item given up leaves `GAME_Arr` but keeps its take flag, so
// this stays true for it.
bool LevelBase::taken(int id) const {
    return id >= 1 && at(id) < OBJECTTAKE_ARR.size() && OBJECTTAKE_ARR[at(id)] == 1;
}

ClipRef LevelBase::container(int n) const {
    return levelChild(("Clip" + std::to_string(n)).c_str());
}

ClipRef LevelBase::spotClip(int n, int k) const {
    return spotIn(container(n), k);
}

ClipRef LevelBase::spotIn(const ClipRef& room, int k) {
    return room->child("m" + std::to_string(k));
}

// The spot's number comes back in its children's names: spot 3 of scene 2 is `Clip2`, then `m3`,
// with its close-up view in `m3_1` and its state clip in `m3_2`.
ClipRef LevelBase::subOf(const ClipRef& spot, int k) {
    return spot->child("m" + std::to_string(k) + "_1");
}

ClipRef LevelBase::stateOf(const ClipRef& spot, int k) {
    return spot->child("m" + std::to_string(k) + "_2");
}

// ---------------------------------------------------------------------------------------------
// Scene entry

void LevelBase::FRAME_FUN(int n) {
    GAME_LEVEL->gotoAndStop("a" + std::to_string(n));
    rebuildArrows();
    // Read after the move, so it follows the scene just entered: on frame 5 it is 4.
    CFRAME = GAME_LEVEL->currentFrame() - 1;
    sceneArrows(n);
    NAVIGATION_FUN();
    sceneSpots(n);
    const ClipRef room = container(n);
    // Above 0 it is the number of a spot in this room. That spot's clip is looked up afresh and
    // the zoom is re-set, in place of the set-up for the room's spots.
    if (GME_TOPCOUNT > 0) {
        GME_CLIP = spotIn(room, GME_TOPCOUNT);
        ZOOM_RE_SET_FUN(room);
    } else if (n >= 1 && n <= data_.scenes()) {
        // `spots` counts scenes from 0, so scene 3 reads entry 2; `lying` below is indexed by the
        // scene's number itself.
        ZOOM_CALL_FUN(room, CFRAME, 1, data_.spots[at(n - 1)]);
    }
    const bool lies = at(n) < data_.lying.size() && !data_.lying[at(n)].empty();
    // The offer runs once per entry, on one side of the binder or the other as the level's data
    // says.
    if (lies && data_.offerBeforeBinder) SINGLE_OBJECT_PROC_FUN(room, data_.lying[at(n)]);
    ZOOM_SHOTS_FUN(n);
    if (lies && !data_.offerBeforeBinder) SINGLE_OBJECT_PROC_FUN(room, data_.lying[at(n)]);
    // Scene 1 wires the buttons only if the data asks for it. Coming back to a scene arms them
    // again harmlessly, since their handlers are named.
    if (n != 1 || data_.scene1WiresButtons) HINT_HOME_FUN();
}

// Spot order, whatever the order of the rows: the scripts that fall due on the next frame run
// in an order that follows from it.
void LevelBase::ZOOM_SHOTS_FUN(int n) {
    if (n < 1 || n > data_.scenes()) return;
    const ClipRef room = container(n);
    // Rows added for spots 3, 1, 2 are bound as 1, 2, 3. A row whose spot number is above the
    // scene's count is never bound.
    for (int k = 1; k <= data_.spots[at(n - 1)]; ++k) {
        for (const SpotRow& row : spots_) {
            if (row.scene != n || row.k != k) continue;
            const ClipRef spot = spotIn(room, k);
            // Filled before the scripts are bound and renewed at each entry, so the field follows
            // the room's present clip.
            if (row.field != nullptr) *row.field = spot;
            bindStates(spot, {{"a1", row.sceneView}, {"a2", row.closeUp}});
        }
    }
}

// The row only waits here: its scripts are bound when the scene is next entered. `field` may be
// null; otherwise it must live as long as the row, for the binder writes through it.
void LevelBase::addSpot(int scene, int k, ClipRef* field, Script sceneView, Script closeUp) {
    spots_.push_back({scene, k, field, std::move(sceneView), std::move(closeUp)});
}

void LevelBase::addWindow(int window, States states) {
    // A second call for the same window replaces its states.
    windows_[window] = std::move(states);
}

void LevelBase::IN_WIN_FUN(int window) {
    const std::string w = std::to_string(window);
    Z_IN_WIN_CLIP->gotoAndStop("a" + w);
    const auto row = windows_.find(window);
    // A window without a row still shows its frame; it just has no scripts.
    if (row == windows_.end()) return;
    bindStates(Z_IN_WIN_CLIP->child("in_" + w), row->second);
}

// ---------------------------------------------------------------------------------------------
// Close-ups

void LevelBase::bindStates(const ClipRef& clip, const States& states) {
    for (const auto& [label, script] : states) {
        // An empty script is passed over before its label is looked up, so it reports no art
        // mismatch.
        if (script) bindLabel(clip, label, script, lifetime());
    }
}

void LevelBase::showSceneView(const ClipRef& spot, int k, const char* label, const Items& rewards) {
    spot->gotoAndStop("a1");
    // Without a label the spot has no state clip to set, and the rewards are not looked at either.
    if (label == nullptr) return;
    const ClipRef state = stateOf(spot, k);
    state->gotoAndStop(label);
    hideTakenMirrors(state, rewards);
}

void LevelBase::hideTakenMirrors(const ClipRef& view, const Items& items) {
    for (int id : items.ids) {
        // Item 4's mirror is `obj4_0`. Mirrors are only hidden here, never shown again.
        if (taken(id)) view->child("obj" + std::to_string(id) + "_0")->setVisible(false);
    }
}

void LevelBase::showCloseUp(const ClipRef& spot, int k, const States& states) {
    spot->gotoAndStop("a2");
    bindStates(subOf(spot, k), states);
}

void LevelBase::useTarget(const ClipRef& view, int id, const char* button) {
    armUseTarget(view->child(button), id, view);
}

void LevelBase::offer(const ClipRef& view, const Items& items) {
    if (!items.ids.empty()) SINGLE_OBJECT_PROC_FUN(view, items.ids);
}

void LevelBase::openSubView(const ClipRef& click, bool downPress,
                            const std::function<void(const ClipRef&)>& disarmTap) {
    // The caller disarms its own tap, because only it knows the key the handler was added under.
    disarmTap(click);
    DOWN_CLIP = click->parent();
    // False leaves `DOWN_PRESS` as it stands; it does not clear it.
    if (downPress) DOWN_PRESS = true;
    DOWN_CLIP->gotoAndStop("a2");
}

// ---------------------------------------------------------------------------------------------
// Delays

platform::TimerId LevelBase::later(int ms, std::function<void()> step) {
    // Tied to the level's lifetime, because steps hold the level itself and must not run once it
    // is dropped.
    return app_.stage().scheduler().after(ms, std::move(step), lifetime());
}

bool LevelBase::due(platform::TimerId step) const {
    return app_.stage().scheduler().pending(step);
}

void LevelBase::tween(const ClipRef& clip, std::vector<platform::Scheduler::Target> targets, int ms,
                      platform::Easing easing, std::function<void()> done) {
    app_.stage().scheduler().tween(clip, std::move(targets), ms, easing, std::move(done),
                                   lifetime());
}

void LevelBase::everyFrame(const ClipRef& clip, std::function<void()> step) {
    clip->setEnterFrame(std::move(step), lifetime());
}

void LevelBase::whenRemoved(const ClipRef& clip, std::function<void()> step) {
    clip->onRemoved(std::move(step), lifetime());
}

// Keep the returned key: `offAnyRelease` needs it to take the handler off.
platform::HandlerKey LevelBase::onAnyRelease(std::function<void(platform::Point)> step) {
    return app_.stage().onAnyRelease(std::move(step), lifetime());
}

void LevelBase::offAnyRelease(const platform::HandlerKey& key) {
    app_.stage().offAnyRelease(key);
}

void LevelBase::playOnLater(int ms, const ClipRef& view, const char* label, bool unlock) {
    // The view may be gone when the delay ends, but the unlock still happens, or input would stay
    // locked. Only the pointer to the label is kept, so the text must outlast the delay.
    later(ms, [this, view, label, unlock] {
        if (view.isSet()) view->gotoAndPlay(label);
        if (unlock) EnabledFunc();
    });
}

}  // namespace roomescape
