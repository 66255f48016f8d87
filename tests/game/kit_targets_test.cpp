// The kit's targets in the forms levels 2 and 5 write them, and the target that takes several
// items: a use target with the level's own handler, which acts only while its item is selected
// and held and its flag is clear; a plain tap spot; a window that takes its item on a tap
// anywhere on it; and a target whose sockets take their items one a tap, in any order. All on a
// small level of rows of its own.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "packages/framework/LevelContent.h"
#include "packages/framework/multi_target.h"
#include "platform/runtime/art_loader.h"
#include "platform/runtime/stage.h"
#include "tests/game/fixture_level.h"

namespace {

using platform::ClipRef;
using platform::EventType;
using roomescape::DoneView;
using roomescape::LevelBase;
using roomescape::LevelData;
using roomescape::MultiTarget;

// One scene. m1 takes item 1 on its `hitMc` and gives item 2, its done state on its own frame
// "a3" with the reward's mirror; m2 gives item 3 at a tap on its `clickmc`; m3's sockets s1 and
// s2 take items 4 and 5, then its view plays on from "a2" to "a3". Window 1 shows item 2 and
// takes item 3 on a tap anywhere on it, giving item 6.
constexpr const char* kLevelArt = R"(
    "KitLevel": { "frames": 3,
      "labels": { "StartPage": 1, "a1": 2, "FinalPage": 3 },
      "children": [
        { "name": "play_btn", "clip": "Btn", "frames": 1, "x": 100, "y": 100 },
        { "name": "loadbtn", "clip": "Btn2", "frames": 1, "x": 200, "y": 100 },
        { "name": "rateBtn", "clip": "Btn", "frames": 1, "x": 300, "y": 100 },
        { "name": "Clip1", "clip": "KitScene1", "frames": 2 },
        { "name": "LeftBtn", "clip": "Btn", "frames": 2, "x": 10, "y": 250 },
        { "name": "RightBtn", "clip": "Btn", "frames": 2, "x": 700, "y": 250 },
        { "name": "UpBtn", "clip": "Btn", "frames": 2, "x": 350, "y": 10 },
        { "name": "DownBtn", "clip": "Btn", "frames": 2, "x": 350, "y": 500 },
        { "name": "PAN_MC", "clip": "KitPanel", "frames": 2, "x": 800 },
        { "name": "called", "clip": "KitIcon", "frames": 2, "x": 1000, "y": 800 },
        { "name": "InWind", "clip": "KitWindows", "frames": 2 },
        { "name": "CloseBtn", "clip": "Btn", "frames": 2, "x": 700, "y": 10, "visible": false },
        { "name": "MUTE_BTN", "clip": "Btn", "frames": 2, "x": 500, "y": 580 },
        { "name": "HOME_BTN", "clip": "Btn", "frames": [2, 3], "x": 570, "y": 580 },
        { "name": "HINT_BTN", "clip": "Btn", "frames": 2, "x": 640, "y": 580 },
        { "name": "watch_vid", "clip": "Box", "frames": 2, "visible": false },
        { "name": "MuteMc", "clip": "Box", "frames": 2, "visible": false },
        { "name": "HomeMc", "clip": "Box", "frames": [2, 3], "visible": false },
        { "name": "popUp", "clip": "Box", "frames": [2, 3], "visible": false },
        { "name": "TimeTxt", "text": {}, "frames": 2, "x": 10, "y": 600 },
        { "name": "Scoretxt", "text": {}, "frames": 2, "x": 120, "y": 600 },
        { "name": "sizetxt", "text": {}, "frames": 2, "x": 230, "y": 600 },
        { "name": "again_btn", "clip": "Btn", "frames": 3, "x": 100, "y": 400 },
        { "name": "NextLevel", "clip": "Btn", "frames": 3, "x": 200, "y": 400 },
        { "name": "rateBtn", "clip": "Btn", "frames": 3, "x": 300, "y": 400 },
        { "name": "total_txt", "text": {}, "frames": 3, "x": 100, "y": 200 }
      ] },
    "KitScene1": { "children": [
      { "name": "m1", "clip": "UseSpot", "x": 50, "y": 100 },
      { "name": "m2", "clip": "TapSpot", "x": 250, "y": 100 },
      { "name": "m3", "clip": "SocketSpot", "x": 450, "y": 100 } ] },
    "Cover": { "shapes": [ { "rect": [-600, -600, 1400, 1200], "fill": "#202020" } ] },
    "Marker": { "frames": 2, "shapes": [ { "rect": [0, 0, 40, 40], "fill": "#303030" } ] },

