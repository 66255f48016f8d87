// The inventory panel: the held items' strip, selection and scrolling, the pick-up with its
// flying icon, the lay-out after every change of the held list, and the inspection window.

#include "packages/framework/LevelBase.h"

#include <algorithm>
#include <string>

#include "packages/framework/bind.h"
#include "platform/runtime/diagnostics.h"
#include "platform/runtime/scheduler.h"
#include "platform/runtime/stage.h"

namespace roomescape {

using platform::ClipRef;
using platform::Easing;
using platform::Event;
using platform::EventType;
using platform::TweenProperty;

namespace {

// The strip moves only while it stands above this y (Up) or below 0 (Down), and always by a
// whole step: one step above the lowest place, Up still moves a full step past the limit.
constexpr double kUpLimit = -2690;
constexpr double kDownLimit = 0;
constexpr int kScrollMs = 300;
constexpr int kReturnMs = 200;
constexpr int kFlightMs = 500;
constexpr platform::Point kFlightEnd{45, 95};
constexpr platform::Point kIconPark{1000, 800};
constexpr platform::Point kSlotPark{1500, 1000};

// The panel's strip of slots.
ClipRef strip(const ClipRef& level) {
    return level->child("PAN_MC")->child("CONT_MC");
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The panel's clips

ClipRef LevelBase::slot(int id) const {
    return slotIn(strip(GAME_LEVEL), id);
}

ClipRef LevelBase::slotIn(const ClipRef& slots, int id) {
    return slots->child("md" + std::to_string(id));
}

bool LevelBase::isHeld(int id) const {
    return std::find(GAME_Arr.begin(), GAME_Arr.end(), id) != GAME_Arr.end();
}

bool LevelBase::isSelected(int id) const {
    const ClipRef s = slot(id);
    return s.isSet() && s->currentFrame() == 2;
}

namespace {

void scrollTo(LevelBase& l, const ClipRef& s, double y) {
    l.DisabledFunc();
    l.app().stage().scheduler().tween(
        s, {{TweenProperty::Y, y}}, kScrollMs, Easing::Default, [&l] { l.EnabledFunc(); },
        l.lifetime());
}

bool windowOpen(const LevelBase& l) {
    return l.Z_IN_WIN_CLIP.isSet() && l.Z_IN_WIN_CLIP->currentLabel() != "empty";
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Scrolling and selection

void LevelBase::SCROLL_FUN() {
    const ClipRef panel = levelChild("PAN_MC");
    arm(panel->child("Up_Arr"), this, &LevelBase::Up_ARR_FUN);
    arm(panel->child("Down_Arr"), this, &LevelBase::Down_ARR_FUN);
}

void LevelBase::Up_ARR_FUN(Event&) {
    const ClipRef s = strip(GAME_LEVEL);
    const double y = s->y();
    if (y > kUpLimit) scrollTo(*this, s, y - data_.scrollStep);
}

void LevelBase::Down_ARR_FUN(Event&) {
    const ClipRef s = strip(GAME_LEVEL);
    const double y = s->y();
    if (y < kDownLimit) scrollTo(*this, s, y + data_.scrollStep);
}

void LevelBase::Inventrys_Fun() {
    for (int k = 1; k <= GAME_Total; ++k) {
        const ClipRef s = slot(k);
        s->setProp("id", k);
        s->setHandCursor(true);
        s->setTabEnabled(false);
        s->on(EventType::Press, this, &LevelBase::pannalscontentclicks);
    }
}

namespace {

// The window step of a slot press. Only a closed window opens: while one shows, a press on an
// item that has a window only selects or deselects it.
void openWindowOf(LevelBase& l, const ClipRef& pressed, int id) {
    l.GME_IN_WIN_NUM = 0;
    for (int k = 1; k <= l.data().windows(); ++k) {
        if (l.GME_IN_WIN_ARR[at(k)] == id && !windowOpen(l)) {
            pressed->gotoAndStop(1);
            l.GME_IN_WIN_NUM = k;
        }
    }
    if (l.GME_IN_WIN_NUM == 0) return;
    // The close-up's pending use target waits beside the window, whatever the window's own
    // scripts arm meanwhile, and is pending again once the window closes.
    if (l.HIT_PARENT_CLIP.isSet()) {
        l.TEMP_HIT_PARENT_CLIP = l.HIT_PARENT_CLIP;
        l.parkedHitId = l.HIT_ID;
    }
    l.Z_IN_WIN_CLIP->gotoAndStop(l.GME_IN_WIN_NUM);
    l.GAME_LEVEL->child("CloseBtn")->setVisible(true);
}

}  // namespace

void LevelBase::pannalscontentclicks(Event& e) {
    const ClipRef pressed = e.currentTarget;
    const int id = intProp(pressed, "id");
    levelChild("called")->gotoAndStop(id);
    if (pressed->currentFrame() == 2) {
        pressed->gotoAndStop(1);
    } else {
        pressed->gotoAndStop(2);
        const ClipRef s = strip(GAME_LEVEL);
        for (int k = 1; k <= GAME_Total; ++k) {
            const ClipRef other = slotIn(s, k);
            if (!(other == pressed)) other->gotoAndStop(1);
        }
    }
    openWindowOf(*this, pressed, id);
}

// ---------------------------------------------------------------------------------------------
// The inspection window

void LevelBase::IN_WIN_PAN_FUN() {
    Z_IN_WIN_CLIP = levelChild("InWind");
    for (int k = 1; k <= data_.windows(); ++k) {
        const std::string label = "a" + std::to_string(k);
        bindLabel(
            Z_IN_WIN_CLIP, label.c_str(), [this, k] { IN_WIN_FUN(k); }, lifetime());
    }
}

void LevelBase::CLOSE_BTN() {
    const ClipRef close = levelChild("CloseBtn");
    close->setVisible(false);
    arm(close, this, &LevelBase::CLOSE_BTN_FUN);
}

void LevelBase::CLOSE_BTN_FUN(Event&) {
    // The item goes back with its clip: a window's own target may have changed HIT_ID, and
    // the close-up's target would then refuse its item.
    if (TEMP_HIT_PARENT_CLIP.isSet()) {
        HIT_PARENT_CLIP = TEMP_HIT_PARENT_CLIP;
        HIT_ID = parkedHitId;
    }
    TEMP_HIT_PARENT_CLIP = {};
    parkedHitId = 0;
    levelChild("CloseBtn")->setVisible(false);
    Z_IN_WIN_CLIP->gotoAndStop("empty");
}

// A window whose every object counts has given up its inspected item. It runs before the new
// item enters the list, so the inspected slot leaves the panel at once and the picked-up one
// shows on top when its icon lands.
void LevelBase::IN_WIN_OBJ_FUN() {
    if (!windowOpen(*this)) return;
    const int k = Z_IN_WIN_CLIP->currentFrame();
    if (k < 1 || k > data_.windows()) return;
    const WindowRule& rule = GME_IN_WIN_OBJ_ARR[at(k)];
    std::size_t count = 0;
    for (std::size_t i = 0; i < rule.kinds.size() && i < rule.refs.size(); ++i) {
        const int ref = rule.refs[i];
        if (rule.kinds[i] == 0 && ref >= 1 && ref <= GAME_Total && OBJECTTAKE_ARR[at(ref)] == 1) {
            ++count;
        }
    }
    if (count > 0 && count == rule.kinds.size()) OBJECT_SPLICE_FUN(GME_IN_WIN_ARR[at(k)]);
}

// ---------------------------------------------------------------------------------------------
// Offering and picking up

void LevelBase::SINGLE_OBJECT_PROC_FUN(const ClipRef& clip, const std::vector<int>& ids) {
    for (int id : ids) {
        const ClipRef item = clip->child("obj" + std::to_string(id) + "_0");
        if (!item.isSet() || id < 1 || id > GAME_Total) {
            if (clip.isSet()) {
                platform::Diagnostics::report("no item " + std::to_string(id) + " to offer in " +
                                              clip->path());
            }
            continue;
        }
        if (OBJECTTAKE_ARR[at(id)] == 1) {
            item->setVisible(false);
            continue;
        }
        item->setHandCursor(true);
        item->setTabEnabled(false);
        item->setProp("num", id);
        item->on(EventType::Tap, this, &LevelBase::S_CLIP_FUN);
    }
}

void LevelBase::S_CLIP_FUN(Event& e) {
    const ClipRef item = e.currentTarget;
    item->setVisible(false);
    const int id = intProp(item, "num");
    if (id < 1 || id > GAME_Total) return;
    OBJECTTAKE_ARR[at(id)] = 1;
    IN_WIN_OBJ_FUN();
    DisabledFunc();
    // Each id once: a list holding an id twice would make the saved game unloadable.
    if (!isHeld(id)) GAME_Arr.insert(GAME_Arr.begin(), id);
    const ClipRef icon = levelChild("called");
    icon->gotoAndStop(id);
    const platform::Point from = GAME_LEVEL->stageToLocal(e.stage);
    icon->setPosition(from.x, from.y);
    platform::Scheduler& time = app().stage().scheduler();
    time.tween(strip(GAME_LEVEL), {{TweenProperty::Y, 0}}, kReturnMs, Easing::Default, {},
               lifetime());
    time.tween(
        icon, {{TweenProperty::X, kFlightEnd.x}, {TweenProperty::Y, kFlightEnd.y}}, kFlightMs,
        Easing::SineIn, [this, icon] { zoomfun1(icon); }, lifetime());
}

void LevelBase::zoomfun1(const ClipRef& icon) {
    icon->setPosition(kIconPark.x, kIconPark.y);
    EnabledFunc();
    OBJ_ARRANGE_FUN();
}

// ---------------------------------------------------------------------------------------------
// The held list and the panel's order

// Only held slots move and every one ends on frame 1, so a lay-out leaves nothing selected. A
// held slot that level content has hidden keeps its place in the order.
void LevelBase::OBJ_ARRANGE_FUN() {
    const ClipRef s = strip(GAME_LEVEL);
    for (std::size_t i = 0; i < GAME_Arr.size(); ++i) {
        const ClipRef anchor = s->child("nn" + std::to_string(i));
        const ClipRef held = slotIn(s, GAME_Arr[i]);
        held->setPosition(anchor->x(), anchor->y());
        held->gotoAndStop(1);
    }
}

// The item stays taken: its slot is parked with its frame, and it is never offered again.
void LevelBase::OBJECT_SPLICE_FUN(int id) {
    const auto it = std::find(GAME_Arr.begin(), GAME_Arr.end(), id);
    if (it == GAME_Arr.end()) return;
    slot(id)->setPosition(kSlotPark.x, kSlotPark.y);
    GAME_Arr.erase(it);
    OBJ_ARRANGE_FUN();
}

// At a new game the reset has just emptied the list and every take flag, so this moves nothing.
void LevelBase::OBJECT_PROC_FUN() {
    for (int id = 1; id < static_cast<int>(OBJECTTAKE_ARR.size()); ++id) {
        if (OBJECTTAKE_ARR[at(id)] == 1 && !isHeld(id)) GAME_Arr.insert(GAME_Arr.begin(), id);
    }
    OBJ_ARRANGE_FUN();
}

void LevelBase::OBJ_ARRANGE_FUN1() {
    OBJ_ARRANGE_FUN();
}

}  // namespace roomescape
