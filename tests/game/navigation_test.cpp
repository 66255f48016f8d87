// Walking a level: the arrows, the zoom spots and their close-ups, Down and the automatic close,
// Continue into a saved close-up, and the generic use targets. All on a small level of its own
// whose scripts follow the contracts that real level content follows.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "packages/framework/LevelBase.h"
#include "packages/framework/bind.h"
#include "platform/runtime/art_loader.h"
#include "platform/runtime/stage.h"
#include "tests/game/fixture_level.h"

namespace {

using platform::ClipRef;
using platform::Event;
using roomescape::LevelBase;
using roomescape::LevelData;

// Two scenes of three spots each, and the level's chrome. Scene 1: `deco` first, then m1 (a
// target taking item 1 and then item 2 on one button, ending in an auto-close; complete once
// item 5 is taken), m2 (a target for item 5 and a sub-view whose own target takes item 3), m3
// (complete after flag 5 and item 3). Scene 2: m1 (starts closed), m2 (a shared use of item
// 4), m3 (plain).
constexpr const char* kArt = R"({
  "root": "NavRoot",
  "clips": {
    "NavRoot": { "children": [ { "name": "StartGameMc", "clip": "NavHolder" } ] },
    "NavHolder": { "frames": 2,
      "children": [ { "name": "MainGameMc1", "clip": "NavLevel", "frames": 1 } ] },
    "Btn": { "shapes": [ { "rect": [0, 0, 60, 60], "fill": "#808080" } ] },
    "Btn2": { "frames": 2, "shapes": [ { "rect": [0, 0, 60, 60], "fill": "#808080" } ] },
    "Hit": { "shapes": [ { "rect": [0, 0, 80, 60] } ] },
    "Box": { "children": [
      { "name": "bg_snd", "clip": "Btn" }, { "name": "e_snd", "clip": "Btn" },
      { "name": "cls", "clip": "Btn" }, { "name": "rateBtn", "clip": "Btn" },
      { "name": "hmeYesBtn", "clip": "Btn" }, { "name": "hmeNoBtn", "clip": "Btn" },
      { "name": "okBtn", "clip": "Btn" } ] },
    "NavLevel": { "frames": 4,
      "labels": { "StartPage": 1, "a1": 2, "a2": 3, "FinalPage": 4 },
      "children": [
        { "name": "play_btn", "clip": "Btn", "frames": 1, "x": 100, "y": 100 },
        { "name": "loadbtn", "clip": "Btn2", "frames": 1, "x": 200, "y": 100 },
        { "name": "rateBtn", "clip": "Btn", "frames": 1, "x": 300, "y": 100 },
        { "name": "Clip1", "clip": "NavScene1", "frames": 2 },
        { "name": "Clip2", "clip": "NavScene2", "frames": 3 },
        { "name": "LeftBtn", "clip": "Btn", "frames": [2, 3], "x": 10, "y": 250 },
        { "name": "RightBtn", "clip": "Btn", "frames": [2, 3], "x": 700, "y": 250 },
        { "name": "UpBtn", "clip": "Btn", "frames": [2, 3], "x": 350, "y": 10 },
        { "name": "DownBtn", "clip": "Btn", "frames": [2, 3], "x": 350, "y": 500 },
        { "name": "PAN_MC", "clip": "NavPanel", "frames": [2, 3], "x": 800 },
        { "name": "called", "clip": "NavIcon", "frames": [2, 3], "x": 1000, "y": 800 },
        { "name": "InWind", "clip": "NavWindows", "frames": [2, 3] },
        { "name": "CloseBtn", "clip": "Btn", "frames": [2, 3], "x": 700, "y": 10,
          "visible": false },
        { "name": "MUTE_BTN", "clip": "Btn", "frames": [2, 3], "x": 500, "y": 580 },
        { "name": "HOME_BTN", "clip": "Btn", "frames": [2, 3], "x": 570, "y": 580 },
        { "name": "HINT_BTN", "clip": "Btn", "frames": [2, 3], "x": 640, "y": 580 },
        { "name": "watch_vid", "clip": "Box", "frames": [2, 3], "visible": false },
        { "name": "MuteMc", "clip": "Box", "frames": [2, 3], "visible": false },
        { "name": "HomeMc", "clip": "Box", "frames": [2, 4], "visible": false },
        { "name": "popUp", "clip": "Box", "frames": [2, 4], "visible": false },
        { "name": "TimeTxt", "text": {}, "frames": [2, 3], "x": 10, "y": 600 },
        { "name": "Scoretxt", "text": {}, "frames": [2, 3], "x": 120, "y": 600 },
        { "name": "sizetxt", "text": {}, "frames": [2, 3], "x": 230, "y": 600 }
      ] },
    "NavScene1": { "children": [
      { "name": "deco", "clip": "Btn", "x": 600, "y": 400 },
      { "name": "m1", "clip": "NavS1M1", "x": 100, "y": 100 },
      { "name": "m2", "clip": "NavS1M2", "x": 300, "y": 100 },
      { "name": "m3", "clip": "NavPlainSpot", "x": 500, "y": 100 } ] },
    "NavScene2": { "children": [
      { "name": "m1", "clip": "NavPlainSpot", "x": 100, "y": 100 },
      { "name": "m2", "clip": "NavS2M2", "x": 300, "y": 100 },
      { "name": "m3", "clip": "NavPlainSpot", "x": 500, "y": 100 } ] },
    "Cover": { "shapes": [ { "rect": [-600, -600, 1400, 1200], "fill": "#202020" } ] },
    "NavS1M1": { "frames": 2, "labels": { "a1": 1, "a2": 2 },
      "shapes": [ { "rect": [0, 0, 100, 80], "fill": "#a0a0a0", "frames": 1 } ],
      "children": [ { "clip": "Cover", "frames": 2 },
                    { "name": "m1_1", "clip": "NavTwoUses", "frames": 2 } ] },
    "NavS1M2": { "frames": 2, "labels": { "a1": 1, "a2": 2 },
      "shapes": [ { "rect": [0, 0, 100, 80], "fill": "#a0a0a0", "frames": 1 } ],
      "children": [ { "clip": "Cover", "frames": 2 },
                    { "name": "m2_1", "clip": "NavSubView", "frames": 2 } ] },
    "NavS2M2": { "frames": 2, "labels": { "a1": 1, "a2": 2 },
      "shapes": [ { "rect": [0, 0, 100, 80], "fill": "#a0a0a0", "frames": 1 } ],
      "children": [ { "clip": "Cover", "frames": 2 },
                    { "name": "m2_1", "clip": "NavSharedUse", "frames": 2 } ] },
    "NavPlainSpot": { "frames": 2, "labels": { "a1": 1, "a2": 2 },
      "shapes": [ { "rect": [0, 0, 100, 80], "fill": "#a0a0a0", "frames": 1 } ],
      "children": [ { "clip": "Cover", "frames": 2 },
                    { "name": "sub", "clip": "NavPlain", "frames": 2 } ] },
    "NavPlain": { "labels": { "a1": 1 } },
    "NavTwoUses": { "frames": 5, "labels": { "a1": 1, "a2": 2, "a3": 3, "a4": 4, "a5": 5 },
      "children": [ { "name": "hitMc", "clip": "Hit", "frames": [1, 3], "x": 100, "y": 200 } ] },
    "NavSubView": { "frames": 4, "labels": { "a1": 1, "a2": 2, "a3": 3, "a4": 4 },
      "children": [ { "name": "clickmc", "clip": "Hit", "frames": 1, "x": 0, "y": 200 },
                    { "name": "hitMc1", "clip": "Hit", "frames": 1, "x": 200, "y": 200 },
                    { "name": "hitMc", "clip": "Hit", "frames": 2, "x": 100, "y": 200 } ] },
    "NavSharedUse": { "frames": 3, "labels": { "a1": 1, "a2": 2, "a3": 3 },
      "children": [ { "name": "hitMc", "clip": "Hit", "frames": 1, "x": 100, "y": 200 } ] },
    "NavPanel": { "children": [
      { "name": "Up_Arr", "clip": "Btn", "x": 60, "y": 0 },
      { "name": "Down_Arr", "clip": "Btn", "x": 60, "y": 500 },
      { "name": "CONT_MC", "clip": "NavStrip", "y": 0 } ] },
    "NavStrip": { "children": [
      { "name": "nn0", "clip": "Anchor", "x": 10, "y": 70 },
      { "name": "nn1", "clip": "Anchor", "x": 10, "y": 160 },
      { "name": "nn2", "clip": "Anchor", "x": 10, "y": 250 },
      { "name": "nn3", "clip": "Anchor", "x": 10, "y": 340 },
      { "name": "nn4", "clip": "Anchor", "x": 10, "y": 430 },
      { "name": "md1", "clip": "Slot", "x": 10, "y": 2000 },
      { "name": "md2", "clip": "Slot", "x": 10, "y": 2100 },
      { "name": "md3", "clip": "Slot", "x": 10, "y": 2200 },
      { "name": "md4", "clip": "Slot", "x": 10, "y": 2300 },
      { "name": "md5", "clip": "Slot", "x": 10, "y": 2400 } ] },
    "Anchor": {},
    "Slot": { "frames": 2,
      "shapes": [ { "rect": [0, 0, 80, 80], "fill": "#c0c0c0", "frames": 1 },
                  { "rect": [0, 0, 80, 80], "fill": "#ffd000", "frames": 2 } ],
      "children": [ { "name": "stxt", "text": {} } ] },
    "NavIcon": { "frames": 5 },
    "NavWindows": { "frames": 2, "labels": { "a1": 1, "empty": 2 },
      "children": [ { "name": "in_1", "clip": "NavPlain", "frames": 1 } ] }
  }
})";