    "UseSpot": { "frames": 3, "labels": { "a1": 1, "a2": 2, "a3": 3 },
      "shapes": [ { "rect": [0, 0, 100, 80], "fill": "#a0a0a0", "frames": [1, 3] } ],
      "children": [ { "clip": "Cover", "frames": 2 },
                    { "name": "m1_1", "clip": "UseView", "frames": 2, "x": -50, "y": -100 },
                    { "name": "obj2_0", "clip": "Item", "frames": 3, "x": 20, "y": 10 } ] },
    "UseView": { "frames": 4, "labels": { "a1": 1, "a2": 2, "a3": 4 },
      "children": [ { "name": "hitMc", "clip": "Hit", "frames": 1, "x": 100, "y": 300 },
                    { "name": "obj2_0", "clip": "Item", "frames": 4, "x": 300, "y": 350 } ] },

    "TapSpot": { "frames": 3, "labels": { "a1": 1, "a2": 2, "a3": 3 },
      "shapes": [ { "rect": [0, 0, 100, 80], "fill": "#a0a0a0", "frames": [1, 3] } ],
      "children": [ { "clip": "Cover", "frames": 2 },
                    { "name": "m2_1", "clip": "TapView", "frames": 2, "x": -250, "y": -100 },
                    { "name": "obj3_0", "clip": "Item", "frames": 3, "x": 20, "y": 10 } ] },
    "TapView": { "frames": 4, "labels": { "a1": 1, "a2": 2, "a3": 4 },
      "children": [ { "name": "clickmc", "clip": "Hit", "frames": 1, "x": 100, "y": 300 },
                    { "name": "obj3_0", "clip": "Item", "frames": 4, "x": 300, "y": 350 } ] },

    "SocketSpot": { "frames": 2, "labels": { "a1": 1, "a2": 2 },
      "shapes": [ { "rect": [0, 0, 100, 80], "fill": "#a0a0a0", "frames": 1 } ],
      "children": [ { "clip": "Cover", "frames": 2 },
                    { "name": "m3_1", "clip": "SocketView", "frames": 2, "x": -450, "y": -100 } ] },
    "SocketView": { "frames": 4, "labels": { "a1": 1, "a2": 2, "a3": 4 },
      "children": [ { "name": "s1", "clip": "Marker", "frames": [1, 4], "x": 100, "y": 200 },
                    { "name": "s2", "clip": "Marker", "frames": [1, 4], "x": 200, "y": 200 },
                    { "name": "hitMc", "clip": "Hit", "frames": 1, "x": 100, "y": 300 } ] },

    "KitPanel": { "children": [
      { "name": "Up_Arr", "clip": "Btn", "x": 60, "y": 0 },
      { "name": "Down_Arr", "clip": "Btn", "x": 60, "y": 500 },
      { "name": "CONT_MC", "clip": "KitStrip", "y": 0 } ] },
    "KitStrip": { "children": [
      { "name": "nn0", "clip": "Anchor", "x": 10, "y": 70 },
      { "name": "nn1", "clip": "Anchor", "x": 10, "y": 160 },
      { "name": "nn2", "clip": "Anchor", "x": 10, "y": 250 },
      { "name": "nn3", "clip": "Anchor", "x": 10, "y": 340 },
      { "name": "nn4", "clip": "Anchor", "x": 10, "y": 430 },
      { "name": "nn5", "clip": "Anchor", "x": 10, "y": 520 },
      { "name": "md1", "clip": "Slot", "x": 10, "y": 2000 },
      { "name": "md2", "clip": "Slot", "x": 10, "y": 2100 },
      { "name": "md3", "clip": "Slot", "x": 10, "y": 2200 },
      { "name": "md4", "clip": "Slot", "x": 10, "y": 2300 },
      { "name": "md5", "clip": "Slot", "x": 10, "y": 2400 },
      { "name": "md6", "clip": "Slot", "x": 10, "y": 2500 } ] },
    "Anchor": {},
    "Slot": { "frames": 2,
      "shapes": [ { "rect": [0, 0, 80, 80], "fill": "#c0c0c0", "frames": 1 },
                  { "rect": [0, 0, 80, 80], "fill": "#ffd000", "frames": 2 } ] },
    "KitIcon": { "frames": 6 },
    "KitWindows": { "frames": 2, "labels": { "a1": 1, "empty": 2 },
      "children": [ { "name": "in_1", "clip": "WindowView", "frames": 1 } ] },
    "WindowView": { "frames": 4, "labels": { "a1": 1, "a2": 2, "a3": 4 },
      "shapes": [ { "rect": [100, 100, 500, 300], "fill": "#e0e0e0" } ],
      "children": [ { "name": "obj6_0", "clip": "Item", "frames": 4, "x": 300, "y": 200 } ] }
  }
})";

