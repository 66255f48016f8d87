#pragma once
// What every level object shares: its tables and state fields, the level clip it runs on, the
// input lock, the start page with New and Continue, the set-up, and the level save slot.
//
// Tables are 1-based in their outer index, as the levels' data is written: index 0 is a
// placeholder never read as data. The save record is built from the fields by one function
// (saveRecord) and read back by one validating function (loadRecord).

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "packages/framework/LevelData.h"
#include "packages/framework/Shell.h"
#include "packages/framework/mechanisms.h"
#include "platform/runtime/clip.h"
#include "platform/runtime/lifetime.h"
#include "platform/runtime/scheduler.h"
#include "platform/runtime/value.h"
#include "platform/services/storage.h"

namespace roomescape {

using Record = std::map<std::string, platform::Value, std::less<>>;

class LevelBase : public platform::ScopeOwner {
  public:
    LevelBase(Shell& app, platform::ClipRef levelClip, const LevelData& data);
    virtual ~LevelBase();
    LevelBase(const LevelBase&) = delete;
    LevelBase& operator=(const LevelBase&) = delete;

    Shell& app() const { return app_; }
    const LevelData& data() const { return data_; }
    int levelNumber() const { return data_.level; }

    // ---- the input lock: one switch on the root, shared with the shell, not counted ----
    void DisabledFunc();
    void EnabledFunc();

    // ---- the level clip's scripts, the start page, New, Continue, the set-up ----
    void Level_process();  // `Level<n>_process`
    void START_PAGE_FUN();
    void PLAYBTN_FUN(platform::Event& e);
    void LOADBTN_FUN(platform::Event& e);
    void INITFUN();
    void rateBtnFun(platform::Event& e);
    void playSound(const std::string& name);

    // Scene n's entry script (`FRAME_<n>_FUN`), the same in every level: the scene is shown,
    // its arrows set, its spots armed (or the saved close-up re-opened), the items lying in it
    // offered before or after its binder as the level says, the scene bound, and the in-level
    // buttons wired. Levels keep it; only a test's own fixture level writes another.
    virtual void FRAME_FUN(int scene);
    // Scene n's binder (`ZOOM_SHOTS_FUN_<n>`): binds the scene's spots of the spot table in spot
    // order. A level with scene clips besides its spots (doors, a projector) binds them after.
    virtual void ZOOM_SHOTS_FUN(int scene);
    // Before scene n's arrows are shown: a level may open an arrow here by writing its row.
    virtual void sceneArrows(int scene) { (void)scene; }
    // After scene n's arrows are shown, before its spots are armed: a level may open a spot
    // here by writing its completion entry (and arming the scene's spots again).
    virtual void sceneSpots(int scene) { (void)scene; }

    // ---- the save slot ----
    void RESET_FUN();
    // Writes the record and flushes the slot. Nothing is written before the start page has run
    // once: a level object that has not loaded its slot must not replace the stored record.
    void SAVE_FUN();
    // Reads the slot's record into the fields when it is whole and of this level; a record that
    // is not is kept aside and the slot counts as empty. Whether a record was loaded.
    bool LOAD_FUN();

    // The record as SAVE_FUN would write it now; with `only`, just that key of it (none when
    // the level has no such key).
    Record saveRecord(std::string_view only = {}) const;
    // Checks a record against this level's keys and table shapes; sets the fields only when it
    // passes. The first problem found, or nullopt when it was loaded.
    std::optional<std::string> loadRecord(const Record& r);

    platform::ClipRef GAME_LEVEL;        // `GAME_LEVEL_<n>`: the level clip `MainGameMc<n>`
    platform::Slot* LEVEL_SO = nullptr;  // `LEVEL_SO_<n>`