// Parses the art on the first call and keeps the result for the whole run. The load is static
// because the function hands out a reference to its library, which must not refer to a local that
// is gone.
const platform::Library& art() {
    static const platform::ArtLoad load = platform::parseArt(kArt, "nav_level.json");
    return gametest::libraryOf(load);
}

// Flags of the fixture level.
enum Flag {
    // Each value is an index into HIT_ARR. The same number is written by the state scripts through
    // set() and read by the completion lists through hit(), so renumbering a flag changes both
    // sides together.
    kFirstUse = 1,    // s1m1 took item 1
    kSecondUse = 2,   // s1m1 took item 2
    kOnceClose = 3,   // s1m1's auto-close has started
    kSubViewUse = 4,  // s1m2's sub-view took item 3
    // No state script sets this one. A test writes it into HIT_ARR itself, so spot 3 of scene 1
    // stays incomplete in ordinary play here, even with item 3 picked up.
    kClue = 5,
    kSharedUse = 8,  // s2m2 took item 4
};

// Builds the tables for both variants of the level, which differ only in their number and in
// whether a scene entry drops the pending use target. Scenes and spots count from 1, so the outer
// tables begin with an empty entry and each inner row has an unused element 0.
LevelData navData(int level, bool dropsTarget) {
    using roomescape::hit;
    using roomescape::take;
    LevelData l;
    l.level = level;
    l.spots = {3, 3};
    l.items = 5;
    l.hits = 10;
    // The tests wait around this delay: run(300) is just enough for the auto-close, and run(400)
    // is safely past it.
    l.autoCloseMs = 300;
    // Starting state per scene and spot, 1 meaning complete. The row {0, 1, 0, 0} makes spot 1 of
    // scene 2 closed from the first entry on.
    l.complete = {{}, {0, 0, 0, 0}, {0, 1, 0, 0}};
    // What must hold before a spot counts as complete, with all entries of a list required. Flag 7
    // has no name above because no script sets it: once a test reopens that spot, its list cannot
    // close it again.
    l.completion = {{},
                    {{}, {take(5)}, {hit(kSubViewUse)}, {hit(kClue), take(3)}},
                    {{}, {hit(7)}, {hit(kSharedUse)}, {take(5)}}};
    // Arrow columns run left, right, up, down here and in the navigation table, and the two must
    // agree. Scene 1 shows column 1 and its target there is "a2"; scene 2 shows column 0, leading
    // back to "a1".
    l.buttons = {{}, {0, 1, 0, 0}, {1, 0, 0, 0}};
    l.navigation = {{}, {{"", "a2", "", ""}}, {{"a1", "", "", ""}}};
    l.windowItems = {0, 5};
    l.windowRules = {{}, {{1}, {0}}};
    l.completeKeys = {1, 2};
    l.zoomCompleteKeys = {1, 2};
    l.sceneEntryDropsUseTarget = dropsTarget;
    return l;
}

