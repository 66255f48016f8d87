// The kit's mechanisms in the forms the later levels write them: dial locks of two, three and
// five dials with their wraps, clues, delays and ends; an order puzzle that starts again after a
// missed series; an exit door that unlocks on its way to the completion page and leaves the save
// slot to it. All on a small level of rows of its own.

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "packages/framework/LevelContent.h"
#include "platform/runtime/art_loader.h"
#include "platform/runtime/stage.h"
#include "tests/game/fixture_level.h"

namespace {

using platform::ClipRef;
using platform::EventType;
using roomescape::DialLock;
using roomescape::DoneView;
using roomescape::ExitDoor;
using roomescape::LevelBase;
using roomescape::LevelData;
using roomescape::OrderPuzzle;

// Two scenes. Scene 1 holds three dial locks: m1 two dials of 4 frames, m2 three dials of 6
// frames, m3 five dials of 3 frames; each close-up `m<k>_1` has its cover on "a1", its dials on
// "a2", and plays from "a3" over two frames to "a4", where the reward lies. m1 shows its done
// state on its own frame "a3", with the reward's mirror; m2 and m3 in their state clips. Scene 2
// holds the order puzzle m1 (three buttons) and the exit door, whose child `shut` stands on
// "a1" only. Every close-up is placed so that its own coordinates are the stage's.
constexpr const char* kLevelArt = R"(
    "KitLevel": { "frames": 4,
      "labels": { "StartPage": 1, "a1": 2, "a2": 3, "FinalPage": 4 },
      "children": [
        { "name": "play_btn", "clip": "Btn", "frames": 1, "x": 100, "y": 100 },
        { "name": "loadbtn", "clip": "Btn2", "frames": 1, "x": 200, "y": 100 },
        { "name": "rateBtn", "clip": "Btn", "frames": 1, "x": 300, "y": 100 },
        { "name": "Clip1", "clip": "KitScene1", "frames": 2 },
        { "name": "Clip2", "clip": "KitScene2", "frames": 3 },
        { "name": "LeftBtn", "clip": "Btn", "frames": [2, 3], "x": 10, "y": 250 },
        { "name": "RightBtn", "clip": "Btn", "frames": [2, 3], "x": 700, "y": 250 },
        { "name": "UpBtn", "clip": "Btn", "frames": [2, 3], "x": 350, "y": 10 },
        { "name": "DownBtn", "clip": "Btn", "frames": [2, 3], "x": 350, "y": 500 },
        { "name": "PAN_MC", "clip": "KitPanel", "frames": [2, 3], "x": 800 },
        { "name": "called", "clip": "KitIcon", "frames": [2, 3], "x": 1000, "y": 800 },
        { "name": "InWind", "clip": "KitWindows", "frames": [2, 3] },
        { "name": "CloseBtn", "clip": "Btn", "frames": [2, 3], "x": 700, "y": 10,
          "visible": false },
        { "name": "MUTE_BTN", "clip": "Btn", "frames": [2, 3], "x": 500, "y": 580 },
        { "name": "HOME_BTN", "clip": "Btn", "frames": [2, 4], "x": 570, "y": 580 },
        { "name": "HINT_BTN", "clip": "Btn", "frames": [2, 3], "x": 640, "y": 580 },
        { "name": "watch_vid", "clip": "Box", "frames": [2, 3], "visible": false },
        { "name": "MuteMc", "clip": "Box", "frames": [2, 3], "visible": false },
        { "name": "HomeMc", "clip": "Box", "frames": [2, 4], "visible": false },
        { "name": "popUp", "clip": "Box", "frames": [2, 4], "visible": false },
        { "name": "TimeTxt", "text": {}, "frames": [2, 3], "x": 10, "y": 600 },
        { "name": "Scoretxt", "text": {}, "frames": [2, 3], "x": 120, "y": 600 },
        { "name": "sizetxt", "text": {}, "frames": [2, 3], "x": 230, "y": 600 },
        { "name": "again_btn", "clip": "Btn", "frames": 4, "x": 100, "y": 400 },
        { "name": "NextLevel", "clip": "Btn", "frames": 4, "x": 200, "y": 400 },
        { "name": "rateBtn", "clip": "Btn", "frames": 4, "x": 300, "y": 400 },
        { "name": "total_txt", "text": {}, "frames": 4, "x": 100, "y": 200 }
      ] },
    "KitScene1": { "children": [
      { "name": "m1", "clip": "PairSpot", "x": 50, "y": 100 },
      { "name": "m2", "clip": "TrioSpot", "x": 250, "y": 100 },
      { "name": "m3", "clip": "FiveSpot", "x": 450, "y": 100 } ] },
    "KitScene2": { "children": [
      { "name": "m1", "clip": "OrderSpot", "x": 50, "y": 100 },
      { "name": "door", "clip": "KitDoor", "x": 500, "y": 100 } ] },
    "Cover": { "shapes": [ { "rect": [-600, -600, 1400, 1200], "fill": "#202020" } ] },
    "Dial3": { "frames": 3, "shapes": [ { "rect": [0, 0, 60, 60], "fill": "#f0f0f0" } ] },
    "Dial4": { "frames": 4, "shapes": [ { "rect": [0, 0, 60, 60], "fill": "#f0f0f0" } ] },
    "Dial6": { "frames": 6, "shapes": [ { "rect": [0, 0, 60, 60], "fill": "#f0f0f0" } ] },

