// Level 1's scene-entry wiring and the habits its close-ups share.

#include "packages/Level1.h"

#include <string>

#include "packages/framework/bind.h"
#include "platform/runtime/diagnostics.h"

namespace roomescape {

using platform::ClipRef;
using platform::Event;

// data() is static, so it can be called here before the object it belongs to exists.
Level1::Level1(MainClass& app, ClipRef levelClip) : LevelBase(app, std::move(levelClip), data()) {}

// ---------------------------------------------------------------------------------------------
// Scene entry

void Level1::FRAME_FUN(int n) {
    // The level clip has to stand at a<n> first: CFRAME is read from its current frame, and
    // container(n) looks for Clip<n> among its children.
    GAME_LEVEL->gotoAndStop("a" + std::to_string(n));
    rebuildArrows();
    CFRAME = GAME_LEVEL->currentFrame() - 1;
    NAVIGATION_FUN();
    const ClipRef room = container(n);
    if (GME_TOPCOUNT > 0) {
        // A count above zero names the spot to resume: 3 picks m3 of this room, and the reset runs
        // in place of the usual zoom set-up.
        GME_CLIP = room->child("m" + std::to_string(GME_TOPCOUNT));
        ZOOM_RE_SET_FUN(room);
    } else {
        // Rooms count from 1 but the spot table from 0, so room 6 reads entry 5.
        ZOOM_CALL_FUN(room, CFRAME, 1, data().spots[at(n - 1)]);
    }
    // Item 21 is offered from the room's container itself, not from a close-up's view.
    if (n == 6) SINGLE_OBJECT_PROC_FUN(room, {21});
    switch (n) {
        case 1:
            ZOOM_SHOTS_FUN_1();
            break;
        case 2:
            ZOOM_SHOTS_FUN_2();
            break;
        case 3:
            ZOOM_SHOTS_FUN_3();
            break;
        case 4:
            ZOOM_SHOTS_FUN_4();
            break;
        case 5:
            ZOOM_SHOTS_FUN_5();
            break;
        case 6:
            ZOOM_SHOTS_FUN_6();
            break;
        default:
            break;
    }
    HINT_HOME_FUN();
}

void Level1::IN_WIN_FUN(int window) {
    switch (window) {
        case 1:
            IN_WIN_1_FUN();
            break;
        case 2:
            IN_WIN_2_FUN();
            break;
        case 3:
            IN_WIN_3_FUN();
            break;
        default:
            break;
    }
}

// ---------------------------------------------------------------------------------------------
// What every close-up does

bool Level1::flag(int n) const {
    // The lower bound is tested before at(n) is used; a number outside the table reads as not set.
    return n >= 1 && at(n) < HIT_ARR.size() && HIT_ARR[at(n)] == 1;
}

void Level1::setFlag(int n) {
    // A number outside the table is dropped silently, and flag() goes on answering false for it.
    if (n >= 1 && at(n) < HIT_ARR.size()) HIT_ARR[at(n)] = 1;
}

bool Level1::taken(int id) const {
    return id >= 1 && at(id) < OBJECTTAKE_ARR.size() && OBJECTTAKE_ARR[at(id)] == 1;
}

ClipRef Level1::container(int n) const {
    return levelChild(("Clip" + std::to_string(n)).c_str());
}

// The room comes before the spot here, the reverse of the script names: n = 2, k = 5 binds m5 of
// Clip2, as for Z_5_CLIP2.
void Level1::bindSpot(ClipRef& field, int n, int k, Script sceneView, Script closeUp) {
    field = container(n)->child("m" + std::to_string(k));
    bind(this, field, {{"a1", sceneView}, {"a2", closeUp}});
}

void Level1::showSceneView(const ClipRef& spot, int k, const char* label, int reward) {
    spot->gotoAndStop("a1");
    // Without a label the reward is ignored too.
    if (label == nullptr) return;
    const ClipRef state = spot->child("m" + std::to_string(k) + "_2");
    state->gotoAndStop(label);
    // The state is shown before its mirror is looked up; with k = 3 and reward 7 that is obj7_0
    // inside m3_2.
    if (reward != 0 && taken(reward)) {
        state->child("obj" + std::to_string(reward) + "_0")->setVisible(false);
    }
}

void Level1::showCloseUp(const ClipRef& spot, int k, States states) {
    // The spot moves to the close-up frame first, because the sub-clip looked up next belongs to
    // it.
    spot->gotoAndStop("a2");
    // Qualified: with a named list, an unqualified call would find std::bind by its argument.
    roomescape::bind(this, subOf(spot, k), states);
}

ClipRef Level1::subOf(const ClipRef& spot, int k) const {
    return spot->child("m" + std::to_string(k) + "_1");
}

void Level1::useTarget(const ClipRef& view, int id, const char* button) {
    armUseTarget(view->child(button), id, view);
}

void Level1::offer(const ClipRef& view, int id) {
    SINGLE_OBJECT_PROC_FUN(view, {id});
}

void Level1::openSubView(Event& e, Tap handler, bool downPress) {
    const ClipRef click = e.currentTarget;
    // The handler must be the one the clip was armed with, since it is what identifies the
    // listener to remove.
    disarm(click, this, handler);
    DOWN_CLIP = click->parent();
    // False leaves DOWN_PRESS as it was; it does not clear it.
    if (downPress) DOWN_PRESS = true;
    DOWN_CLIP->gotoAndStop("a2");
}

}  // namespace roomescape