// A function with a static local, so the tables are built on first use and the reference stays
// valid for every test that takes it.
const LevelData& levelOneData() {
    static const LevelData d = navData(1, true);
    return d;
}
// Same scenes and rules as level one, but a pending use target survives a scene entry.
const LevelData& levelThreeData() {
    static const LevelData d = navData(3, false);
    return d;
}

// The fixture level's content: scene entries and close-up states written to the contracts.
class NavLevel final : public LevelBase {
  public:
    NavLevel(roomescape::Shell& app, ClipRef clip, const LevelData& d)
        : LevelBase(app, std::move(clip), d) {}

    // Tests compare this count before and after an action to tell whether a scene was entered
    // within a tap, on a later frame, or not at all.
    int entries = 0;  // runs of a scene-entry script

    // Enters scene n. The order matters: the arrows and scene clips exist only on the scene
    // frames, so the jump comes before any child lookup, and CFRAME must be current before the
    // arrows and spots are set up from it.
    void FRAME_FUN(int n) override {
        ++entries;
        GAME_LEVEL->gotoAndStop("a" + std::to_string(n));
        // Same order as the columns of the buttons and navigation tables; swapping two clips would
        // show one arrow and follow the other's entry.
        ARROW_BTN_ARRAY = {levelChild("LeftBtn"), levelChild("RightBtn"), levelChild("UpBtn"),
                           levelChild("DownBtn")};
        // The start page takes frame 1, so scene numbers lag the frame by one: "a1" is frame 2 and
        // gives CFRAME 1, "a2" is frame 3 and gives 2.
        CFRAME = GAME_LEVEL->currentFrame() - 1;
        NAVIGATION_FUN();
        const ClipRef scene = levelChild(("Clip" + std::to_string(n)).c_str());
        // A count above zero means a close-up is to be open on entry, as after Continue: with 2,
        // GME_CLIP becomes m2 and is raised again, and the other spots stay unarmed. Down resets
        // the count to 0, so the entry that follows it takes the other branch and arms the
        // incomplete spots.
        if (GME_TOPCOUNT > 0) {
            GME_CLIP = scene->child("m" + std::to_string(GME_TOPCOUNT));
            ZOOM_RE_SET_FUN(scene);
        } else {
            ZOOM_CALL_FUN(scene, CFRAME, 1, 3);
        }
        for (int k = 1; k <= 3; ++k) bindSpot(n, k, scene->child("m" + std::to_string(k)));
        HINT_HOME_FUN();
    }

    // Opens the second state of the view that holds the clicked button. Recording that view in
    // DOWN_CLIP is what makes the next Down return it to "a1" instead of closing the whole
    // close-up.
    void openSubView(Event& e) {
        const ClipRef click = e.currentTarget;
        // The first state arms this button again when Down brings the view back, so the handler is
        // removed here for as long as the sub-view is open.
        roomescape::disarm(click, this, &NavLevel::openSubView);
        DOWN_CLIP = click->parent();
        DOWN_CLIP->gotoAndStop("a2");
    }

  private:
    using States = std::vector<std::function<void(const ClipRef&)>>;