    std::vector<int> HIT_ARR;         // [1..H] hit flags
    std::vector<int> OBJECTTAKE_ARR;  // [1..N] take flags (the record writes each as ["", t])
    // COMPLETE_ARR[n][k]: `COMPLETE_ARR<n>` entry k, scene n 1..S, spot k 1..K.
    std::vector<std::vector<int>> COMPLETE_ARR;
    // ZOOM_COMPLETE_ARR[n][k]: the values of spot k's completion list, taken at build or reset.
    std::vector<std::vector<std::vector<int>>> ZOOM_COMPLETE_ARR;
    std::vector<std::array<int, 4>> BTN_Array;              // [1..rows] Left, Right, Up, Down
    std::vector<std::array<std::string, 4>> Btn_Nav_Array;  // scene labels; "" where none
    std::vector<platform::ClipRef> ARROW_BTN_ARRAY;         // LeftBtn, RightBtn, UpBtn, DownBtn
    std::vector<int> GAME_Arr;                              // held ids, newest first
    int GAME_Total = 0;
    int CFRAME = 1;
    platform::ClipRef GME_CLIP;
    int GME_TOPCOUNT = 0;
    int GME_ID = 0;
    int HIT_ID = 0;
    platform::ClipRef HIT_PARENT_CLIP;
    platform::ClipRef TEMP_HIT_PARENT_CLIP;
    int parkedHitId = 0;  // the HIT_ID that waits beside TEMP_HIT_PARENT_CLIP
    platform::ClipRef DOWN_CLIP;
    platform::ClipRef BTN_CLIP;
    std::vector<int> GME_IN_WIN_ARR;             // [1..W] the item each window shows
    std::vector<WindowRule> GME_IN_WIN_OBJ_ARR;  // [1..W]
    int GME_IN_WIN_NUM = 0;
    platform::ClipRef Z_IN_WIN_CLIP;
    std::int32_t TIMECNT = 480;
    std::int32_t Score = 0;
    bool GameComplete = false;
    bool bg_mut = false;
    bool ef_mut = false;

    // ---- scene engine: navigation, zoom spots, close-ups, sub-views, item use ----
    // (scene_engine.cpp)
    // A scene n is the level clip's label "a<n>"; its zoom spots are `m1`..`m<K>` of its
    // container `Clip<n>`, each with the scene view on frame 1 and the close-up on frame 2.
    void NAVIGATION_FUN();
    void BTN_NAVIGATE_FUN(platform::Event& e);
    // Arms the spots first..last of `container` (scene `scene`) that are not complete, disarms
    // the others.
    void ZOOM_CALL_FUN(const platform::ClipRef& container, int scene, int first, int last);
    void ZOOM_CHECK_FUN(int scene, int spot);
    void ZOOM_PRESS_FUN(platform::Event& e);
    // Continue into a saved close-up: re-opens `GME_CLIP`, which the scene-entry script has set.
    void ZOOM_RE_SET_FUN(const platform::ClipRef& container);
    void BTN_VISIBLE_FUN();
    void DownBtn_fun(platform::Event& e);
    void DOWN_SET_FUN();
    // A close-up's automatic close, started by its end state `view`: after the level's delay,
    // `atDelay` runs (where a once flag is set), input is unlocked (unless `unlockInput` is
    // false), and DOWN_SET_FUN closes, only if `view` still shows. The unlock comes whatever
    // became of the view: nothing else is due to lift the lock the close was to lift.
    void autoCloseLater(const platform::ClipRef& view, bool unlockInput = true,
                        std::function<void()> atDelay = {});

    // A generic use target for item id that plays `clip` on: a new tap handler at every call.
    // It acts only while (id, clip) is the pending target, clip on stage, and the item selected
    // and held.
    platform::Handler HitCheckFun(int id, const platform::ClipRef& clip);
    platform::Handler ObjectHitCheckFun(int id, const platform::ClipRef& clip);  // shared use
    void HitProcessFun(int id, const platform::ClipRef& clip);
    void ObjectHitProcessFun(int id, const platform::ClipRef& clip);
    // The arming step of a generic target: (id, clip) becomes the pending target and `button`
    // gets the hand cursor and a new handler (ObjectHitCheckFun's for a shared-use item).
    void armUseTarget(const platform::ClipRef& button, int id, const platform::ClipRef& clip,
                      bool sharedUse = false);
    bool DOWN_PRESS = false;  // written beside DOWN_CLIP by some levels' sub-views; never read

    // ---- scene engine: inventory, selection, pick-up, arrangement, inspection window ----
    // (inventory.cpp)
    // The panel `PAN_MC` holds the scroll buttons and the strip `CONT_MC`, whose slot `md<id>`
    // shows item id (frame 1 normal, frame 2 selected) and whose anchor `nn<i>` is the place of
    // GAME_Arr[i]. The selected item is the one whose slot shows frame 2; no field keeps it.
    void SCROLL_FUN();
    void Up_ARR_FUN(platform::Event& e);
    void Down_ARR_FUN(platform::Event& e);
    void Inventrys_Fun();
    void pannalscontentclicks(platform::Event& e);  // a press on a slot
    // Offers the items `ids` lying in `clip` as its children `obj<id>_0`: a taken one is hidden,
    // one still lying is armed for pick-up (its visibility is left as it is).
    void SINGLE_OBJECT_PROC_FUN(const platform::ClipRef& clip, const std::vector<int>& ids);
    void S_CLIP_FUN(platform::Event& e);           // a tap on an offered item
    void zoomfun1(const platform::ClipRef& icon);  // the flying icon has landed
    void IN_WIN_PAN_FUN();
    void IN_WIN_OBJ_FUN();
    void CLOSE_BTN();
    void CLOSE_BTN_FUN(platform::Event& e);
    // Window w's script (`IN_WIN_<w>_FUN`): run when `InWind` enters "a<w>", it holds `InWind`
    // there and attaches the states of the window table's row w to its content `in_<w>`.
    virtual void IN_WIN_FUN(int window);
    void OBJ_ARRANGE_FUN();
    // Takes a held item out of the list and parks its slot; an item not held changes nothing.
    void OBJECT_SPLICE_FUN(int id);
    void OBJECT_PROC_FUN();
    void OBJ_ARRANGE_FUN1();

