// The scene engine's walk through a level: the arrows between scenes, the zoom spots and their
// close-ups, Down and the automatic close, and the generic use targets that take an item.

#include <functional>
#include <string>
#include <utility>

#include "packages/framework/LevelBase.h"
#include "packages/framework/bind.h"
#include "platform/runtime/diagnostics.h"
#include "platform/runtime/stage.h"
#include "platform/services/services.h"

namespace roomescape {

using platform::ClipRef;
using platform::Event;

namespace {

constexpr const char* kArrowNames[] = {"LeftBtn", "RightBtn", "UpBtn", "DownBtn"};
constexpr int kDown = 3;

ClipRef spotOf(const ClipRef& container, int k) {
    return container.isSet() ? LevelBase::spotIn(container, k) : ClipRef();
}

// In the tree under the stage's root, not merely alive in a clip of its own.
bool onStage(const ClipRef& clip) {
    if (!clip.isSet() || clip->stage() == nullptr) return false;
    ClipRef top = clip;
    for (ClipRef up = top->parent(); up.isSet(); up = up->parent()) top = up;
    return top == clip->stage()->root();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Arrows

void LevelBase::NAVIGATION_FUN() {
    if (data().sceneEntryDropsUseTarget) {
        HIT_ID = 0;
        HIT_PARENT_CLIP = {};
    }
    if (CFRAME < 1 || at(CFRAME) >= BTN_Array.size() || ARROW_BTN_ARRAY.size() < 4) {
        platform::Diagnostics::report("no arrows for scene " + std::to_string(CFRAME));
        return;
    }
    // The level bar names the room the player stands in; a continued game sets it too.
    levelChild("sizetxt")->setText(std::to_string(CFRAME));
    for (int i = 0; i < 4; ++i) {
        const ClipRef& arrow = ARROW_BTN_ARRAY[at(i)];
        if (BTN_Array[at(CFRAME)][at(i)] == 1) {
            arrow->setVisible(true);
            arrow->setProp("num", i);
            arm(arrow, this, &LevelBase::BTN_NAVIGATE_FUN);
        } else {
            // The handler stays: a hidden arrow takes no taps.
            arrow->setHandCursor(false);
            arrow->setVisible(false);
        }
    }
}

void LevelBase::BTN_NAVIGATE_FUN(Event& e) {
    BTN_CLIP = e.currentTarget;
    const auto num = BTN_CLIP->prop("num").asInt();
    if (CFRAME < 1 || at(CFRAME) >= Btn_Nav_Array.size() || num < 0 || num > 3) return;
    const std::string& label = Btn_Nav_Array[at(CFRAME)][static_cast<std::size_t>(num)];
    if (!label.empty()) GAME_LEVEL->gotoAndStop(label);
}

void LevelBase::BTN_VISIBLE_FUN() {
    const ClipRef down = levelChild(kArrowNames[kDown]);
    down->setVisible(true);
    arm(down, this, &LevelBase::DownBtn_fun);
    for (int i = 0; i < kDown; ++i) levelChild(kArrowNames[i])->setVisible(false);
}

// ---------------------------------------------------------------------------------------------
// Zoom spots

void LevelBase::ZOOM_CALL_FUN(const ClipRef& container, int scene, int first, int last) {
    for (int k = first; k <= last; ++k) {
        const ClipRef spot = spotOf(container, k);
        const bool known = scene >= 1 && at(scene) < COMPLETE_ARR.size() && k >= 1 &&
                           at(k) < COMPLETE_ARR[at(scene)].size();
        if (!spot.isSet() || !known) {
            platform::Diagnostics::report("no zoom spot m" + std::to_string(k) + " in scene " +
                                          std::to_string(scene));
            continue;
        }
        // The open close-up's spot stays unarmed until its close: armed, a tap inside the
        // close-up would reach it and open a second close-up over the first.
        if (GME_TOPCOUNT > 0 && spot == GME_CLIP) {
            ZOOM_CHECK_FUN(scene, k);
            disarm(spot, this, &LevelBase::ZOOM_PRESS_FUN);
            continue;
        }
        spot->stop();
        spot->setProp("num", k);
        spot->setProp("ind", container->childIndex(spot));
        ZOOM_CHECK_FUN(scene, k);
        if (COMPLETE_ARR[at(scene)][at(k)] == 0) {
            arm(spot, this, &LevelBase::ZOOM_PRESS_FUN);
        } else {
            disarm(spot, this, &LevelBase::ZOOM_PRESS_FUN);
        }
    }
}

// Read from the live flags at every call. An empty list never completes, and nothing here
// ever opens a spot again.
void LevelBase::ZOOM_CHECK_FUN(int scene, int spot) {
    const auto& table = data().completion;
    if (scene < 1 || at(scene) >= table.size() || spot < 1 || at(spot) >= table[at(scene)].size()) {
        return;
    }
    const auto& list = table[at(scene)][at(spot)];
    std::size_t done = 0;
    for (const FlagRef& f : list) {
        const auto& flags = f.kind == FlagRef::Kind::Hit ? HIT_ARR : OBJECTTAKE_ARR;
        if (f.index >= 0 && at(f.index) < flags.size() && flags[at(f.index)] == 1) ++done;
    }
    if (done > 0 && done == list.size() && at(spot) < COMPLETE_ARR[at(scene)].size()) {
        COMPLETE_ARR[at(scene)][at(spot)] = 1;
    }
}

// The move comes before the raise, and GME_ID is the index recorded when the spot was armed, so
// the close puts the spot back where it stood among its siblings.
void LevelBase::ZOOM_PRESS_FUN(Event& e) {
    const ClipRef spot = e.currentTarget;
    GME_CLIP = spot;
    disarm(spot, this, &LevelBase::ZOOM_PRESS_FUN);
    spot->gotoAndStop(2);
    if (!spot.isSet()) return;  // its "a2" script took the scene away
    GME_TOPCOUNT = static_cast<int>(spot->prop("num").asInt());
    GME_ID = static_cast<int>(spot->prop("ind").asInt());
    spot->parent()->raise(spot);
    BTN_VISIBLE_FUN();
}

// GME_TOPCOUNT and GME_ID keep their loaded values. The spot's scripts are attached right after
// by the scene-entry script, so its close-up builds itself on the next frame.
void LevelBase::ZOOM_RE_SET_FUN(const ClipRef& container) {
    if (!GME_CLIP.isSet()) {
        // A saved close-up this scene does not have: play on in the scene view rather than
        // leave every spot unarmed with no way back.
        platform::Diagnostics::report("no zoom spot m" + std::to_string(GME_TOPCOUNT) +
                                      " to re-open in scene " + std::to_string(CFRAME));
        GME_TOPCOUNT = 0;
        GME_ID = 0;
        if (CFRAME >= 1 && CFRAME <= data().scenes()) {
            ZOOM_CALL_FUN(container, CFRAME, 1, data().spots[at(CFRAME - 1)]);
        }
        return;
    }
    disarm(GME_CLIP, this, &LevelBase::ZOOM_PRESS_FUN);
    GME_CLIP->gotoAndStop(2);
    if (GME_CLIP.isSet()) GME_CLIP->parent()->raise(GME_CLIP);
    BTN_VISIBLE_FUN();
}

// ---------------------------------------------------------------------------------------------
// Down and the automatic close

namespace {

// The sub-view goes back to the close-up's first state. The pending target is dropped before the
// move, not after it: the target the sub-view armed must go, but a first state that arms a
// target of its own during the move keeps it.
void closeSubView(LevelBase& l) {
    const ClipRef sub = l.DOWN_CLIP;
    l.DOWN_CLIP = {};
    l.DOWN_PRESS = false;
    l.HIT_PARENT_CLIP = {};
    l.HIT_ID = 0;
    sub->gotoAndStop("a1");
}

// The spot goes back to its place among its siblings and to its scene view, whose script runs
// during the move and reads the flags.
void closeCloseUp(LevelBase& l) {
    const ClipRef spot = l.GME_CLIP;
    spot->parent()->setChildIndex(spot, l.GME_ID);
    spot->gotoAndStop(1);
    l.GME_TOPCOUNT = 0;
    l.HIT_ID = 0;
    l.HIT_PARENT_CLIP = {};
    l.GME_ID = 0;
    l.GME_CLIP = {};
}

}  // namespace

void LevelBase::DownBtn_fun(Event&) {
    if (DOWN_CLIP.isSet()) {
        closeSubView(*this);
    } else if (GME_CLIP.isSet()) {
        closeCloseUp(*this);
        levelChild(kArrowNames[kDown])->setVisible(false);
        NAVIGATION_FUN();
        FRAME_FUN(CFRAME);
    }
}

// Unlike Down, the scene is wired again only on the next frame, by the level clip's script of
// the scene it stands on; until then no arrow shows.
void LevelBase::DOWN_SET_FUN() {
    if (DOWN_CLIP.isSet()) {
        closeSubView(*this);
    } else if (GME_CLIP.isSet()) {
        closeCloseUp(*this);
        levelChild(kArrowNames[kDown])->setVisible(false);
        Level_process();
    }
}

// When Down came first the end state's view is gone: the close-up closed already, and whatever
// the player opened since must stay open. The lock it was to lift is lifted all the same, for
// nothing else is due to lift it.
void LevelBase::autoCloseLater(const ClipRef& view, bool unlockInput,
                               std::function<void()> atDelay) {
    auto step = [this, view, unlockInput, atDelay = std::move(atDelay)] {
        if (atDelay) atDelay();
        if (unlockInput) EnabledFunc();
        if (!view.isSet()) return;
        DOWN_SET_FUN();
    };
    app().stage().scheduler().after(data().autoCloseMs, std::move(step), lifetime());
}

// ---------------------------------------------------------------------------------------------
// Item use

namespace {

// The pending target is a pair: a handler left on a button by an earlier state, or bound to a
// view that has closed, never takes an item; neither does one whose item has been used already
// (its parked slot still shows frame 2).
bool acceptsUse(const LevelBase& l, int id, const ClipRef& clip) {
    return clip.isSet() && clip == l.HIT_PARENT_CLIP && l.HIT_ID == id && onStage(clip) &&
           l.isHeld(id) && l.isSelected(id);
}

// The target's clip plays on into its next state, whose script locks input and sets the hit
// flag; a later state arms the clip's next target, if it has one.
void playTargetOn(LevelBase& l, const ClipRef& clip) {
    clip->gotoAndPlay(clip->currentFrame() + 1);
    l.HIT_PARENT_CLIP = {};
    l.HIT_ID = 0;
}

}  // namespace

platform::Handler LevelBase::HitCheckFun(int id, const ClipRef& clip) {
    return [this, life = lifetime(), id, clip](Event&) {
        if (life.alive()) HitProcessFun(id, clip);
    };
}

platform::Handler LevelBase::ObjectHitCheckFun(int id, const ClipRef& clip) {
    return [this, life = lifetime(), id, clip](Event&) {
        if (life.alive()) ObjectHitProcessFun(id, clip);
    };
}

void LevelBase::HitProcessFun(int id, const ClipRef& clip) {
    if (!acceptsUse(*this, id, clip)) return;
    OBJECT_SPLICE_FUN(id);
    playTargetOn(*this, clip);
}

// The item stays held at its place and selected; only its slot is hidden until the level shows
// it again or removes the item after its last use.
void LevelBase::ObjectHitProcessFun(int id, const ClipRef& clip) {
    if (!acceptsUse(*this, id, clip)) return;
    slot(id)->setVisible(false);
    playTargetOn(*this, clip);
}

void LevelBase::armUseTarget(const ClipRef& button, int id, const ClipRef& clip, bool sharedUse) {
    HIT_ID = id;
    HIT_PARENT_CLIP = clip;
    button->setHandCursor(true);
    button->setTabEnabled(false);
    button->on(platform::EventType::Tap,
               sharedUse ? ObjectHitCheckFun(id, clip) : HitCheckFun(id, clip), lifetime());
}

}  // namespace roomescape