    // Gives a spot its two frame scripts: frame 1 is its look in the scene, frame 2 its close-up.
    // Both stop the clip on their frame, since a two-frame clip left playing would move on by
    // itself.
    void bindSpot(int n, int k, const ClipRef& spot) {
        auto sceneView = [spot] { spot->gotoAndStop("a1"); };
        auto closeUp = [this, n, k, spot] {
            spot->gotoAndStop("a2");
            const std::string name = "m" + std::to_string(k) + "_1";
            // The inner view exists only on frame 2, so it is looked up inside the script and not
            // at binding time. Plain spots call it "sub", the others "m1_1" or "m2_1". Each
            // opening creates a new view, which is why its states are bound afresh.
            const ClipRef sub = spot->child(name).isSet() ? spot->child(name) : spot->child("sub");
            bindStates(sub, statesOf(n, k));
        };
        spot->addFrameScript(1, sceneView, lifetime());
        spot->addFrameScript(2, closeUp, lifetime());
    }

    // Puts states[s] on the frame labelled "a" plus s + 1, so the first state goes to "a1". A view
    // needs a label for each state in its list.
    void bindStates(const ClipRef& sub, const States& states) {
        for (std::size_t s = 0; s < states.size(); ++s) {
            // The function is copied into the closure because the list it comes from is a
            // temporary that ends with the bindStates call, while the script runs later.
            auto state = [sub, f = states[s]] { f(sub); };
            sub->addFrameScript(sub->frameOf("a" + std::to_string(s + 1)), state, lifetime());
        }
    }

    bool flag(int i) const { return HIT_ARR[static_cast<std::size_t>(i)] == 1; }
    void set(int i) { HIT_ARR[static_cast<std::size_t>(i)] = 1; }

    // Picks the scripts by scene and spot. The spots without a use of their own get a single state
    // that only stops, matching the one label of their view.
    States statesOf(int n, int k) {
        if (n == 1 && k == 1) return twoUses();
        if (n == 1 && k == 2) return subView();
        if (n == 2 && k == 2) return sharedUse();
        return {[](const ClipRef& sub) { sub->stop(); }};
    }

    // Item 1, then item 2 on the same button; the end state unlocks input, then closes itself.
    States twoUses() {
        return {
            [this](const ClipRef& sub) {
                // The second flag is tested first because both are set after the second use. With
                // the tests swapped, a finished close-up would reopen at "a3" and ask for item 2
                // again.
                if (flag(kSecondUse)) return sub->gotoAndStop("a5");
                if (flag(kFirstUse)) return sub->gotoAndStop("a3");
                sub->stop();
                // Makes this the pending target: HIT_ID becomes 1 and HIT_PARENT_CLIP this view. A
                // later state that arms its own target replaces both, so one target is pending at
                // a time.
                armUseTarget(sub->child("hitMc"), 1, sub);
            },
            [this](const ClipRef&) {
                // This state does not stop, so the clip plays on from "a2" to "a3". Input stays
                // locked for that stretch, and the state it runs into must unlock it.
                DisabledFunc();
                set(kFirstUse);
            },
            [this](const ClipRef& sub) {
                sub->stop();
                EnabledFunc();
                // The pending target moves on to item 2. The button still carries the first
                // handler, which no longer matches what is pending.
                armUseTarget(sub->child("hitMc"), 2, sub);
            },
            [this](const ClipRef&) {
                DisabledFunc();
                set(kSecondUse);
            },
            [this](const ClipRef& sub) {
                sub->stop();
                EnabledFunc();
                // On a second visit the first state jumps straight here with the flag already set,
                // so no new delay starts and the player can look at the finished close-up until
                // pressing Down.
                if (flag(kOnceClose)) return;
                set(kOnceClose);
                // The delay belongs to this view. If the player leaves early with Down, its end
                // must not disturb a close-up opened since.
                autoCloseLater(sub);
            },
        };
    }

    // Item 5 is the target in the outer view and item 3 in the one behind clickmc. Moving between
    // the two rearms the matching target, so HIT_ID goes 5, 3 and back to 5 as the sub-view opens
    // and closes.
    States subView() {
        return {
            [this](const ClipRef& sub) {
                // Once item 3 is used, both open states lead to the end state, so neither target
                // is armed again for a finished puzzle.
                if (flag(kSubViewUse)) return sub->gotoAndStop("a4");
                sub->stop();
                roomescape::arm(sub->child("clickmc"), this, &NavLevel::openSubView);
                armUseTarget(sub->child("hitMc1"), 5, sub);
            },
            [this](const ClipRef& sub) {
                if (flag(kSubViewUse)) return sub->gotoAndStop("a4");
                sub->stop();
                armUseTarget(sub->child("hitMc"), 3, sub);
            },
            [this](const ClipRef&) {
                DisabledFunc();
                // The sub-view is finished, so Down should close the whole close-up. With this
                // still set, the first press would only send the view back to its first state.
                DOWN_CLIP = {};
                set(kSubViewUse);
            },
            [this](const ClipRef& sub) {
                sub->stop();
                EnabledFunc();
            },
        };
    }