// The art is parsed once, on the first call, and the static load lives until the program ends, so
// the returned reference stays good for every test. kLevelArt closes two braces it never opens, so
// the fixture's head has to come first in the joined string.
const platform::Library& art() {
    static const platform::ArtLoad load =
        platform::parseArt(std::string(gametest::kKitFixtureArtHead) + kLevelArt, "kit_targets.json");
    return gametest::libraryOf(load);
}

// Flag numbers are a series apart from item ids, though some coincide here: item 4 goes with flag
// 4, but flag 2 goes with a tap that needs no item, and flag 6 stands for the filled sockets, not
// for item 6.
enum Flag { kUsed = 1, kTapped = 2, kWindowUsed = 3, kSocket1 = 4, kSocket2 = 5, kFilled = 6 };

// Built once by the lambda and then handed out by const reference, so each level made in these
// tests reads the same tables.
const LevelData& kitData() {
    static const LevelData d = [] {
        using roomescape::hit;
        using roomescape::take;
        LevelData l;
        l.level = 2;
        l.spots = {3};
        l.items = 6;
        l.hits = 6;
        // The tables indexed by scene carry an empty entry at index 0, so scene 1 sits at index 1.
        // Within a scene, index 0 is padding too: four zeros cover indices 0 to 3 for three spots.
        l.complete = {{}, {0, 0, 0, 0}};
        // What finishes each spot of scene 1. Spots 1 and 2 are finished by taking their rewards,
        // items 2 and 3, not by being used; spot 3 gives nothing, so its filled flag alone
        // finishes it. The spotArmed checks below rest on this difference.
        l.completion = {{}, {{}, {take(2)}, {take(3)}, {hit(kFilled)}}};
        l.buttons = {{}, {0, 0, 0, 0}};
        l.navigation = {{}, {{"", "", "", ""}}};
        // Index 0 is padding again: window 1 shows item 2, so it is slot 2 that opens it in the
        // window test.
        l.windowItems = {0, 2};
        l.windowRules = {{}, {{0}, {6}}};
        l.completeKeys = {1};
        l.zoomCompleteKeys = {1};
        return l;
    }();
    return d;
}

// Spots 1 and 2 and the window need no code here, since their use rows describe them fully. Only
// spot 3 has methods of its own, because its view must redraw its markers and arm a target of
// several items at each look.
class TargetLevel final : public roomescape::LevelContent<TargetLevel> {
  public:
    TargetLevel(roomescape::Shell& shell, ClipRef clip)
        : LevelContent(shell, std::move(clip), kitData()) {
        // The rows are handed over during construction, so they are known before any test starts a
        // game.
        addRows(scene1);
    }
    // These two statics are only declared here and defined after the class. They hold tables, not
    // state, so every level instance shares them; progress lives in the flags and held items.
    static const Rows scene1;
    static const MultiTarget sockets;
    // The spot row refers to this member by pointer, and the methods below reach the spot through
    // it, so it has to be set before any of them runs.
    ClipRef Z_3_CLIP1;