    "PairSpot": { "frames": 3, "labels": { "a1": 1, "a2": 2, "a3": 3 },
      "shapes": [ { "rect": [0, 0, 100, 80], "fill": "#a0a0a0", "frames": 1 },
                  { "rect": [0, 0, 100, 80], "fill": "#60a060", "frames": 3 } ],
      "children": [ { "name": "m1_2", "clip": "PairState", "frames": 1 },
                    { "clip": "Cover", "frames": 2 },
                    { "name": "m1_1", "clip": "PairView", "frames": 2, "x": -50, "y": -100 },
                    { "name": "obj2_0", "clip": "Item", "frames": 3, "x": 20, "y": 10 } ] },
    "PairState": { "labels": { "a1": 1 } },
    "PairView": { "frames": 6, "labels": { "a1": 1, "a2": 2, "a3": 3, "a4": 6 },
      "children": [ { "name": "clickmc", "clip": "Hit", "frames": 1, "x": 100, "y": 300 },
                    { "name": "c1", "clip": "Dial4", "frames": 2, "x": 100, "y": 150 },
                    { "name": "c2", "clip": "Dial4", "frames": 2, "x": 190, "y": 150 },
                    { "name": "obj2_0", "clip": "Item", "frames": 6, "x": 300, "y": 350 } ] },

    "TrioSpot": { "frames": 2, "labels": { "a1": 1, "a2": 2 },
      "shapes": [ { "rect": [0, 0, 100, 80], "fill": "#a0a0a0", "frames": 1 } ],
      "children": [ { "name": "m2_2", "clip": "TrioState", "frames": 1 },
                    { "clip": "Cover", "frames": 2 },
                    { "name": "m2_1", "clip": "TrioView", "frames": 2, "x": -250, "y": -100 } ] },
    "TrioState": { "frames": 2, "labels": { "a1": 1, "a2": 2 },
      "children": [ { "name": "obj4_0", "clip": "Item", "frames": 2 } ] },
    "TrioView": { "frames": 6, "labels": { "a1": 1, "a2": 2, "a3": 3, "a4": 6 },
      "children": [ { "name": "clickmc", "clip": "Hit", "frames": 1, "x": 100, "y": 300 },
                    { "name": "c1", "clip": "Dial6", "frames": 2, "x": 100, "y": 150 },
                    { "name": "c2", "clip": "Dial6", "frames": 2, "x": 190, "y": 150 },
                    { "name": "c3", "clip": "Dial6", "frames": 2, "x": 280, "y": 150 },
                    { "name": "obj4_0", "clip": "Item", "frames": 6, "x": 300, "y": 350 } ] },

    "FiveSpot": { "frames": 2, "labels": { "a1": 1, "a2": 2 },
      "shapes": [ { "rect": [0, 0, 100, 80], "fill": "#a0a0a0", "frames": 1 } ],
      "children": [ { "name": "m3_2", "clip": "FiveState", "frames": 1 },
                    { "clip": "Cover", "frames": 2 },
                    { "name": "m3_1", "clip": "FiveView", "frames": 2, "x": -450, "y": -100 } ] },
    "FiveState": { "frames": 2, "labels": { "a1": 1, "a2": 2 },
      "children": [ { "name": "obj3_0", "clip": "Item", "frames": 2 } ] },
    "FiveView": { "frames": 6, "labels": { "a1": 1, "a2": 2, "a3": 3, "a4": 6 },
      "children": [ { "name": "clickmc", "clip": "Hit", "frames": 1, "x": 100, "y": 300 },
                    { "name": "c1", "clip": "Dial3", "frames": 2, "x": 100, "y": 150 },
                    { "name": "c2", "clip": "Dial3", "frames": 2, "x": 190, "y": 150 },
                    { "name": "c3", "clip": "Dial3", "frames": 2, "x": 280, "y": 150 },
                    { "name": "c4", "clip": "Dial3", "frames": 2, "x": 370, "y": 150 },
                    { "name": "c5", "clip": "Dial3", "frames": 2, "x": 460, "y": 150 },
                    { "name": "obj3_0", "clip": "Item", "frames": 6, "x": 300, "y": 350 } ] },

    "OrderSpot": { "frames": 2, "labels": { "a1": 1, "a2": 2 },
      "shapes": [ { "rect": [0, 0, 100, 80], "fill": "#a0a0a0", "frames": 1 } ],
      "children": [ { "name": "m1_2", "clip": "OrderState", "frames": 1 },
                    { "clip": "Cover", "frames": 2 },
                    { "name": "m1_1", "clip": "OrderView", "frames": 2, "x": -50, "y": -100 } ] },
    "OrderState": { "frames": 2, "labels": { "a1": 1, "a2": 2 } },
    "OrderButton": { "frames": 2, "shapes": [ { "rect": [0, 0, 60, 60], "fill": "#c04040" } ] },
    "OrderView": { "frames": 4, "labels": { "a1": 1, "a2": 2, "a3": 4 },
      "children": [ { "name": "c1", "clip": "OrderButton", "frames": 1, "x": 100, "y": 150 },
                    { "name": "c2", "clip": "OrderButton", "frames": 1, "x": 200, "y": 150 },
                    { "name": "c3", "clip": "OrderButton", "frames": 1, "x": 300, "y": 150 } ] },

    "KitDoor": { "frames": 4, "labels": { "a1": 1, "a2": 2, "a3": 3, "a4": 4 },
      "shapes": [ { "rect": [0, 0, 120, 200], "fill": "#604020" } ],
      "children": [ { "name": "shut", "clip": "Item", "frames": 1 } ] },

    "KitPanel": { "children": [
      { "name": "Up_Arr", "clip": "Btn", "x": 60, "y": 0 },
      { "name": "Down_Arr", "clip": "Btn", "x": 60, "y": 500 },
      { "name": "CONT_MC", "clip": "KitStrip", "y": 0 } ] },
    "KitStrip": { "children": [
      { "name": "nn0", "clip": "Anchor", "x": 10, "y": 70 },
      { "name": "nn1", "clip": "Anchor", "x": 10, "y": 160 },
      { "name": "nn2", "clip": "Anchor", "x": 10, "y": 250 },
      { "name": "nn3", "clip": "Anchor", "x": 10, "y": 340 },
      { "name": "md1", "clip": "Slot", "x": 10, "y": 2000 },
      { "name": "md2", "clip": "Slot", "x": 10, "y": 2100 },
      { "name": "md3", "clip": "Slot", "x": 10, "y": 2200 },
      { "name": "md4", "clip": "Slot", "x": 10, "y": 2300 } ] },
    "Anchor": {},
    "Slot": { "frames": 2,
      "shapes": [ { "rect": [0, 0, 80, 80], "fill": "#c0c0c0", "frames": 1 },
                  { "rect": [0, 0, 80, 80], "fill": "#ffd000", "frames": 2 } ],
      "children": [ { "name": "stxt", "text": {} } ] },
    "KitIcon": { "frames": 4 },
    "KitWindows": { "frames": 2, "labels": { "a1": 1, "empty": 2 } }
  }
})";