    // Item 4 serves here and elsewhere: its slot shows again once the animation has played.
    States sharedUse() {
        return {
            [this](const ClipRef& sub) {
                if (flag(kSharedUse)) return sub->gotoAndStop("a3");
                sub->stop();
                // The last argument marks the use as shared: the item stays held, selected and in
                // its place in the panel, and only its slot is hidden while the animation plays.
                armUseTarget(sub->child("hitMc"), 4, sub, true);
            },
            [this](const ClipRef&) {
                DisabledFunc();
                set(kSharedUse);
            },
            [this](const ClipRef& sub) {
                sub->stop();
                EnabledFunc();
                // Undoes the hiding done by the shared use. Without it the item would still be
                // held, with no slot to select it by.
                slot(4)->setVisible(true);
            },
        };
    }
};

class Navigation : public gametest::FixtureLevelTest<NavLevel> {
  protected:
    Navigation() : FixtureLevelTest(art(), "MainGameMc1") {}

    // These two hide the base versions to supply level one as the default; a test needing other
    // rules passes its own data.
    void newLevel(const LevelData& d = levelOneData()) { FixtureLevelTest::newLevel(d); }
    void newGame(const LevelData& d = levelOneData()) { FixtureLevelTest::newGame(d); }

    // Looks in the scene given by CFRAME, so the same number means another clip after a move
    // between scenes. Keep the returned reference to follow one spot across a change.
    ClipRef spot(int k) const {
        return lc(("Clip" + std::to_string(level->CFRAME)).c_str())->child("m" + std::to_string(k));
    }
    // Works for an open spot whose view carries the numbered name. Plain spots name theirs "sub",
    // and a closed spot has no inner view at all.
    ClipRef sub(int k) const { return spot(k)->child("m" + std::to_string(k) + "_1"); }
    // Asks for both the hand cursor and the tap handler, so a spot left half wired counts as not
    // armed. The cast names the handler's owner as the base class, to which ZOOM_PRESS_FUN
    // belongs.
    bool armed(const ClipRef& spotClip) const {
        return spotClip->handCursor() &&
               spotClip->has(platform::EventType::Tap, static_cast<LevelBase*>(level.get()),
                             &LevelBase::ZOOM_PRESS_FUN);
    }
    // Which of Left, Right, Up, Down show.
    std::array<bool, 4> arrows() const {
        return {lc("LeftBtn")->visible(), lc("RightBtn")->visible(), lc("UpBtn")->visible(),
                lc("DownBtn")->visible()};
    }
    static constexpr std::array<bool, 4> kOnlyDown{false, false, false, true};
    static constexpr std::array<bool, 4> kOnlyRight{false, true, false, false};

    // The selection as a slot press leaves it: that slot on frame 2, every other on frame 1.
    void select(int id) {
        // An id of 0 matches no slot and so clears the selection. The frames are set directly,
        // without going through a slot press.
        for (int k = 1; k <= level->GAME_Total; ++k) level->slot(k)->gotoAndStop(k == id ? 2 : 1);
    }
    int flag(int i) const { return level->HIT_ARR[static_cast<std::size_t>(i)]; }

    // Opens a spot of the current scene and lets its close-up's first state run.
    void open(int k) {
        tap(spot(k));
        frames(3);
    }
    // s1m1 through both uses, up to its end state (its auto-close delay just started).
    void useBothItemsAtSpotOne() {
        // Both items are given up front, so only the selection decides which one a tap uses. The
        // path is a1, tap, a2 playing into a3, tap, a4 playing into a5.
        give(1);
        give(2);
        open(1);
        select(1);
        tap(sub(1)->child("hitMc"));
        frames(3);
        // A failed ASSERT leaves only this helper, not the calling test, so later failures in the
        // caller may stem from here.
        ASSERT_EQ(sub(1)->currentLabel(), "a3");
        select(2);
        tap(sub(1)->child("hitMc"));
        frames(3);
        ASSERT_EQ(sub(1)->currentLabel(), "a5");
    }
};

// ---------------------------------------------------------------------------------------------
// Arrows and spots

TEST_F(Navigation, ArrowsShowTheirSceneRowAndLeadToTheirScene) {
    newGame();
    EXPECT_EQ(arrows(), kOnlyRight);
    tap(lc("RightBtn"));
    EXPECT_EQ(level->GAME_LEVEL->currentLabel(), "a2");
    EXPECT_EQ(level->CFRAME, 2);
    EXPECT_TRUE(level->BTN_CLIP == lc("RightBtn"));
    EXPECT_EQ(arrows(), (std::array<bool, 4>{true, false, false, false}));
    // Whatever the row holds: an empty one shows no arrow at all.
    for (const auto& row : {std::array<int, 4>{0, 0, 0, 0}, std::array<int, 4>{1, 1, 0, 0}}) {
        // Only the row of scene 2 is replaced. The second row, {1, 1, 0, 0}, also brings back the
        // left arrow that the test taps next.
        level->BTN_Array[2] = row;
        level->NAVIGATION_FUN();
        EXPECT_EQ(arrows(), (std::array<bool, 4>{row[0] == 1, row[1] == 1, false, false}));
    }
    tap(lc("LeftBtn"));
    EXPECT_EQ(level->CFRAME, 1);
    // One entry from the new game and one for each of the two moves; calling NAVIGATION_FUN alone
    // does not enter a scene.
    EXPECT_EQ(level->entries, 3);
}