    void Z_3_CLIP1_FUN_1() { Z_3_CLIP1->gotoAndStop("a1"); }
    // Pairs each label of the close-up with the method that runs for it: a1 arms the sockets, a2
    // locks input while the view plays on, a3 unlocks it and stops.
    void Z_3_CLIP1_FUN_2() {
        showCloseUp(Z_3_CLIP1, 3,
                    {{"a1", &TargetLevel::Z_3_CLIP1_SUB_FUN_1},
                     {"a2", &TargetLevel::Z_3_CLIP1_SUB_FUN_2},
                     {"a3", &TargetLevel::Z_3_CLIP1_SUB_FUN_3}});
    }
    void Z_3_CLIP1_SUB_FUN_1() {
        const ClipRef view = subOf(Z_3_CLIP1, 3);
        // Once both sockets are filled, the view goes straight to its done frame: nothing is armed
        // again and the play from a2 is not repeated.
        if (flag(kFilled)) {
            view->gotoAndStop("a3");
            return;
        }
        // The view must stand on a1 before the next two calls, because hitMc exists only on its
        // first frame. Markers are drawn from the flags, so an item placed at an earlier look
        // still shows.
        view->gotoAndStop("a1");
        roomescape::showMarkers(*this, sockets, view);
        roomescape::armMultiTarget(*this, sockets, view);
    }
    // Input stays locked from a2 until the a3 method enables it, so no tap can land while the view
    // is playing. Each lock here relies on that later unlock.
    void Z_3_CLIP1_SUB_FUN_2() { DisabledFunc(); }
    void Z_3_CLIP1_SUB_FUN_3() {
        EnabledFunc();
        subOf(Z_3_CLIP1, 3)->gotoAndStop("a3");
    }
};

// Item 0 in the second use row means that no item is needed. The third row has scene 0 because its
// spot number is a window, not a place in a scene, and onView makes the whole view the target
// instead of a named child.
const TargetLevel::Rows TargetLevel::scene1 = {
    .spots = {{1, 3, &TargetLevel::Z_3_CLIP1, &TargetLevel::Z_3_CLIP1_FUN_1,
               &TargetLevel::Z_3_CLIP1_FUN_2}},
    .uses = {{.name = "Z_1_CLIP1",
              .scene = 1,
              .spot = 1,
              .item = 1,
              .flag = kUsed,
              .reward = 2,
              .done = DoneView::OwnFrame,
              .handler = "HITFUN11"},
             {.name = "Z_2_CLIP1",
              .scene = 1,
              .spot = 2,
              .item = 0,
              .flag = kTapped,
              .reward = 3,
              .done = DoneView::OwnFrame,
              .handler = "Z_2_CLIP1_CLICK"},
             {.name = "IN_WIN_1_FUN",
              .scene = 0,
              .spot = 1,
              .item = 3,
              .flag = kWindowUsed,
              .reward = 6,
              .handler = "on_hit_in1",
              .onView = true}},
};

// Each socket ties an item to its flag and its marker: item 4 sets kSocket1 and shows on s1, item
// 5 sets kSocket2 and shows on s2. When no socket is left empty, kFilled is set and the view plays
// on from a2.
const MultiTarget TargetLevel::sockets = {.name = "HITFUN31",
                                          .sockets = {{4, kSocket1, "s1"}, {5, kSocket2, "s2"}},
                                          .done = kFilled,
                                          .playOn = "a2"};

class KitTargets : public gametest::FixtureLevelTest<TargetLevel> {
  protected:
    KitTargets() : FixtureLevelTest(art(), "MainGameMc2") {}
    // The base set-up has to run first, since newGame acts on the level it prepares. Every test
    // then starts from a fresh game.
    void SetUp() override {
        FixtureLevelTest::SetUp();
        newGame();
    }

    ClipRef spot(int k) const { return lc("Clip1")->child("m" + std::to_string(k)); }
    // The view is a child of the spot on its close-up frame only, for example m3_1 on frame 2 of
    // m3, so ask for it only while the spot is open.
    ClipRef view(int k) const { return LevelBase::subOf(spot(k), k); }
    // Three frames let the close-up come up before its view is looked up. Call down() before
    // opening a spot again.
    ClipRef open(int k) {
        tap(spot(k));
        frames(3);
        return view(k);
    }
    void down() {
        tap(lc("DownBtn"));
        frames(3);
    }
    // Needs both the hand cursor and a tap listener. A window's content listens without a hand
    // cursor, so it would not count as armed here.
    static bool armed(const ClipRef& c) {
        return c->handCursor() && c->hasListeners(EventType::Tap);
    }
    bool flag(int n) const { return level->flag(n); }
    // A slot already selected is left alone, so the outcome never depends on what a second tap on
    // it does.
    void select(int id) {
        if (!level->isSelected(id)) tap(level->slot(id));
    }
    // Looks for the zoom listener itself rather than for any tap listener, so other listeners on
    // the spot cannot pass for it. The cast gives the listener's object the same class as the
    // method it is matched with.
    bool spotArmed(int k) const {
        return spot(k)->has(EventType::Tap, static_cast<LevelBase*>(level.get()),
                            &LevelBase::ZOOM_PRESS_FUN);
    }
};