// The art is parsed on the first call and kept in a static, so later calls reuse that parse. The
// level's text begins inside objects that the shared head opens, which is why the head has to be
// joined on in front and neither half parses alone.
const platform::Library& art() {
    static const platform::ArtLoad load =
        platform::parseArt(std::string(gametest::kKitFixtureArtHead) + kLevelArt, "kit_level.json");
    return gametest::libraryOf(load);
}

// Flags of the fixture level.
enum Flag {
    // The values are also indices into HIT_ARR, which one test writes directly, so a new flag
    // needs its own number below the level's `hits`.
    kClueA = 1,  // the pair lock's two clues
    kClueB = 2,
    kPairSolved = 3,
    kTrioClue = 4,
    kTrioSolved = 5,
    kFiveClue = 6,
    kFiveSolved = 7,
    kOrderClue = 8,
    kOrderSolved = 9,
    kDoorOpens = 10,
    kDoorOpened = 11,
};

// Items: 1 is taken by the pair lock as it opens; 2, 3 and 4 are the rewards of the pair, five
// and trio locks.
const LevelData& kitData() {
    // The lambda fills the data once, on the first call. Every KitLevel is built on this same
    // object, so it has to stay constant from test to test.
    static const LevelData d = [] {
        using roomescape::hit;
        using roomescape::take;
        LevelData l;
        l.level = 2;
        // Three spots in scene 1 and one in scene 2. The exit door is not among them, as it is
        // bound by hand when scene 2 is entered.
        l.spots = {3, 1};
        l.items = 4;
        // One more than the highest flag, kDoorOpened = 11, so that indices 0 to 11 fit.
        l.hits = 12;
        // Scenes and spots count from 1, so place 0 is filler in the outer list and in each inner
        // one: scene 1 has 3 + 1 entries, scene 2 has 1 + 1. Adding a spot means growing this,
        // `spots` and `completion` together.
        l.complete = {{}, {0, 0, 0, 0}, {0, 0}};
        // What makes each spot complete, indexed by scene and then spot. The pair and five locks
        // wait for their rewards, items 2 and 3, to be taken; the trio lock and the order puzzle
        // count by their solved flags.
        l.completion = {
            {}, {{}, {take(2)}, {hit(kTrioSolved)}, {take(3)}}, {{}, {hit(kOrderSolved)}}};
        // Which arrows each scene has. The first two places are Left and Right: scene 1 offers
        // Right, scene 2 offers Left.
        l.buttons = {{}, {0, 1, 0, 0}, {1, 0, 0, 0}};
        // The label each arrow leads to, in the same places as `buttons`: Right from scene 1 goes
        // to "a2", Left from scene 2 goes back to "a1". An arrow that is switched on above needs
        // its label here.
        l.navigation = {{}, {{"", "a2", "", ""}}, {{"a1", "", "", ""}}};
        l.windowItems = {0};
        l.windowRules = {{}};
        l.completeKeys = {1, 2};
        l.zoomCompleteKeys = {1, 2};
        return l;
    }();
    return d;
}

// The level under test. The dial locks come wholly from rows, the order puzzle's spot from a row
// that names hand-written functions, and the door from a bind call of its own. The rest of its
// members record what the tests could not see from outside, such as the state at the moment a
// callback ran.
class KitLevel final : public roomescape::LevelContent<KitLevel> {
  public:
    // The rows are static members, so every level built by a test shares them. Anything that
    // changes during play therefore belongs in the level and not in a row.
    KitLevel(roomescape::Shell& shell, ClipRef clip)
        : LevelContent(shell, std::move(clip), kitData()) {
        addRows(scene1);
        addRows(scene2);
    }

    static const Rows scene1, scene2;
    static const OrderPuzzle order;
    static const ExitDoor plainDoor, keptSlotDoor;

    // The door scene 2 binds; a test picks the row before entering the scene.
    const ExitDoor* door = &plainDoor;
    // Progress through the current series, CLICK_COUNT and ORDER_COUNT. It is kept here because
    // the puzzle's row is constant and shared, and a test reads it between taps.
    roomescape::OrderPlay orderPlay;
    ClipRef Z_1_CLIP2;

    // What the trio lock's end found when it ran.
    int opens = 0;
    // This and the two fields below start at values the trio test does not accept, so an end that
    // never ran cannot pass for one that found the right state.
    std::string labelAtOpen;
    bool playingAtOpen = true;
    bool lockedAtOpen = false;
    // The size of the save slot's record at each REMOVE_LIST.
    std::vector<std::size_t> slotAtRemoveList;

    // `n` is the scene being entered. The door has no row in scene 2, so it is bound here once the
    // base has done its part, and `*door` is read at this moment: changing the pointer after the
    // entry has no effect until the next one.
    void ZOOM_SHOTS_FUN(int n) override {
        LevelBase::ZOOM_SHOTS_FUN(n);
        if (n == 2) bindExitDoor(*door, container(2)->child("door"));
    }
    // The size is taken before the base runs, so it shows what the door itself left in the slot: 0
    // if the door cleared it, more if it kept the record.
    void REMOVE_LIST() override {
        slotAtRemoveList.push_back(LEVEL_SO->size());
        LevelBase::REMOVE_LIST();
    }