TEST_F(Navigation, ASpotIsArmedUntilEveryFlagOfItsListIsSet) {
    newGame();
    EXPECT_TRUE(armed(spot(3)));
    // The list of spot 3 wants flag 5 and item 3. With the flag alone it must stay armed after the
    // check is run again; picking up the item completes it, with no use needed.
    level->HIT_ARR[kClue] = 1;
    level->ZOOM_CALL_FUN(lc("Clip1"), 1, 1, 3);
    EXPECT_TRUE(armed(spot(3)));
    give(3);
    level->ZOOM_CALL_FUN(lc("Clip1"), 1, 1, 3);
    EXPECT_FALSE(armed(spot(3)));
    EXPECT_EQ(level->COMPLETE_ARR[1][3], 1);
    EXPECT_EQ(spot(3)->prop("num").asInt(), 3);
    EXPECT_EQ(spot(3)->prop("ind").asInt(), 3);
    // There is no expectation here: the call passes by returning, although the tables end at scene
    // 2.
    level->ZOOM_CHECK_FUN(3, 1);  // a scene the level does not have
}

TEST_F(Navigation, AClosedSpotOpenedByTheLevelWaitsForTheNextEntryOfItsScene) {
    newGame();
    tap(lc("RightBtn"));
    EXPECT_FALSE(armed(spot(1)));
    EXPECT_TRUE(armed(spot(2)));
    // Changing the table does not touch the spot. Going left and right enters the scene again,
    // which reads the new value and arms it.
    level->COMPLETE_ARR[2][1] = 0;
    EXPECT_FALSE(armed(spot(1)));
    tap(lc("LeftBtn"));
    tap(lc("RightBtn"));
    EXPECT_TRUE(armed(spot(1)));
}

// ---------------------------------------------------------------------------------------------
// Close-ups and Down

TEST_F(Navigation, AnOpenSpotIsRaisedAndDownPutsItBackAndWiresTheSceneAtOnce) {
    newGame();
    ClipRef m1 = spot(1);
    ClipRef scene = lc("Clip1");
    // Index 0 is deco, so m1 starts at 1. Having a sibling below it shows that Down restores the
    // real position and does not simply send the clip to the bottom.
    ASSERT_EQ(scene->childIndex(m1), 1);
    open(1);
    EXPECT_TRUE(level->GME_CLIP == m1);
    EXPECT_EQ(level->GME_TOPCOUNT, 1);
    EXPECT_EQ(level->GME_ID, 1);
    EXPECT_EQ(m1->currentFrame(), 2);
    EXPECT_EQ(scene->childIndex(m1), scene->numChildren() - 1);
    EXPECT_FALSE(armed(m1));
    EXPECT_EQ(arrows(), kOnlyDown);

    // No frames() call follows the tap, so the checks below see what Down did within the tap
    // itself.
    const int entries = level->entries;
    tap(lc("DownBtn"));
    EXPECT_EQ(scene->childIndex(m1), 1);
    EXPECT_EQ(m1->currentFrame(), 1);
    EXPECT_EQ(level->entries, entries + 1);  // not waiting for a frame
    EXPECT_EQ(arrows(), kOnlyRight);
    EXPECT_TRUE(armed(m1));
    EXPECT_FALSE(level->GME_CLIP.isSet());
    EXPECT_EQ(level->GME_TOPCOUNT, 0);
    EXPECT_EQ(level->GME_ID, 0);
}

TEST_F(Navigation, DownClosesAnOpenSubViewFirstAndItsTargetWithIt) {
    newGame();
    give(3);
    open(2);
    tap(sub(2)->child("clickmc"));
    EXPECT_TRUE(level->DOWN_CLIP == sub(2));
    EXPECT_EQ(level->HIT_ID, 3);

    tap(lc("DownBtn"));
    EXPECT_EQ(sub(2)->currentLabel(), "a1");
    EXPECT_FALSE(level->DOWN_CLIP.isSet());
    // Item 3's target went with the sub-view; the first state armed its own one as it came back.
    EXPECT_EQ(level->HIT_ID, 5);
    EXPECT_TRUE(level->HIT_PARENT_CLIP == sub(2));
    EXPECT_TRUE(level->GME_CLIP == spot(2));
    EXPECT_EQ(arrows(), kOnlyDown);

    // The item is taken only once the sub-view is open again.
    select(3);
    // This second tap works only because the first state armed clickmc again when Down brought it
    // back.
    tap(sub(2)->child("clickmc"));
    tap(sub(2)->child("hitMc"));
    frames(3);
    EXPECT_EQ(flag(kSubViewUse), 1);
    EXPECT_FALSE(level->isHeld(3));
    EXPECT_EQ(sub(2)->currentLabel(), "a4");

    // One press is enough this time, since the use state cleared DOWN_CLIP.
    tap(lc("DownBtn"));
    EXPECT_FALSE(level->GME_CLIP.isSet());
    EXPECT_EQ(arrows(), kOnlyRight);
    EXPECT_FALSE(armed(spot(2)));  // its list is complete now
}

