#include "tests/kit/KitLevel.h"

#include "packages/framework/bind.h"

namespace roomescape {

using platform::ClipRef;
using platform::Event;

namespace {

constexpr int kCabinetOpen = 1;
constexpr int kTrapdoorLifted = 2;
constexpr int kClimbedDown = 3;
constexpr int kDrawerUnlocked = 4;
constexpr int kKey = 1;
constexpr int kDrawer = 3;

}  // namespace

const LevelData& KitLevel::data() {
    static const LevelData d = [] {
        LevelData l;
        l.level = 1;
        l.spots = {4, 0};
        l.items = 1;
        l.hits = 4;
        l.autoCloseMs = 300;
        l.sceneEntryDropsUseTarget = true;
        l.complete = {{}, {0, 0, 0, 1, 0}, {0}};
        l.completion = {
            {}, {{}, {take(kKey)}, {}, {hit(kDrawerUnlocked)}, {hit(kClimbedDown)}}, {{}}};
        l.buttons = {{}, {0, 0, 0, 0}, {1, 0, 0, 0}};
        l.navigation = {{}, {{"", "a2", "", ""}}, {{"a1", "", "", ""}}};
        l.arrowWrites = {{}, {{{0, 1, 0, 0}, {"", "a2", "", ""}}}};
        l.windowItems = {0};
        l.windowRules = {{}};
        l.completeKeys = {1};
        l.zoomCompleteKeys = {1};
        return l;
    }();
    return d;
}

const KitLevel::Rows KitLevel::room1 = {
    .spots = {{1, 1, &KitLevel::Z_1_CLIP1, &KitLevel::Z_1_CLIP1_FUN_1, &KitLevel::Z_1_CLIP1_FUN_2},
              {1, 2, &KitLevel::Z_2_CLIP1, &KitLevel::Z_2_CLIP1_FUN_1, &KitLevel::Z_2_CLIP1_FUN_2},
              {1, 4, &KitLevel::Z_4_CLIP1, &KitLevel::Z_4_CLIP1_FUN_1, &KitLevel::Z_4_CLIP1_FUN_2}},
    .uses =
        {{.name = "Z_3_CLIP1", .scene = 1, .spot = kDrawer, .item = kKey, .flag = kDrawerUnlocked}},
};

KitLevel::KitLevel(Shell& shell, ClipRef levelClip)
    : LevelContent(shell, std::move(levelClip), data()) {
    addRows(room1);
}

// The way down to the cellar is the trapdoor; once it has been taken, the room's arrow leads
// there too.
void KitLevel::sceneArrows(int scene) {
    if (scene == 1 && flag(kClimbedDown)) BTN_Array[1][1] = 1;
}

// ---------------------------------------------------------------------------------------------
// Spot 1: the cabinet.

void KitLevel::Z_1_CLIP1_FUN_1() {
    if (flag(kCabinetOpen)) {
        showSceneView(Z_1_CLIP1, 1, "a2", kKey);
    } else {
        showSceneView(Z_1_CLIP1, 1, "a1");
    }
}

void KitLevel::Z_1_CLIP1_FUN_2() {
    showCloseUp(Z_1_CLIP1, 1,
                {{"a1", &KitLevel::Z_1_CLIP1_SUB_FUN_1}, {"a2", &KitLevel::Z_1_CLIP1_SUB_FUN_2}});
}

void KitLevel::Z_1_CLIP1_SUB_FUN_1() {
    const ClipRef view = subOf(Z_1_CLIP1, 1);
    if (flag(kCabinetOpen)) {
        view->gotoAndStop("a2");
        return;
    }
    view->gotoAndStop("a1");
    arm(view->child("clickmc"), this, &KitLevel::Z_1_CLIP1_CLICK);
}

void KitLevel::Z_1_CLIP1_CLICK(Event& e) {
    const ClipRef click = e.currentTarget;
    disarm(click, this, &KitLevel::Z_1_CLIP1_CLICK);
    click->parent()->gotoAndStop("a2");
}

// The swing of the door knocks the drawer loose: the room's spots are armed again at once, so
// the drawer answers as soon as the player is back in the room, and the cabinet's own close-up
// stays as it is meanwhile.
void KitLevel::Z_1_CLIP1_SUB_FUN_2() {
    const ClipRef view = subOf(Z_1_CLIP1, 1);
    view->gotoAndStop("a2");
    offer(view, kKey);
    if (flag(kCabinetOpen)) return;
    setFlag(kCabinetOpen);
    COMPLETE_ARR[1][at(kDrawer)] = 0;
    ZOOM_CALL_FUN(container(1), 1, 1, data().spots[0]);
}

// ---------------------------------------------------------------------------------------------
// Spot 2: the vase. Nothing but a look.

void KitLevel::Z_2_CLIP1_FUN_1() {
    showSceneView(Z_2_CLIP1, 2);
}

void KitLevel::Z_2_CLIP1_FUN_2() {
    showCloseUp(Z_2_CLIP1, 2, {{"a1", &KitLevel::Z_2_CLIP1_SUB_FUN_1}});
}

void KitLevel::Z_2_CLIP1_SUB_FUN_1() {
    subOf(Z_2_CLIP1, 2)->gotoAndStop("a1");
}

// ---------------------------------------------------------------------------------------------
// Spot 4: the trapdoor.

void KitLevel::Z_4_CLIP1_FUN_1() {
    showSceneView(Z_4_CLIP1, 4, flag(kClimbedDown) ? "a2" : "a1");
}

void KitLevel::Z_4_CLIP1_FUN_2() {
    showCloseUp(Z_4_CLIP1, 4,
                {{"a1", &KitLevel::Z_4_CLIP1_SUB_FUN_1},
                 {"a2", &KitLevel::Z_4_CLIP1_SUB_FUN_2},
                 {"a3", &KitLevel::Z_4_CLIP1_SUB_FUN_3}});
}

void KitLevel::Z_4_CLIP1_SUB_FUN_1() {
    const ClipRef view = subOf(Z_4_CLIP1, 4);
    if (flag(kTrapdoorLifted)) {
        view->gotoAndStop("a3");
        return;
    }
    view->gotoAndStop("a1");
    arm(view->child("clickmc"), this, &KitLevel::Z_4_CLIP1_CLICK);
}

void KitLevel::Z_4_CLIP1_CLICK(Event& e) {
    const ClipRef click = e.currentTarget;
    disarm(click, this, &KitLevel::Z_4_CLIP1_CLICK);
    click->parent()->gotoAndPlay("a2");
}

void KitLevel::Z_4_CLIP1_SUB_FUN_2() {
    DisabledFunc();
    setFlag(kTrapdoorLifted);
}

// The climb down comes with the close: at the end of the delay the close-up shuts and the
// player is in the cellar at once, so the kit's own close finds its close-up gone. A trapdoor
// re-opened by a continued game before the climb locks input again until it.
void KitLevel::Z_4_CLIP1_SUB_FUN_3() {
    const ClipRef view = subOf(Z_4_CLIP1, 4);
    view->gotoAndStop("a3");
    if (flag(kClimbedDown)) return;
    DisabledFunc();
    autoCloseLater(view, true, [this] {
        setFlag(kClimbedDown);
        DOWN_SET_FUN();
        GAME_LEVEL->gotoAndStop("a2");
    });
}

}  // namespace roomescape