// ---------------------------------------------------------------------------------------------
// The level's own use handler and the plain tap

TEST_F(KitTargets, AnOwnHandlerActsOnlyWithItsItemSelectedAndHeldThenLeavesItsTarget) {
    // Item 1 is the one the target wants; item 4 is held only to be refused.
    give(1);
    give(4);
    ClipRef v = open(1);
    const ClipRef target = v->child("hitMc");
    ASSERT_TRUE(armed(target));
    ASSERT_TRUE(lc("DownBtn")->visible());
    EXPECT_TRUE(level->HIT_PARENT_CLIP.isSet() == false);  // no generic target pending
    tap(target);                                           // nothing selected
    select(4);
    tap(target);  // another item
    EXPECT_FALSE(flag(kUsed));
    EXPECT_TRUE(level->isHeld(4));
    EXPECT_TRUE(armed(target));
    select(1);
    tap(target);
    // The flag is set and the item spent at the tap itself, while the view is still on a2; only
    // then does the play run on to a3.
    EXPECT_TRUE(flag(kUsed));
    EXPECT_FALSE(level->isHeld(1));
    EXPECT_EQ(v->currentLabel(), "a2");
    settle();
    EXPECT_EQ(v->currentLabel(), "a3");
    EXPECT_FALSE(stage.inputLocked());
    EXPECT_TRUE(v->child("obj2_0")->handCursor());
    down();
    // The done view is the spot's own frame, its reward's mirror there until it is taken.
    EXPECT_EQ(spot(1)->currentLabel(), "a3");
    EXPECT_TRUE(spot(1)->child("obj2_0")->visible());
    // Spot 1 is finished by taking item 2, so using it is not enough: it stays open to taps until
    // the reward has been picked up.
    EXPECT_TRUE(spotArmed(1));
    v = open(1);
    EXPECT_EQ(v->currentLabel(), "a3");
    tap(v->child("obj2_0"));
    settle();
    down();
    EXPECT_FALSE(spot(1)->child("obj2_0")->visible());
    EXPECT_FALSE(spotArmed(1));
}

// A used item's parked slot may be left on its selected frame: it is no longer held, so an own
// handler armed again never takes it a second time.
TEST_F(KitTargets, AnItemNoLongerHeldIsNeverTakenThoughItsSlotShowsSelected) {
    give(1);
    ClipRef v = open(1);
    // Selection is read from the slot's frame, so frame 2 makes it look selected. The frame is set
    // again after the item is removed, in case the removal changed it.
    level->slot(1)->gotoAndStop(2);
    level->OBJECT_SPLICE_FUN(1);
    level->slot(1)->gotoAndStop(2);
    // Guards the set-up: with the slot selected and the flag clear, only the item's absence is
    // left to explain why the tap does nothing.
    ASSERT_TRUE(level->isSelected(1));
    tap(v->child("hitMc"));
    EXPECT_FALSE(flag(kUsed));
    EXPECT_EQ(v->currentLabel(), "a1");
}

// No item is given or selected, as the row asks for item 0. Input locks at the tap and the view
// plays to a3; reopening the spot later shows a3 again because the flag is kept and the reward is
// still there to take.
TEST_F(KitTargets, APlainTapNeedsNoItemAndAnswersOnce) {
    const ClipRef v = open(2);
    const ClipRef click = v->child("clickmc");
    ASSERT_TRUE(armed(click));
    tap(click);
    EXPECT_TRUE(flag(kTapped));
    EXPECT_TRUE(stage.inputLocked());
    settle();
    EXPECT_EQ(v->currentLabel(), "a3");
    EXPECT_TRUE(v->child("obj3_0")->handCursor());
    down();
    EXPECT_EQ(spot(2)->currentLabel(), "a3");
    EXPECT_EQ(open(2)->currentLabel(), "a3");
}