    // The trio lock's own end. It only records, and neither unlocks input nor offers the reward,
    // so the test can tell that the lock leaves both jobs to this function.
    void trioOpened() {
        const ClipRef view = subOf(spotClip(1, 2), 2);
        ++opens;
        labelAtOpen = view->currentLabel();
        playingAtOpen = view->isPlaying();
        lockedAtOpen = app().stage().inputLocked();
    }

    // The order puzzle's spot: buttons on "a1", the play on from "a2" to the open "a3".
    void Z_1_CLIP2_FUN_1() { showSceneView(Z_1_CLIP2, 1, flag(kOrderSolved) ? "a2" : "a1"); }
    // Ties each label of the close-up to the function that does that state's work. A solved puzzle
    // goes from "a1" through "a2" to "a3"; one solved earlier skips from "a1" straight to "a3".
    void Z_1_CLIP2_FUN_2() {
        showCloseUp(Z_1_CLIP2, 1,
                    {{"a1", &KitLevel::Z_1_CLIP2_SUB_FUN_1},
                     {"a2", &KitLevel::Z_1_CLIP2_SUB_FUN_2},
                     {"a3", &KitLevel::Z_1_CLIP2_SUB_FUN_3}});
    }
    void Z_1_CLIP2_SUB_FUN_1() {
        const ClipRef view = subOf(Z_1_CLIP2, 1);
        // A solved puzzle goes to its open state and returns before the buttons are armed, so it
        // cannot be played a second time.
        if (flag(kOrderSolved)) {
            view->gotoAndStop("a3");
            return;
        }
        view->gotoAndStop("a1");
        showOrderPuzzle(order, orderPlay, view);
    }
    // Input stays locked while the view plays from "a2" on frame 2 to "a3" on frame 4. The
    // function for "a3" gives it back, so the two have to stay a pair.
    void Z_1_CLIP2_SUB_FUN_2() { DisabledFunc(); }
    void Z_1_CLIP2_SUB_FUN_3() {
        subOf(Z_1_CLIP2, 1)->gotoAndStop("a3");
        EnabledFunc();
    }
};

// The pair lock takes every option a later level may give a lock; the five lock keeps the
// defaults, so that each option shows against it.
const KitLevel::Rows KitLevel::scene1 = {
    .locks = {{.name = "Z_1_CLIP1",
               .scene = 1,
               .spot = 1,
               .answer = {4, 2},
               .wrap = 0,
               .clues = {kClueA, kClueB},
               .solved = kPairSolved,
               .reward = 2,
               .removes = 1,
               .delayMs = 100,
               .disarmOnSolve = false,
               .unlockAfterPlay = true,
               .done = DoneView::OwnFrame},
              {.name = "Z_2_CLIP1",
               .scene = 1,
               .spot = 2,
               .answer = {2, 4, 3},
               .wrap = 5,
               .clues = {kTrioClue},
               .solved = kTrioSolved,
               .reward = 4,
               .unlockOnEntry = true,
               .atOpen = [](LevelBase& l) { static_cast<KitLevel&>(l).trioOpened(); }},
              {.name = "Z_3_CLIP1",
               .scene = 1,
               .spot = 3,
               .answer = {2, 3, 2, 3, 2},
               .clues = {kFiveClue},
               .solved = kFiveSolved,
               .reward = 3}},
};

// Scene 2, spot 1, then the member that holds the spot's clip, the function for its view in the
// scene and the one for its close-up.
const KitLevel::Rows KitLevel::scene2 = {
    .spots = {{2, 1, &KitLevel::Z_1_CLIP2, &KitLevel::Z_1_CLIP2_FUN_1, &KitLevel::Z_1_CLIP2_FUN_2}},
};

// Three taps make a series. With resetAfterSeries, a full series that does not solve the puzzle
// puts the buttons and counts back, so the next tap is the first of a new try. Solving sends the
// view to "a2". The glow's length stays at its default, which the tests read from this row instead
// of repeating a number.
const OrderPuzzle KitLevel::order = {.name = "ORDER_ARR",
                                     .buttons = 3,
                                     .answer = {3, 1, 2},
                                     .clue = kOrderClue,
                                     .solved = kOrderSolved,
                                     .playOn = "a2",
                                     .resetAfterSeries = true};

// The door with its defaults: met again after it opened, it leaves input locked on "a1" and clears
// the save slot itself.
const ExitDoor KitLevel::plainDoor = {.opens = kDoorOpens, .opened = kDoorOpened};
// The same two flags with both options turned round: input is unlocked while the door still stands
// on "a1", and the record is left for the completion page to clear.
const ExitDoor KitLevel::keptSlotDoor = {
    .opens = kDoorOpens, .opened = kDoorOpened, .unlockWhenOpened = true, .clearsSlot = false};

// The one item each of the fixture's locks gives.
int rewardOf(const DialLock& row) {
    // 0 stands for a row without a reward; the three rows here each give one item.
    return row.reward.ids.empty() ? 0 : row.reward.ids.front();
}

// `k` counts from 1 like the spots m1 to m3, while the list counts from 0: lockAt(2) is entry 1,
// the trio lock.
const DialLock& lockAt(int k) {
    return KitLevel::scene1.locks[static_cast<std::size_t>(k - 1)];
}

// Helpers shared by the suites below. They find clips by name at the time of the call, so each one
// needs the scene and the close-up it looks into to be showing.
class Kit : public gametest::FixtureLevelTest<KitLevel> {
  protected:
    Kit() : FixtureLevelTest(art(), "MainGameMc2") {}