    platform::ClipRef slot(int id) const;  // `md<id>`
    static platform::ClipRef slotIn(const platform::ClipRef& slots, int id);  // of the strip
    bool isHeld(int id) const;
    bool isSelected(int id) const;

    // ---- level timers and score (lifecycle.cpp) ----
    // Two repeating one-second intervals, started by the set-up and owned by the level's scope.
    // A tick counts only while the level is played and nothing pauses it; a paused tick is lost,
    // and the rhythm of the ticks never moves.
    void startTimers();
    void stopTimers();
    void gametimer();  // the score: 7 a second, held at the largest 32-bit value
    void timerFun();   // the countdown: 479 .. 1, then 480 again on a fresh interval
    bool counting() const;

    platform::TimerId gid = 0;   // the score timer
    platform::TimerId tInt = 0;  // the countdown timer

    // ---- in-level buttons and sound (lifecycle.cpp) ----
    // Arms the sound, home and hint buttons and their panels, then runs the network check.
    // Called by the set-up and at every scene entry; arming again adds nothing.
    void HINT_HOME_FUN();
    // (Re)starts the background music from its beginning, unless the music switch is off.
    virtual void soundFun();
    // The click of the level's own buttons: silent while the effects switch is off.
    void playSound1(const std::string& name);
    void MUTE_CLICK_FUN(platform::Event& e);
    void bg_snd_FUN(platform::Event& e);
    void e_snd_FUN(platform::Event& e);
    void cls_FUN(platform::Event& e);
    void HOME_CLICK_FUN(platform::Event& e);
    // Saves, stops the level and leaves it for the level select page: the level object is
    // dropped, and nothing of it runs after this returns.
    void HOME_YES_FUN(platform::Event& e);
    void HOME_NO_FUN(platform::Event& e);
    void HINT_CLICK_FUN(platform::Event& e);

    // ---- network check (lifecycle.cpp) ----
    void INTERNETCHECKFUN();
    // Pauses the level (past its start page) while no interface is active and shows the pop-up
    // a second later; a connection found again lifts the pause, renews the banner and, during
    // play, the music.
    void isConnectionOn();
    void onNetwork_ChangeHandler();
    // Saves every level object the shell holds, then quits.
    void okBtnFun(platform::Event& e);

    bool hasWifi = false;

    // ---- level end and completion page (lifecycle.cpp) ----
    // Each step of these two sets a state, so any number of runs ends in the same state.
    virtual void REMOVE_LIST();
    virtual void FINAL_PAGE_FUN();
    void AGAINBTN_FUN(platform::Event& e);
    void NextLevelFun(platform::Event& e);

    // ---- what level content builds on (content.cpp) ----
    // A state script, or the tap of a level's own button: content's member functions bound to
    // this level, or a mechanism's step for one row of its table.
    using Script = std::function<void()>;
    using States = std::vector<std::pair<const char*, Script>>;

    bool flag(int n) const;  // hit flag n is set
    void setFlag(int n);
    bool taken(int id) const;                        // item id has been picked up
    platform::ClipRef container(int n) const;        // `Clip<n>`
    platform::ClipRef spotClip(int n, int k) const;  // spot `m<k>` of `Clip<n>`
    static platform::ClipRef spotIn(const platform::ClipRef& room, int k);  // `m<k>` of a room
    // A spot's close-up sub-clip `m<k>_1` and its scene-view state clip `m<k>_2`.
    static platform::ClipRef subOf(const platform::ClipRef& spot, int k);
    static platform::ClipRef stateOf(const platform::ClipRef& spot, int k);

    // The spot table: spot k of scene n, stored in `field` when bound (`Z_<k>_CLIP<n>`), with
    // its scene view ("a1") and close-up ("a2") scripts. Each spot has one row.
    void addSpot(int scene, int k, platform::ClipRef* field, Script sceneView, Script closeUp);
    // The window table: window w's content `in_<w>` and its states.
    void addWindow(int window, States states);