// The window's content takes its item on a tap anywhere on it, with no hand cursor, and keeps
// listening; once used, a tap (the gift's pick-up among them) removes nothing more.
TEST_F(KitTargets, AWindowTakesItsItemOnATapAnywhereOnIt) {
    give(2);
    give(3);
    give(4);
    tap(level->slot(2));
    frames(2);
    // The content exists only on frame a1 of the windows clip, so it is looked up after the window
    // has opened.
    const ClipRef content = lc("InWind")->child("in_1");
    ASSERT_EQ(lc("InWind")->currentLabel(), "a1");
    EXPECT_FALSE(content->handCursor());
    select(4);
    tap(content);
    EXPECT_FALSE(flag(kWindowUsed));
    select(3);
    tap(content);
    EXPECT_TRUE(flag(kWindowUsed));
    EXPECT_FALSE(level->isHeld(3));
    settle();
    EXPECT_EQ(content->currentLabel(), "a3");
    EXPECT_TRUE(content->hasListeners(EventType::Tap));
    // Item 4 is selected on purpose: the tap on the gift also reaches the content's own listener,
    // and item 4 must still be held afterwards.
    select(4);
    tap(content->child("obj6_0"));
    settle();
    EXPECT_TRUE(level->isHeld(6));
    EXPECT_FALSE(level->isHeld(2));  // the window's rule: its gift spends the item it shows
    EXPECT_TRUE(level->isHeld(4));
}

// ---------------------------------------------------------------------------------------------
// The target of several items

struct SocketOrder {
    const char* name;
    // The ids in the order they are placed. Use only 4 and 5, once each, since the test reads any
    // id other than 4 as belonging to s2.
    std::vector<int> items;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// SocketOrder; without it a failing case would print the parameter as raw bytes.
void PrintTo(const SocketOrder& c, std::ostream* os) {
    *os << c.name;
}

// The test base comes from KitTargets already, so only the parameter interface is added;
// TestWithParam would bring in a second test base.
class KitSockets : public KitTargets, public ::testing::WithParamInterface<SocketOrder> {};

TEST_P(KitSockets, EachTapPlacesOneItemAndTheLastPlaysTheViewOn) {
    give(1);
    give(4);
    give(5);
    // With items 4 then 5, the first pass finds both markers on frame 1, places item 4, turns s1
    // to frame 2 and goes down. The second finds s1 on 2 and s2 on 1, places item 5, and the view
    // plays on to a3.
    for (std::size_t i = 0; i < GetParam().items.size(); ++i) {
        const int id = GetParam().items[i];
        const ClipRef v = open(3);
        ASSERT_EQ(v->currentLabel(), "a1");
        // The markers come from the flags at every look.
        EXPECT_EQ(v->child("s1")->currentFrame(), flag(kSocket1) ? 2 : 1);
        EXPECT_EQ(v->child("s2")->currentFrame(), flag(kSocket2) ? 2 : 1);
        // Item 1 fits no socket, so it must be refused at every look, whatever has been placed so
        // far.
        select(1);
        tap(v->child("hitMc"));
        EXPECT_TRUE(level->isHeld(1));
        select(id);
        tap(v->child("hitMc"));
        EXPECT_FALSE(level->isHeld(id));
        EXPECT_EQ(v->child(id == 4 ? "s1" : "s2")->currentFrame(), 2);
        // The slot of the item just placed, forced to show selected, places nothing more.
        level->slot(id)->gotoAndStop(2);
        // While a socket is still empty, the repeated tap must neither fill it nor start the play,
        // and the view stays on a1 for the next item.
        if (i + 1 < GetParam().items.size()) {
            tap(v->child("hitMc"));
            EXPECT_FALSE(flag(kFilled));
            EXPECT_EQ(v->currentLabel(), "a1");
            down();
            continue;
        }
        EXPECT_TRUE(flag(kFilled));
        EXPECT_TRUE(stage.inputLocked());
        settle();
        EXPECT_EQ(v->currentLabel(), "a3");
        EXPECT_FALSE(stage.inputLocked());
    }
    EXPECT_TRUE(level->isHeld(1));
    down();
    // Spot 3 has no reward to pick up, so it stops taking taps as soon as it is filled, unlike
    // spot 1 after its use.
    EXPECT_FALSE(spotArmed(3));
}

// Both orders run as separate tests. The lambda makes the row's name the test's suffix, so names
// must be unique and hold only characters that GoogleTest allows in test names.
INSTANTIATE_TEST_SUITE_P(Kit, KitSockets,
                         ::testing::Values(SocketOrder{"FirstThenSecond", {4, 5}},
                                           SocketOrder{"SecondThenFirst", {5, 4}}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