    // Looks in the scene now showing, as CFRAME picks "Clip1" or "Clip2". So spot(1) is the pair
    // lock in scene 1 and the order puzzle in scene 2.
    ClipRef spot(int k) const {
        return lc(("Clip" + std::to_string(level->CFRAME)).c_str())->child("m" + std::to_string(k));
    }
    // The close-up child `m<k>_1`, which the art places on the spot's frame "a2" alone. Open the
    // spot before asking for it, and ask again after it has been closed.
    ClipRef view(int k) const { return LevelBase::subOf(spot(k), k); }
    // Dials and order buttons share the names c1, c2 and so on, so this serves both kinds of
    // close-up.
    static ClipRef numbered(const ClipRef& v, int d) { return v->child("c" + std::to_string(d)); }
    // Needs both the hand cursor and a tap listener. It says nothing about the input lock: a clip
    // can be armed while input is locked.
    static bool armed(const ClipRef& c) {
        return c->handCursor() && c->hasListeners(EventType::Tap);
    }
    // Being visible is not enough, since a reward's mirror in the scene is visible too but cannot
    // be taken. The item must be on the current frame of `in`, because its visibility is read
    // straight away.
    static bool offered(const ClipRef& in, int id) {
        const ClipRef item = in->child("obj" + std::to_string(id) + "_0");
        return item->visible() && armed(item);
    }
    bool locked() const { return stage.inputLocked(); }
    bool flag(int n) const { return level->flag(n); }
    // Sets just what the row asks for: flags 1 and 2 for the pair lock, 4 for the trio, 6 for the
    // five.
    void setClues(const DialLock& row) {
        for (int f : row.clues) level->setFlag(f);
    }

    // Opens lock k's close-up and its dials.
    ClipRef openDials(int k) {
        // The tap starts the close-up, and three frames give it time to be shown before its clips
        // are looked up.
        tap(spot(k));
        frames(3);
        const ClipRef v = view(k);
        // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_EQ(v->currentLabel(), "a1");
        tap(v->child("clickmc"));
        EXPECT_EQ(v->currentLabel(), "a2");
        return v;
    }
    // What Down does depends on the lock. With the dials showing it goes back to the cover, and
    // once the lock has opened it closes the whole close-up and leads back to the scene.
    void down() {
        tap(lc("DownBtn"));
        frames(3);
    }
    void turn(const ClipRef& v, int d, int taps) {
        for (int i = 0; i < taps; ++i) tap(numbered(v, d));
    }
    // From dials at 1, sets each dial to its frame in `code`.
    void setDials(const ClipRef& v, const std::vector<int>& code) {
        // A dial on frame 1 needs one tap less than its target: {4, 2} is three taps on c1 and one
        // on c2. The dials are set from left to right, so with the clues found the tap that solves
        // the lock is the last one here.
        for (std::size_t d = 0; d < code.size(); ++d) turn(v, static_cast<int>(d) + 1, code[d] - 1);
    }
};

// ---------------------------------------------------------------------------------------------
// Dial locks: the dials

struct LockCase {
    const char* name;
    int spot;
    std::vector<int> turn;  // the frames one dial shows after each tap from 1
};

// GoogleTest finds this by its argument type and prints the case's name in messages instead of the
// struct's bytes.
void PrintTo(const LockCase& c, std::ostream* os) {
    *os << c.name;
}

class KitDials : public Kit, public ::testing::WithParamInterface<LockCase> {};

// No clue is set, so the dials may pass through any code without opening the lock, and the view
// must still be on "a2" at the end.
TEST_P(KitDials, EachTapTurnsADialOneFrameAndItWrapsWhereItsRowSays) {
    const LockCase& c = GetParam();
    const DialLock& row = lockAt(c.spot);
    newGame();
    const ClipRef v = openDials(c.spot);
    // The art has no dial beyond the answer's length, so the loop below covers them all.
    ASSERT_FALSE(numbered(v, static_cast<int>(row.answer.size()) + 1).isSet());
    for (int d = 1; d <= static_cast<int>(row.answer.size()); ++d) {
        const ClipRef dial = numbered(v, d);
        ASSERT_EQ(dial->currentFrame(), 1);
        // A wrap of 0 means the dial turns through all its frames. The trio lock's wrap of 5 sends
        // a dial from 4 back to 1, and the dial must have more than 5 frames, or the art running
        // out could explain the missing frame as well as the row.
        if (row.wrap != 0) {
            ASSERT_GT(dial->totalFrames(), row.wrap);  // the art has the frame
        }
        std::vector<int> shown;
        for (std::size_t i = 0; i < c.turn.size(); ++i) {
            tap(dial);
            shown.push_back(dial->currentFrame());
        }
        EXPECT_EQ(shown, c.turn) << "dial " << d;
    }
    EXPECT_EQ(v->currentLabel(), "a2");
}

// Every dial must show its answer: with any one of them a frame short the lock stays shut, and
// the last tap that sets it opens the lock.
TEST_P(KitDials, TheLockOpensOnlyWhenEveryOneOfItsDialsShowsItsAnswer) {
    // For the pair lock's {4, 2} the loop tries {3, 2} and then {4, 1}.
    const DialLock& row = lockAt(GetParam().spot);
    const int n = static_cast<int>(row.answer.size());
    newGame();
    setClues(row);
    const ClipRef v = openDials(GetParam().spot);
    for (int shortDial = 1; shortDial <= n; ++shortDial) {
        std::vector<int> code = row.answer;
        // Each answer is 2 or more, so one frame short is still a real frame that setDials can
        // reach from 1.
        --code[static_cast<std::size_t>(shortDial - 1)];
        setDials(v, code);
        EXPECT_EQ(v->currentLabel(), "a2") << "dial " << shortDial << " a frame short";
        EXPECT_FALSE(locked());
        // The last round skips this and leaves its dials standing, all right but the last, so that
        // a single tap can finish the code.
        if (shortDial < n) {  // Down and the cover again: the dials start from 1
            down();
            tap(v->child("clickmc"));
        }
    }
    tap(numbered(v, n));
    // Input is locked by the tap itself, before the lock's delay has run.
    EXPECT_TRUE(locked());
    settle();
    EXPECT_EQ(v->currentLabel(), "a4");
    EXPECT_TRUE(flag(row.solved));
}