TEST_F(Navigation, TheAutoCloseShowsNoArrowUntilTheSceneIsEnteredOnTheNextFrame) {
    newGame();
    open(1);
    const int entries = level->entries;
    // Called directly to test the closing step without the delay. Unlike the Down button, it
    // leaves the scene entry to the next frame, which is why the arrows are checked twice.
    level->DOWN_SET_FUN();
    EXPECT_EQ(spot(1)->currentFrame(), 1);
    EXPECT_EQ(lc("Clip1")->childIndex(spot(1)), 1);
    EXPECT_EQ(arrows(), (std::array<bool, 4>{false, false, false, false}));
    EXPECT_EQ(level->entries, entries);
    frames(1);
    EXPECT_EQ(level->entries, entries + 1);
    EXPECT_EQ(arrows(), kOnlyRight);
    EXPECT_TRUE(armed(spot(1)));
}

TEST_F(Navigation, TheEndStatesDelayClosesTheCloseUpOnceOnly) {
    newGame();
    useBothItemsAtSpotOne();
    // The wait covers the delay, and the extra frames let the scene entry that follows the close
    // take place.
    run(300);
    frames(3);
    EXPECT_FALSE(level->GME_CLIP.isSet());
    EXPECT_EQ(spot(1)->currentFrame(), 1);
    EXPECT_EQ(arrows(), kOnlyRight);
    EXPECT_FALSE(stage.inputLocked());
    // Re-opened, the finished close-up shows its end state and stays open.
    open(1);
    run(400);
    EXPECT_EQ(sub(1)->currentLabel(), "a5");
    EXPECT_TRUE(level->GME_CLIP == spot(1));
}

TEST_F(Navigation, DownDuringTheDelayClosesAtOnceAndTheDelayThenChangesNothing) {
    newGame();
    useBothItemsAtSpotOne();
    tap(lc("DownBtn"));
    EXPECT_FALSE(level->GME_CLIP.isSet());
    // Another close-up opened before the delay ends stays open after it.
    open(3);
    // Counted after spot 3 is open, so a late close by the first view's delay would show up as one
    // more entry.
    const int entries = level->entries;
    run(400);
    EXPECT_TRUE(level->GME_CLIP == spot(3));
    EXPECT_EQ(spot(3)->currentFrame(), 2);
    EXPECT_EQ(arrows(), kOnlyDown);
    EXPECT_EQ(level->entries, entries);
    EXPECT_FALSE(stage.inputLocked());
}

TEST_F(Navigation, ContinueReopensTheSavedCloseUpWithoutItsSubViewAndOnlyDown) {
    newGame();
    open(2);
    tap(sub(2)->child("clickmc"));
    ASSERT_TRUE(level->DOWN_CLIP.isSet());
    level->SAVE_FUN();

    // A fresh level on its start page, so what loadbtn restores can come only from the save.
    newLevel();
    tap(lc("loadbtn"));
    EXPECT_EQ(level->CFRAME, 1);
    EXPECT_TRUE(level->GME_CLIP == spot(2));
    EXPECT_EQ(spot(2)->currentFrame(), 2);
    EXPECT_EQ(lc("Clip1")->childIndex(spot(2)), lc("Clip1")->numChildren() - 1);
    EXPECT_EQ(arrows(), kOnlyDown);
    frames(3);
    EXPECT_EQ(sub(2)->currentLabel(), "a1");
    EXPECT_FALSE(level->DOWN_CLIP.isSet());
    EXPECT_FALSE(armed(spot(1)));
    EXPECT_FALSE(armed(spot(3)));

    tap(lc("DownBtn"));
    // Behind deco and m1, so 2. The new level has to know this position although the clip was
    // raised as soon as the scene was entered.
    EXPECT_EQ(lc("Clip1")->childIndex(spot(2)), 2);  // where it stood before the save
    EXPECT_EQ(arrows(), kOnlyRight);
    EXPECT_TRUE(armed(spot(1)));
    EXPECT_TRUE(armed(spot(3)));
}

// ---------------------------------------------------------------------------------------------
// Item use

TEST_F(Navigation, ATargetTakesOnlyItsOwnSelectedItem) {
    newGame();
    give(1);
    give(2);
    open(1);
    // Nothing selected, then the wrong item. Neither tap may use item 1, and the wrong item must
    // remain selected afterwards.
    for (int selection : {0, 2}) {
        select(selection);
        tap(sub(1)->child("hitMc"));
        frames(3);
        EXPECT_EQ(sub(1)->currentLabel(), "a1");
        EXPECT_TRUE(level->isHeld(1));
        EXPECT_EQ(level->slot(2)->currentFrame(), selection == 2 ? 2 : 1);
    }
    select(1);
    tap(sub(1)->child("hitMc"));
    EXPECT_EQ(flag(kFirstUse), 1);  // the next state runs within the tap
    EXPECT_TRUE(stage.inputLocked());
    EXPECT_FALSE(level->isHeld(1));
    // Using an item ends its being held but not the record that it was picked up, which the take()
    // entries of completion lists depend on.
    EXPECT_EQ(level->OBJECTTAKE_ARR[1], 1);
    frames(3);
    EXPECT_EQ(sub(1)->currentLabel(), "a3");
    EXPECT_EQ(level->HIT_ID, 2);
    EXPECT_TRUE(level->HIT_PARENT_CLIP == sub(1));
}

