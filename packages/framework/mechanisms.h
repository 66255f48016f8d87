#pragma once
// The puzzle mechanisms every level shares, each written once and described per level by rows:
// the dial lock, the use-and-reward close-up, the order puzzle and the exit door. A row keeps
// the names its level gives the thing (`Z_2_CLIP2`, `Z2_ORDER_ARR`), so that a rule can be found
// from its name; a level's table of rows is plain data at the top of its scene's file.

#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/runtime/clip.h"

namespace roomescape {

class LevelBase;

// The items a state gives: none (0), one, or several. `.reward = 7` and `.reward = {19, 20}` both
// read as the level's design writes them.
struct Items {
    Items() = default;
    Items(int id) {  // NOLINT: one item is the usual case
        if (id != 0) ids.push_back(id);
    }
    Items(std::initializer_list<int> list) : ids(list) {}
    std::vector<int> ids;
};

// Where a spot shows its done state in the scene: its state clip `m<k>_2` at "a2" (levels 1, 3,
// 4 and 6), or the spot's own frame "a3" (levels 2 and 5). The reward's mirror `obj<id>_0` in it
// is hidden once the reward is taken.
enum class DoneView { StateClip, OwnFrame };

// A dial lock on spot k of scene n. Its close-up sub-clip `m<k>_1` is shut on "a1", where
// `clickmc` opens the dials (a sub-view: Down goes back to "a1"); "a2" shows the dials `c1`..`cN`,
// each at frame 1 at every look, each tap turning one a frame on; "a3" opens the lock and "a4"
// stands open. The lock opens only when every dial shows its answer and every clue flag is set,
// and only at a tap: a code set before the clue was found needs one more turn of a dial.
struct DialLock {
    const char* name;  // the spot's field, `Z_<k>_CLIP<n>`
    int scene;
    int spot;
    std::vector<int> answer;  // the frame of each dial `c1`..`cN`, so N dials
    int wrap = 0;  // the dial frame that sends a dial back to 1 at once; 0: after its last
    std::vector<int> clues;        // the clue flags, all needed
    int solved = 0;                // set at "a3"
    Items reward = {};             // offered at "a4" and mirrored in the done scene view
    int removes = 0;               // the item that leaves at "a3", if any
    int delayMs = 300;             // between the solving tap and the play on from "a3"
    bool disarmOnSolve = true;     // the solving tap disarms the dials
    bool unlockAfterPlay = false;  // input is unlocked right after the delayed play, not at "a4"
    bool unlockOnEntry = false;    // "a1" and "a2" unlock input before anything else
    bool downPress = false;        // the open dials also mark `DOWN_PRESS`
    // With unlockOnEntry: the hit flag while which "a1" and "a2" leave the lock alone.
    int keepLockWhile = 0;
    DoneView done = DoneView::StateClip;
    // Further items that leave the inventory with `removes` at "a3".
    std::vector<int> removesToo = {};
    // The lock's end instead of unlocking input and offering the reward (a lock that ends the
    // level). Runs at "a4" after the sub-clip stopped there.
    std::function<void(LevelBase&)> atOpen = {};
    // The level's names for the lock's two taps, so that they can be found: the cover's
    // (`Z_<k>_CLIP<n>_CLICK`) and the dials' (`CLICK_FUNCTION21`, `Z_2_CLIP2_NUM_CHANGE_FUN_3`).
    const char* click = nullptr;
    const char* dialTap = nullptr;
};

// A close-up (or an inspection window) that takes one item on its `hitMc` and gives one: "a1"
// arms the target, "a2" (the use) locks input and sets the flag, "a3" unlocks and offers the
// reward, or closes the close-up by itself once.
struct UseReward {
    const char* name;   // the spot's field, `Z_<k>_CLIP<n>`, or the window's `IN_WIN_<w>_FUN`
    int scene;          // 0 for a window
    int spot;           // the spot, or the window's number
    int item;           // taken by the target
    int flag;           // set by the use
    Items reward = {};  // offered at "a3" and mirrored in the done scene view
    int autoClose = 0;  // the flag that lets "a3" close the close-up by itself only once
    // The flag comes with the end state rather than the use; an item taken and no longer held
    // counts as used, so a game saved during the animation still reaches it.
    bool flagAtEnd = false;
    std::vector<int> lying = {};  // items lying in the done scene view's state clip
    bool stateClip = true;        // the scene view has a state clip `m<k>_2`
    // Where the done scene view is; with OwnFrame the spot's frame "a3" holds the mirrors.
    DoneView done = DoneView::StateClip;
    // The level's own use handler (`HITFUN11`), in place of the generic target: it acts only
    // while the item is selected and still held and the flag is 0, and then leaves `hitMc`,
    // sets the flag, removes the item and plays the view on from "a2". With `item` 0 it is a
    // plain tap on `clickmc` that needs no item.
    const char* handler = nullptr;
    // The handler listens on the whole view, without the hand cursor, and stays there.
    bool onView = false;
    // What the done scene view shows besides the mirrors, from the flags (the spot given).
    std::function<void(LevelBase&, const platform::ClipRef&)> atDoneView = {};
};

// An order puzzle: buttons `c1`..`cN` of a close-up state, pressed in the order of the answer
// while the clue flag is set. Each tap glows its button with input locked for `glowMs`.
struct OrderPuzzle {
    const char* name;         // the answer's field, `Z2_ORDER_ARR`
    int buttons;              // N
    std::vector<int> answer;  // the button of each tap, the first tap first
    int clue;
    int solved;          // set by the solving tap
    const char* playOn;  // the state the view plays on from, `glowMs` after the solving tap
    int glowMs = 300;
    // Whether a full series of taps that missed puts the buttons and counters back to the start
    // (else one wrong tap keeps the counters apart until the state is shown again).
    bool resetAfterSeries = false;
    // The level's names for the buttons' tap and the glow's end (`Z2_ORDER_CLICK`, `checkfun1`).
    const char* tap = nullptr;
    const char* glowEnd = nullptr;
};

// What an order puzzle counts while it is shown (`Z2_ORDER_COUNT`, `Z2_CLICK_COUNT`,
// `Z2_ORDER_CLIP`). Never saved: each showing starts again.
struct OrderPlay {
    int ORDER_COUNT = 0;
    int CLICK_COUNT = 0;
    platform::ClipRef ORDER_CLIP;
};

// An exit door: "a1" plays on once its trigger flag is set; "a2" locks input, sets its flag and
// the shell's `LevelCompletbg` and hides the arrows; "a3" starts the end-of-level sequence;
// "a4", shown when the scene is entered again after the door opened, goes to the completion page.
struct ExitDoor {
    int opens;                      // the flag that sets the door going
    int opened;                     // set at "a2"
    bool unlockWhenOpened = false;  // "a1" with the door opened unlocks input before "a4"
    bool clearsSlot = true;         // "a4" clears the level's save slot
    std::vector<const char*> hides = {"LeftBtn", "RightBtn"};
};

}  // namespace roomescape