    // Attaches the scripts to the frames of the clip's labels; a label the art lacks counts an
    // art mismatch and the others are still bound.
    void bindStates(const platform::ClipRef& clip, const States& states);
    // The scene view: the spot stops at "a1"; when `label` is given, its state clip `m<k>_2`
    // goes there, and the mirrors `obj<id>_0` of the rewards in that state are hidden once their
    // items are taken (pass rewards only with the state that shows their mirrors).
    void showSceneView(const platform::ClipRef& spot, int k, const char* label = nullptr,
                       const Items& rewards = {});
    // Hides the mirrors `obj<id>_0` in `view` of the items already taken.
    void hideTakenMirrors(const platform::ClipRef& view, const Items& items);
    // The close-up: the spot stops at "a2" and its sub-clip `m<k>_1` gets the states.
    void showCloseUp(const platform::ClipRef& spot, int k, const States& states);
    // `button` of `view` (`hitMc` unless named) becomes the pending use target for item id.
    void useTarget(const platform::ClipRef& view, int id, const char* button = "hitMc");
    // Offers the items lying in `view` as `obj<id>_0`, hidden once taken.
    void offer(const platform::ClipRef& view, const Items& items);
    // A tap on a close-up's `clickmc` that opens its sub-view: the tapped button is disarmed by
    // `disarmTap`, its parent becomes `DOWN_CLIP` (Down goes back to "a1") and shows "a2".
    void openSubView(const platform::ClipRef& click, bool downPress,
                     const std::function<void(const platform::ClipRef&)>& disarmTap);

    // Time and the pointer, owned by the level: nothing of these runs once the level is gone.
    // A one-shot step `ms` from now; `due` says whether it is still to come.
    platform::TimerId later(int ms, std::function<void()> step);
    bool due(platform::TimerId step) const;
    // Moves `clip`'s properties to the targets in `ms` milliseconds, then `done` runs.
    void tween(const platform::ClipRef& clip, std::vector<platform::Scheduler::Target> targets,
               int ms, platform::Easing easing = platform::Easing::Default,
               std::function<void()> done = {});
    // A step at every frame tick while `clip` lives (one per clip; clearEnterFrame ends it).
    void everyFrame(const platform::ClipRef& clip, std::function<void()> step);
    // A step run once when `clip` leaves the stage.
    void whenRemoved(const platform::ClipRef& clip, std::function<void()> step);
    // A release of the pointer anywhere on the stage, until offAnyRelease.
    platform::HandlerKey onAnyRelease(std::function<void(platform::Point)> step);
    void offAnyRelease(const platform::HandlerKey& key);
    // A delayed play of `view` from `label`. A view gone meanwhile plays nothing; input is
    // unlocked after the play when `unlock` says so, and then also when the view has gone:
    // a delayed step always lifts the lock it was to lift.
    void playOnLater(int ms, const platform::ClipRef& view, const char* label, bool unlock);

    platform::ClipRef levelChild(const char* name) const { return GAME_LEVEL->child(name); }

    // ---- the shared mechanisms (dial_lock.cpp, use_reward.cpp, order_puzzle.cpp,
    // exit_door.cpp) ----
    // A row is kept by reference: a level's tables outlive its objects.
    // A dial lock's spot: its scene view and its close-up's four states.
    void addDialLock(const DialLock& row);
    // A use-and-reward spot (scene view and close-up) or, with scene 0, window `row.spot`.
    void addUseReward(const UseReward& row);
    // Shows the order puzzle's buttons in `view`: the counters start again, each button `c<i>`
    // stands on frame 1 with its number, armed.
    void showOrderPuzzle(const OrderPuzzle& row, OrderPlay& play, const platform::ClipRef& view);
    // Attaches the exit door's states to `door` (bound at every entry of its scene).
    void bindExitDoor(const ExitDoor& row, const platform::ClipRef& door);
    // The highlight of a pressed puzzle button (`glow`).
    const platform::Glow glow{};

  protected:
    // ARROW_BTN_ARRAY from the level clip's four arrows, as every scene entry needs it.
    void rebuildArrows();

  private:
    // The three states of a use-and-reward `view`, a close-up's sub-clip or a window's content.
    States useRewardStates(const UseReward& row, std::function<platform::ClipRef()> view);
    void buildTables();
    void takeZoomLists();

    struct SpotRow {
        int scene;
        int k;
        platform::ClipRef* field;
        Script sceneView;
        Script closeUp;
    };

    Shell& app_;
    const LevelData& data_;
    bool startPageRan_ = false;
    std::vector<SpotRow> spots_;
    std::map<int, States> windows_;
};

}  // namespace roomescape