// The last argument builds each test's name from its case, so case names must be unique and made
// of characters GoogleTest accepts in a name.
INSTANTIATE_TEST_SUITE_P(
    Kit, KitDials,
    ::testing::Values(LockCase{"TwoDialsWrapAfterTheirLastFrame", 1, {2, 3, 4, 1, 2}},
                      LockCase{"ThreeDialsNeverShowTheirWrapFrame", 2, {2, 3, 4, 1, 2}},
                      LockCase{"FiveDialsWrapAfterTheirLastFrame", 3, {2, 3, 1, 2}}),
    [](const auto& c) { return std::string(c.param.name); });

// The code is checked when a dial is tapped, not when a clue is found, so a player who set it
// early has to turn a dial away and back.
TEST_F(Kit, BothCluesAreNeededAndACodeSetBeforeThemNeedsOneMoreTap) {
    const DialLock& row = lockAt(1);
    newGame();
    const ClipRef v = openDials(1);
    setDials(v, row.answer);
    ASSERT_EQ(v->currentLabel(), "a2");
    for (const std::vector<int>& found : {std::vector<int>{}, {kClueA}, {kClueB}}) {
        // Both clues are cleared before each round; otherwise the round with kClueB alone would
        // still hold kClueA from the one before, and the lock would open.
        for (int f : row.clues) level->HIT_ARR[static_cast<std::size_t>(f)] = 0;
        for (int f : found) level->setFlag(f);
        // Four taps on a dial of four frames go 2, 3, 4, 1, 2, so the last one lands on the full
        // code and has it checked.
        turn(v, 2, 4);  // a full turn, ending on the answer again
        EXPECT_EQ(numbered(v, 2)->currentFrame(), 2);
        EXPECT_EQ(v->currentLabel(), "a2") << found.size() << " clue(s)";
        EXPECT_FALSE(locked());
    }
    setClues(row);
    // Ten times the lock's delay of 100 ms, so an opening that had been started would have shown
    // by now.
    run(1000);
    EXPECT_EQ(v->currentLabel(), "a2");  // finding the clue opens nothing by itself
    // Three taps take the second dial from 2 to 1, one short of its answer; the tap after them
    // completes {4, 2} with both clues known.
    turn(v, 2, 3);
    EXPECT_FALSE(locked());
    turn(v, 2, 1);
    EXPECT_TRUE(locked());
    settle();
    EXPECT_EQ(v->currentLabel(), "a4");
}

// Re-arming is what every scene entry's binder does: the dials' state runs again on dials that
// are still there.
TEST_F(Kit, ArmingADialAgainAddsNoSecondHandler) {
    newGame();
    const ClipRef v = openDials(3);
    tap(numbered(v, 1));
    ASSERT_EQ(numbered(v, 1)->currentFrame(), 2);
    // Binds scene 1 again while its close-up is open, which runs the state of "a2" once more.
    level->ZOOM_SHOTS_FUN(1);
    frames(3);
    // The same clip has to be still there. On a fresh view the dials would have no earlier
    // handlers, and the loop below would prove nothing.
    ASSERT_TRUE(view(3) == v);
    EXPECT_EQ(numbered(v, 1)->currentFrame(), 1);  // every look starts at 1
    for (int d = 1; d <= 5; ++d) {
        EXPECT_TRUE(armed(numbered(v, d)));
        // With a second handler one tap would turn the dial twice, from 1 to 3, so frame 2 shows
        // there is just one.
        tap(numbered(v, d));
        EXPECT_EQ(numbered(v, d)->currentFrame(), 2) << "dial " << d;
    }
}

// ---------------------------------------------------------------------------------------------
// Dial locks: from the solving tap to the open lock

struct OpeningCase {
    const char* name;
    int spot;
    // Written out here and not read from the row, so the five lock's 300 also pins the default.
    int delayMs;
    bool dialsStayArmed;
    bool openWhilePlaying;  // input open while the lock plays from "a3" to "a4"
};

void PrintTo(const OpeningCase& c, std::ostream* os) {
    *os << c.name;
}

class KitOpening : public Kit, public ::testing::WithParamInterface<OpeningCase> {};

// Steps through the opening at its edges: the solving tap, the last millisecond of the delay, the
// moment it ends, one frame into the play, and the end.
TEST_P(KitOpening, TheSolvingTapOpensTheLockAfterItsDelay) {
    const OpeningCase& c = GetParam();
    const DialLock& row = lockAt(c.spot);
    const int n = static_cast<int>(row.answer.size());
    newGame();
    setClues(row);
    if (row.removes != 0) give(row.removes);
    const ClipRef v = openDials(c.spot);
    std::vector<int> code = row.answer;
    // The last dial is left one frame short, so that the tap below is the solving one and the
    // delay is counted from it.
    --code.back();
    setDials(v, code);
    tap(numbered(v, n));

    EXPECT_TRUE(locked());
    // Input is locked for both locks at this point, so what differs is whether the dials lost
    // their handlers: the pair lock's row has disarmOnSolve false, the five lock keeps the
    // default.
    for (int d = 1; d <= n; ++d) EXPECT_EQ(armed(numbered(v, d)), c.dialsStayArmed) << d;
    // One millisecond before the end nothing has happened yet: the flag, the removed item and the
    // move to "a3" belong to the end of the delay and not to the tap.
    run(c.delayMs - 1);
    EXPECT_EQ(v->currentLabel(), "a2");
    EXPECT_FALSE(flag(row.solved));
    if (row.removes != 0) {
        EXPECT_TRUE(level->isHeld(row.removes));
    }

    run(1);
    EXPECT_EQ(v->currentLabel(), "a3");
    EXPECT_TRUE(v->isPlaying());
    EXPECT_TRUE(flag(row.solved));
    EXPECT_FALSE(level->DOWN_CLIP.isSet());  // Down now closes the whole close-up
    if (row.removes != 0) {
        EXPECT_FALSE(level->isHeld(row.removes));
    }
    EXPECT_EQ(locked(), !c.openWhilePlaying);
    // "a3" is frame 3 and "a4" frame 6, so one frame on the view is still playing and the lock
    // state must not have changed.
    frames(1);
    EXPECT_LT(v->currentFrame(), v->frameOf("a4"));
    EXPECT_EQ(locked(), !c.openWhilePlaying);

    settle();
    EXPECT_EQ(v->currentLabel(), "a4");
    EXPECT_FALSE(locked());
    EXPECT_TRUE(offered(v, rewardOf(row)));
}