// The button stays one object from the first state to the second, so the handler of the first
// use is still on it, and the used item's parked slot still shows frame 2.
TEST_F(Navigation, ASecondStatesTargetNeedsItsOwnItemAndAUsedItemIsNeverTakenAgain) {
    newGame();
    give(1);
    give(2);
    open(1);
    select(1);
    tap(sub(1)->child("hitMc"));
    frames(3);
    ASSERT_EQ(sub(1)->currentLabel(), "a3");
    ASSERT_EQ(level->slot(1)->currentFrame(), 2);

    // Two handlers may answer this tap and both must refuse: the one for item 1 is no longer the
    // pending target, and item 2 is pending but not selected.
    tap(sub(1)->child("hitMc"));
    frames(3);
    EXPECT_EQ(sub(1)->currentLabel(), "a3");
    EXPECT_EQ(flag(kSecondUse), 0);
    EXPECT_TRUE(level->isHeld(2));

    // Even pending again, the used item is not taken twice: it is no longer held.
    level->HIT_ID = 1;
    level->HIT_PARENT_CLIP = sub(1);
    Event e;
    level->HitCheckFun(1, sub(1))(e);
    EXPECT_EQ(sub(1)->currentLabel(), "a3");
    EXPECT_EQ(flag(kSecondUse), 0);
}

TEST_F(Navigation, ATargetOfAViewThatIsGoneOrNotPendingTakesNothing) {
    newGame();
    give(1);
    give(3);
    open(1);
    const ClipRef first = sub(1);
    // A handler for item 3 on a view whose pending target is item 1. The item is held and
    // selected, so only the mismatch with HIT_ID can stop it.
    const platform::Handler wrongItem = level->HitCheckFun(3, first);
    select(3);
    Event e;
    wrongItem(e);
    EXPECT_TRUE(level->isHeld(3));
    EXPECT_EQ(first->currentLabel(), "a1");

    const platform::Handler closed = level->HitCheckFun(1, first);
    tap(lc("DownBtn"));
    select(1);
    level->HIT_ID = 1;
    level->HIT_PARENT_CLIP = first;  // a target parked while its view closed, given back
    // Item, selection and pending target all match here, so the refusal has to come from the view
    // having left the stage.
    closed(e);
    EXPECT_TRUE(level->isHeld(1));
    EXPECT_EQ(flag(kFirstUse), 0);

    // Opened again, the close-up's new target is pending: the old view's handler still takes
    // nothing, the new one does.
    open(1);
    ASSERT_FALSE(sub(1) == first);
    // Item 1 is pending again, but for the new view. The old handler still refers to the first
    // one, so comparing the item number alone would not be enough.
    closed(e);
    EXPECT_TRUE(level->isHeld(1));
    EXPECT_EQ(sub(1)->currentLabel(), "a1");
    tap(sub(1)->child("hitMc"));
    EXPECT_FALSE(level->isHeld(1));
    EXPECT_EQ(flag(kFirstUse), 1);
}

TEST_F(Navigation, ASharedUseHidesTheSlotAndKeepsTheItemSelectedInItsPlace) {
    newGame();
    tap(lc("RightBtn"));
    give(4);
    give(5);
    open(2);
    select(4);
    tap(sub(2)->child("hitMc"));
    EXPECT_EQ(flag(kSharedUse), 1);
    EXPECT_FALSE(level->slot(4)->visible());
    // Item 5 was given last and stands first. The order is the same after the use, so a shared
    // item is not taken out and put back.
    EXPECT_EQ(level->GAME_Arr, (std::vector<int>{5, 4}));
    EXPECT_EQ(level->slot(4)->currentFrame(), 2);
    frames(3);
    EXPECT_EQ(sub(2)->currentLabel(), "a3");
    EXPECT_TRUE(level->slot(4)->visible());
    EXPECT_TRUE(level->isSelected(4));
    EXPECT_FALSE(level->HIT_PARENT_CLIP.isSet());
}

// Holds a function and not the tables themselves, so the parameters can be created before the
// tests run without building a level's data.
struct DropCase {
    const char* name;
    const LevelData& (*data)();
    bool dropped;
};

class SceneEntryTarget : public Navigation, public ::testing::WithParamInterface<DropCase> {};

// The target sits on a clip present in both scenes, so it cannot vanish with the old scene.
// Whether it is dropped then depends on the level's rule alone, and the item number and the clip
// must go together.
TEST_P(SceneEntryTarget, ASceneEntryDropsThePendingTargetOnlyWhereTheLevelSaysSo) {
    newGame(GetParam().data());
    level->HIT_ID = 2;
    level->HIT_PARENT_CLIP = lc("PAN_MC");  // it stays on stage in every scene
    tap(lc("RightBtn"));
    EXPECT_EQ(level->HIT_ID == 0, GetParam().dropped);
    EXPECT_EQ(!level->HIT_PARENT_CLIP.isSet(), GetParam().dropped);
}

INSTANTIATE_TEST_SUITE_P(Levels, SceneEntryTarget,
                         ::testing::Values(DropCase{"LevelOne", &levelOneData, true},
                                           DropCase{"LevelThree", &levelThreeData, false}),
                         [](const ::testing::TestParamInfo<DropCase>& c) {
                             // The name becomes part of the test's name, so it must be unique in
                             // the list and use only letters, digits and underscores.
                             return std::string(c.param.name);
                         });

}  // namespace