// The trio lock is left out because its own end takes the place of the unlocking and offering
// checked last; the next test covers it.
INSTANTIATE_TEST_SUITE_P(Kit, KitOpening,
                         ::testing::Values(OpeningCase{"QuickLockKeepsItsDialsAndOpensInputAtA3", 1,
                                                       100, true, true},
                                           OpeningCase{"PlainLock", 3, 300, false, false}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(Kit, ALockWithItsOwnEndRunsItAtA4InsteadOfUnlockingAndOffering) {
    const DialLock& row = lockAt(2);
    newGame();
    setClues(row);
    const ClipRef v = openDials(2);
    setDials(v, row.answer);
    settle();
    EXPECT_TRUE(flag(row.solved));
    // Exactly one run: the end belongs to the arrival at "a4" and must not fire again while things
    // settle.
    EXPECT_EQ(level->opens, 1);
    EXPECT_EQ(level->labelAtOpen, "a4");
    EXPECT_FALSE(level->playingAtOpen);
    EXPECT_TRUE(level->lockedAtOpen);
    EXPECT_TRUE(locked());
    EXPECT_EQ(v->currentLabel(), "a4");
    // The reward's clip is on "a4" in the art, so what is missing is the offer, not the clip.
    EXPECT_FALSE(offered(v, rewardOf(row)));
}

struct EntryCase {
    const char* name;
    int spot;
    bool unlocks;
};

void PrintTo(const EntryCase& c, std::ostream* os) {
    *os << c.name;
}

class KitLockEntry : public Kit, public ::testing::WithParamInterface<EntryCase> {};

// Input locked by whatever came before: a lock that unlocks on entry opens it at its cover and at
// its dials, and each state does all its work as well.
TEST_P(KitLockEntry, TheCoverAndTheDialsUnlockInputOnlyWhereTheRowSays) {
    const EntryCase& c = GetParam();
    newGame();
    tap(spot(c.spot));
    frames(3);
    const ClipRef v = view(c.spot);
    ASSERT_EQ(v->currentLabel(), "a1");

    // Locks input by hand and jumps straight to the dials, so the state's own work is the only
    // thing between this and the checks.
    level->DisabledFunc();
    v->gotoAndStop("a2");
    EXPECT_EQ(locked(), !c.unlocks);
    for (int d = 1; d <= static_cast<int>(lockAt(c.spot).answer.size()); ++d) {
        EXPECT_EQ(numbered(v, d)->currentFrame(), 1);
        EXPECT_TRUE(armed(numbered(v, d)));
    }

    // Locked again, because a row that unlocks on entry opened input at the dials and the cover
    // has to be tested from a locked start too.
    level->DisabledFunc();
    v->gotoAndStop("a1");
    EXPECT_EQ(locked(), !c.unlocks);
    EXPECT_TRUE(armed(v->child("clickmc")));
}

INSTANTIATE_TEST_SUITE_P(Kit, KitLockEntry,
                         ::testing::Values(EntryCase{"UnlockingOnEntry", 2, true},
                                           EntryCase{"Plain", 3, false}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(Kit, ALockDoneOnItsOwnFrameShowsItsMirrorUntilTheRewardIsTaken) {
    const DialLock& row = lockAt(1);
    newGame();
    setClues(row);
    // Item 1 is the one this lock removes as it opens.
    give(1);
    ClipRef v = openDials(1);
    setDials(v, row.answer);
    settle();
    ASSERT_EQ(v->currentLabel(), "a4");

    down();
    EXPECT_FALSE(level->GME_CLIP.isSet());
    EXPECT_EQ(spot(1)->currentLabel(), "a3");
    // The state clip m1_2 is on frame 1 alone, so on "a3" there is none, and the spot's own frame
    // has to show the done state.
    EXPECT_FALSE(LevelBase::stateOf(spot(1), 1).isSet());
    EXPECT_TRUE(spot(1)->child("obj2_0")->visible());
    EXPECT_FALSE(armed(spot(1)->child("obj2_0")));  // a picture, never offered
    // The spot can still be tapped while the reward lies inside; it goes dead further down, once
    // item 2 is held.
    EXPECT_TRUE(armed(spot(1)));

    tap(spot(1));
    frames(3);
    // Down closed the close-up, so the view is looked up afresh and the old reference is not
    // reused.
    v = view(1);
    EXPECT_EQ(v->currentLabel(), "a4");
    ASSERT_TRUE(offered(v, 2));
    tap(v->child("obj2_0"));
    settle();
    EXPECT_TRUE(level->isHeld(2));
    down();
    EXPECT_EQ(spot(1)->currentLabel(), "a3");
    EXPECT_FALSE(spot(1)->child("obj2_0")->visible());
    EXPECT_FALSE(armed(spot(1)));

    // Leaves the scene and comes back, so that the spot is bound anew. It has to find its done
    // frame and the hidden mirror from the level's state, not from what the clips last showed.
    tap(lc("RightBtn"));
    frames(3);
    tap(lc("LeftBtn"));
    frames(3);
    EXPECT_EQ(spot(1)->currentLabel(), "a3");
    EXPECT_FALSE(spot(1)->child("obj2_0")->visible());
}

// ---------------------------------------------------------------------------------------------
// The order puzzle that starts again after a missed series

struct SeriesCase {
    const char* name;
    bool clueFirst;
    // One full series, so exactly three button numbers: the test reads places 0 to 2.
    std::vector<int> taps;
};

void PrintTo(const SeriesCase& c, std::ostream* os) {
    *os << c.name;
}

class KitOrder : public Kit, public ::testing::WithParamInterface<SeriesCase> {
  protected:
    // A button's tap, and its glow's end.
    void press(const ClipRef& v, int k) {
        // Input is locked while a button glows, so the glow has to run out before the next tap can
        // count.
        tap(numbered(v, k));
        run(KitLevel::order.glowMs);
    }
};

TEST_P(KitOrder, AMissedSeriesPutsEverythingBackAndTheNextSeriesCanSolve) {
    const SeriesCase& c = GetParam();
    const OrderPuzzle& row = KitLevel::order;
    newGame();
    tap(lc("RightBtn"));
    frames(3);
    if (c.clueFirst) level->setFlag(row.clue);
    tap(spot(1));
    frames(3);
    const ClipRef v = view(1);
    ASSERT_EQ(v->currentLabel(), "a1");

    press(v, c.taps[0]);
    press(v, c.taps[1]);
    EXPECT_EQ(level->orderPlay.CLICK_COUNT, 2);  // nothing goes back before the series is full
    numbered(v, 2)->gotoAndStop(2);              // a button's pressed look, as its art may show it
    // A bare tap instead of press(), so the checks below see the moment of the third tap. The
    // reset belongs to the tap itself and clears even the glow that this button would have had.
    tap(numbered(v, c.taps[2]));
    for (int k = 1; k <= row.buttons; ++k) {
        EXPECT_EQ(numbered(v, k)->currentFrame(), 1) << "button " << k;
        EXPECT_FALSE(numbered(v, k)->glow().has_value()) << "button " << k;
        EXPECT_TRUE(armed(numbered(v, k)));
    }
    EXPECT_EQ(level->orderPlay.CLICK_COUNT, 0);
    EXPECT_EQ(level->orderPlay.ORDER_COUNT, 0);
    EXPECT_FALSE(flag(row.solved));
    EXPECT_TRUE(locked());  // the tap's own glow lock
    run(row.glowMs);
    EXPECT_FALSE(locked());

    // Needed in the case that began without the clue; in the other two the flag is already set.
    level->setFlag(row.clue);
    press(v, row.answer[0]);
    press(v, row.answer[1]);
    tap(numbered(v, row.answer[2]));
    EXPECT_TRUE(flag(row.solved));
    EXPECT_TRUE(locked());
    // The solving tap sets the flag at once, but the view stays on "a1" for now; only later does
    // it play through "a2" to "a3", where input opens again.
    EXPECT_EQ(v->currentLabel(), "a1");
    settle();
    EXPECT_EQ(v->currentLabel(), "a3");
    EXPECT_FALSE(locked());
}

// The series 1, 1, 2 is wrong from the start, 3, 1, 3 at its end, and 3, 1, 2 is the right answer
// given before the clue, which counts as a miss like the others.
INSTANTIATE_TEST_SUITE_P(Kit, KitOrder,
                         ::testing::Values(SeriesCase{"WrongFirstTap", true, {1, 1, 2}},
                                           SeriesCase{"WrongLastTap", true, {3, 1, 3}},
                                           SeriesCase{"RightOrderBeforeTheClue", false, {3, 1, 2}}),
                         [](const auto& c) { return std::string(c.param.name); });

// ---------------------------------------------------------------------------------------------
// The exit door entered again after it opened

struct DoorCase {
    const char* name;
    const ExitDoor* door;
    bool unlocksAtA1;
    bool keepsSlot;
};

void PrintTo(const DoorCase& c, std::ostream* os) {
    *os << c.name;
}

class KitDoor : public Kit, public ::testing::WithParamInterface<DoorCase> {};

// Entered with input still locked, as a game saved while the door played leaves it. The door's
// "a1" sends it to "a4", whose completion page clears the slot in the end whatever the door did.
TEST_P(KitDoor, AnOpenedDoorGoesToTheCompletionPageAsItsRowSays) {
    const DoorCase& c = GetParam();
    newGame();
    // Puts a record in the slot first. With an empty slot a door that cleared it and one that kept
    // it would look the same.
    level->SAVE_FUN();
    const platform::Slot& slot = storage.open("LEVEL2");
    ASSERT_GT(slot.size(), 0u);
    level->door = c.door;
    level->setFlag(kDoorOpened);
    level->DisabledFunc();
    level->GAME_LEVEL->gotoAndStop("a2");
    const ClipRef door = lc("Clip2")->child("door");
    ASSERT_EQ(door->currentLabel(), "a1");
    bool left = false;
    bool lockedLeavingA1 = false;
    // `shut` is on the door's first frame alone, so its removal marks the moment the door leaves
    // "a1". The lock has to be read right there, because by the end of the test input is open with
    // either door.
    door->child("shut")->onRemoved([&] {
        left = true;
        lockedLeavingA1 = stage.inputLocked();
    });

    frames(2);
    EXPECT_TRUE(left);
    EXPECT_EQ(lockedLeavingA1, !c.unlocksAtA1);
    // REMOVE_LIST must have run once, so the size checked next is from the way to the completion
    // page.
    ASSERT_EQ(level->slotAtRemoveList.size(), 1u);
    EXPECT_EQ(level->slotAtRemoveList[0] > 0, c.keepsSlot);
    EXPECT_EQ(level->GAME_LEVEL->currentLabel(), "FinalPage");
    // `slot` is a reference to the stored slot, so this reads its present size: whichever door was
    // used, the record is gone by the time the page shows.
    EXPECT_EQ(slot.size(), 0u);
    EXPECT_FALSE(locked());
}

INSTANTIATE_TEST_SUITE_P(Kit, KitDoor,
                         ::testing::Values(DoorCase{"Plain", &KitLevel::plainDoor, false, false},
                                           DoorCase{"UnlockingAndKeepingTheSlot",
                                                    &KitLevel::keptSlotDoor, true, true}),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
