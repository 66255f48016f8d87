// The inventory panel: scrolling, selection, the pick-up and its flight, the inspection window,
// and the held list's lay-out, removal and rebuild. Played on a small level of its own
// (fixtures/inv_level.json): two scenes with items 1 to 3 and 4 lying in them, ten slots, and
// three windows: window 1 shows item 6 and offers item 5, which makes item 6 leave; window 2
// shows item 7, offers item 8 and never gives its item up; window 3 shows item 9 and waits for
// items 4 and 10 both. The scroll limits are also checked on every level's own art.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "packages/framework/LevelBase.h"
#include "platform/runtime/art_loader.h"
#include "platform/runtime/diagnostics.h"
#include "platform/runtime/scheduler.h"
#include "tests/game/game_fixture.h"

namespace {

using platform::ClipRef;
using platform::Point;
using roomescape::LevelBase;
using roomescape::LevelData;

// ---------------------------------------------------------------------------------------------
// The fixture level

// The game's shared chrome and buttons, with the level of its own.
const platform::Library& fixtureArt() {
    const std::filesystem::path assets(ROOMESCAPE_ASSETS_DIR);
    static const platform::ArtLoad art = platform::loadArtFiles(
        {assets / "chrome.json", assets / "shell.json",
         std::filesystem::path(__FILE__).parent_path() / "fixtures" / "inv_level.json"});
    EXPECT_TRUE(art.library) << (art.error ? art.error->text() : "");
    return *art.library;
}

LevelData fixtureData() {
    using roomescape::hit;
    LevelData d;
    d.level = 1;
    d.spots = {1, 1};
    d.items = 10;
    d.hits = 3;
    d.scrollStep = 340;
    d.complete = {{}, {0, 0}, {0, 0}};
    d.completion = {{}, {{}, {hit(1)}}, {{}, {hit(2)}}};
    d.buttons = {{}, {0, 0, 0, 0}, {0, 0, 0, 0}};
    d.navigation = {{}, {"", "", "", ""}, {"", "", "", ""}};
    d.windowItems = {0, 6, 7, 9};
    d.windowRules = {{}, {{0}, {5}}, {{1}, {0}}, {{0, 0}, {4, 10}}};
    d.completeKeys = {1, 2};
    d.zoomCompleteKeys = {1, 2};
    return d;
}

// The scene and window scripts as the level content writes them: each scene offers the items
// lying in it; each window holds its frame and lets its content's first state offer its item,
// window 1 also arming a use target of its own.
class InvLevel final : public LevelBase {
  public:
    InvLevel(roomescape::Shell& app, ClipRef clip, const LevelData& d)
        : LevelBase(app, std::move(clip), d) {}

    void FRAME_FUN(int scene) override {
        GAME_LEVEL->gotoAndStop("a" + std::to_string(scene));
        CFRAME = GAME_LEVEL->currentFrame() - 1;
        const ClipRef view = GAME_LEVEL->child(("Clip" + std::to_string(scene)).c_str());
        SINGLE_OBJECT_PROC_FUN(view, scene == 1 ? std::vector<int>{1, 2, 3} : std::vector<int>{4});
    }

    void IN_WIN_FUN(int k) override {
        const ClipRef win = GAME_LEVEL->child("InWind");
        win->gotoAndStop("a" + std::to_string(k));
        const ClipRef content = win->child("in_" + std::to_string(k));
        content->addFrameScript(
            content->frameOf("a1"),
            [this, k, content] {
                static constexpr std::array<int, 4> offered{0, 5, 8, 10};
                SINGLE_OBJECT_PROC_FUN(content, {offered[static_cast<std::size_t>(k)]});
                if (k == 1) {
                    HIT_ID = 3;
                    HIT_PARENT_CLIP = content->child("hitMc");
                }
            },
            lifetime());
    }
};

// One run of the app on the fixture art: a fresh stage and level object over a storage that
// outlives it, as a restart finds its saved slot.
struct Session {
    explicit Session(platform::Storage& storage)
        : data(fixtureData()), services{storage, sound, links, network, ads, app} {
        main = std::make_unique<roomescape::MainClass>(stage, services);
        level = std::make_unique<InvLevel>(*main, levelClip(), data);
        frames(1);  // the start page
    }

    ClipRef levelClip() const { return stage.root()->child("StartGameMc")->child("MainGameMc1"); }
    ClipRef lv(const char* name) const { return levelClip()->child(name); }
    ClipRef strip() const { return lv("PAN_MC")->child("CONT_MC"); }
    ClipRef slot(int id) const { return strip()->child("md" + std::to_string(id)); }
    ClipRef anchor(int i) const { return strip()->child("nn" + std::to_string(i)); }
    ClipRef item(const char* view, int id) const {
        return lv(view)->child("obj" + std::to_string(id) + "_0");
    }
    ClipRef window() const { return lv("InWind"); }
    ClipRef windowContent(int k) const { return window()->child("in_" + std::to_string(k)); }

    // Tweens move on frame ticks: one ends on the first tick at or after its end.
    static constexpr int kFrame = 34;
    void run(int ms) { stage.scheduler().advanceTo(clock.now() + ms * platform::Micros{1000}); }
    void frames(int n) { run(n * kFrame); }
    // Lets time run to the next frame tick, so that what starts now starts on the tick grid.
    std::int64_t toFrameTick() {
        std::int64_t k = 0;
        while (platform::Scheduler::frameTime(k) < clock.now()) ++k;
        stage.scheduler().advanceTo(platform::Scheduler::frameTime(k));
        return k;
    }
    static Point centre(const ClipRef& c) {
        const platform::Rect r = c->stageBounds();
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    // The pointer goes down and up on the clip: a press, then a tap.
    void tap(const ClipRef& c) {
        const Point p = centre(c);
        stage.pointerDown(p);
        stage.pointerUp(p);
    }
    void newGame() { tap(lv("play_btn")); }
    void continueGame() { tap(lv("loadbtn")); }
    void pickUp(const ClipRef& item) {
        tap(item);
        run(500 + kFrame);
    }
    void pickUpScene1(std::initializer_list<int> ids) {
        for (int id : ids) pickUp(item("Clip1", id));
    }
    std::vector<int> selected() const {
        std::vector<int> out;
        for (int id = 1; id <= 10; ++id) {
            if (slot(id)->currentFrame() == 2) out.push_back(id);
        }
        return out;
    }
    bool onAnchor(int id, int i) const {
        return slot(id)->x() == anchor(i)->x() && slot(id)->y() == anchor(i)->y();
    }
    bool parked(int id) const { return slot(id)->x() == 1500 && slot(id)->y() == 1000; }
    // Every slot's place, frame and visibility.
    std::vector<std::array<double, 4>> panel() const {
        std::vector<std::array<double, 4>> out;
        for (int id = 1; id <= 10; ++id) {
            const ClipRef s = slot(id);
            out.push_back({s->x(), s->y(), double(s->currentFrame()), double(s->visible())});
        }
        return out;
    }

    LevelData data;
    platform::VirtualClock clock;
    platform::Stage stage{fixtureArt(), clock};
    platform::RecordingSound sound;
    platform::RecordingLinks links;
    platform::ScriptedNetwork network;
    platform::NoAds ads;
    platform::AppHost app;
    platform::Services services;
    std::unique_ptr<roomescape::MainClass> main;
    std::unique_ptr<InvLevel> level;
};

class InventoryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::Diagnostics::reset();
        start();
        s->newGame();
    }
    void start() {
        s.reset();
        s = std::make_unique<Session>(storage);
    }
    InvLevel& l() { return *s->level; }

    platform::MemoryStorage storage;
    std::unique_ptr<Session> s;
};

// ---------------------------------------------------------------------------------------------
// Scrolling

TEST_F(InventoryTest, ATapDuringAScrollMoveIsLostAndTheMoveEndsOnAWholeStep) {
    const ClipRef up = s->lv("PAN_MC")->child("Up_Arr");
    s->tap(up);
    EXPECT_TRUE(s->stage.inputLocked());
    s->run(100);
    s->tap(up);
    s->run(200 + Session::kFrame);
    EXPECT_EQ(s->strip()->y(), -340);
    EXPECT_FALSE(s->stage.inputLocked());
    s->tap(s->lv("PAN_MC")->child("Down_Arr"));
    s->run(300 + Session::kFrame);
    EXPECT_EQ(s->strip()->y(), 0);
    // At the top, Down neither moves nor locks.
    s->tap(s->lv("PAN_MC")->child("Down_Arr"));
    EXPECT_FALSE(s->stage.inputLocked());
    s->run(300 + Session::kFrame);
    EXPECT_EQ(s->strip()->y(), 0);
    EXPECT_EQ(platform::Diagnostics::count(), 0);
}

// Every level's own panel: the limits are the same whatever the slot count, and the strip
// stands only on whole steps from the top.
struct ScrollCase {
    int level;
    double lowest;
    int taps;
};

class ScrollLimitsTest : public ::testing::TestWithParam<ScrollCase>, public gametest::Game {
  protected:
    void SetUp() override { platform::Diagnostics::reset(); }
};

TEST_P(ScrollLimitsTest, UpTapsFromTheTopReachTheLowestPlaceAndDownTapsComeBack) {
    main->LEVEL_NUM = GetParam().level;
    stage.root()->gotoAndStop("a5");
    frames(3);
    LevelBase* l = main->levelObject(GetParam().level);
    ASSERT_NE(l, nullptr);
    platform::Event e;
    l->PLAYBTN_FUN(e);
    const ClipRef panel = l->GAME_LEVEL->child("PAN_MC");
    const ClipRef strip = panel->child("CONT_MC");
    auto tapsUntilStill = [&](const char* button) {
        constexpr int kFrame = Session::kFrame;
        int moves = 0;
        for (int i = 0; i < 12; ++i) {
            const double before = strip->y();
            const Point p = Session::centre(panel->child(button));
            stage.pointerDown(p);
            stage.pointerUp(p);
            const bool locked = stage.inputLocked();
            run(300 + kFrame);
            if (strip->y() == before) {
                EXPECT_FALSE(locked) << "a tap that moves nothing locks nothing";
                break;
            }
            ++moves;
        }
        return moves;
    };
    EXPECT_EQ(tapsUntilStill("Up_Arr"), GetParam().taps);
    EXPECT_EQ(strip->y(), GetParam().lowest);
    EXPECT_EQ(tapsUntilStill("Down_Arr"), GetParam().taps);
    EXPECT_EQ(strip->y(), 0);
    EXPECT_EQ(platform::Diagnostics::count(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, ScrollLimitsTest,
                         ::testing::Values(ScrollCase{1, -2720, 8}, ScrollCase{2, -2720, 8},
                                           ScrollCase{3, -2720, 8}, ScrollCase{4, -2720, 8},
                                           ScrollCase{5, -2730, 7}, ScrollCase{6, -2720, 8}));

// ---------------------------------------------------------------------------------------------
// Selection

TEST_F(InventoryTest, APressSelectsOrDeselectsAndLeavesOneSlotSelectedAtMost) {
    s->pickUpScene1({1, 2});
    // A slot not held is set back too: every other slot, held or not, goes to frame 1.
    s->slot(10)->gotoAndStop(2);
    s->slot(10)->setVisible(false);
    s->sound.takeStarted();
    s->tap(s->slot(1));
    EXPECT_EQ(s->selected(), std::vector<int>{1});
    s->tap(s->slot(2));
    EXPECT_EQ(s->selected(), std::vector<int>{2});
    s->tap(s->slot(2));
    EXPECT_TRUE(s->selected().empty());
    s->tap(s->slot(2));
    EXPECT_EQ(s->selected(), std::vector<int>{2});
    EXPECT_TRUE(l().isSelected(2));
    EXPECT_FALSE(s->stage.inputLocked());
    EXPECT_TRUE(s->sound.started().empty());
    EXPECT_EQ(platform::Diagnostics::count(), 0);
}

TEST_F(InventoryTest, APressSetsTheIconsFrameAndLeavesItParked) {
    s->pickUpScene1({3});
    s->tap(s->slot(3));
    const ClipRef icon = s->lv("called");
    EXPECT_EQ(icon->currentFrame(), 3);
    EXPECT_EQ(icon->x(), 1000);
    EXPECT_EQ(icon->y(), 800);
    EXPECT_EQ(platform::Diagnostics::count(), 0);
}

// ---------------------------------------------------------------------------------------------
// Pick-up

TEST_F(InventoryTest, AnOfferHidesATakenItemAndArmsALyingOneOnceWithoutShowingIt) {
    const ClipRef taken = s->item("Clip1", 1);
    const ClipRef hidden = s->item("Clip1", 2);
    const ClipRef lying = s->item("Clip1", 3);
    l().OBJECTTAKE_ARR[1] = 1;
    hidden->setVisible(false);
    taken->off(platform::EventType::Tap, &l(), &LevelBase::S_CLIP_FUN);
    l().SINGLE_OBJECT_PROC_FUN(s->lv("Clip1"), {1, 2, 3});
    l().SINGLE_OBJECT_PROC_FUN(s->lv("Clip1"), {1, 2, 3});
    EXPECT_FALSE(taken->visible());
    EXPECT_FALSE(taken->hasListeners(platform::EventType::Tap));
    EXPECT_FALSE(hidden->visible());
    EXPECT_TRUE(hidden->handCursor());
    EXPECT_TRUE(lying->visible());
    EXPECT_EQ(lying->prop("num"), platform::Value(3));
    s->pickUp(lying);
    EXPECT_EQ(l().GAME_Arr, std::vector<int>{3});
    EXPECT_EQ(platform::Diagnostics::count(), 0);
}

TEST_F(InventoryTest, APickUpFliesTheIconWhileThePanelReturnsThenLandsOnTopWithNothingSelected) {
    s->pickUpScene1({1});
    s->tap(s->slot(1));
    s->strip()->setY(-680);
    const ClipRef item = s->item("Clip1", 2);
    const Point from = Session::centre(item);
    const std::int64_t tick = s->toFrameTick();
    s->tap(item);

    // Within the tap: taken, held, input locked, the icon at the tap point; no lay-out yet.
    const ClipRef icon = s->lv("called");
    EXPECT_FALSE(item->visible());
    EXPECT_EQ(l().OBJECTTAKE_ARR[2], 1);
    EXPECT_EQ(l().GAME_Arr, (std::vector<int>{2, 1}));
    EXPECT_TRUE(s->stage.inputLocked());
    EXPECT_EQ(icon->currentFrame(), 2);
    EXPECT_EQ(icon->x(), from.x);
    EXPECT_EQ(icon->y(), from.y);
    EXPECT_TRUE(s->onAnchor(1, 0));
    EXPECT_EQ(s->selected(), std::vector<int>{1});

    // Eight frames into the flight, with a sine ease-in, towards (45, 95).
    s->stage.scheduler().advanceTo(platform::Scheduler::frameTime(tick + 8));
    const double k = platform::ease(
        platform::Easing::SineIn,
        double(platform::Scheduler::frameTime(tick + 8) - platform::Scheduler::frameTime(tick)) /
            500'000);
    EXPECT_NEAR(icon->x(), from.x + k * (45 - from.x), 1e-6);
    EXPECT_NEAR(icon->y(), from.y + k * (95 - from.y), 1e-6);
    EXPECT_EQ(s->strip()->y(), 0);
    EXPECT_TRUE(s->stage.inputLocked());

    s->run(250 + Session::kFrame);
    EXPECT_EQ(icon->x(), 1000);
    EXPECT_EQ(icon->y(), 800);
    EXPECT_FALSE(s->stage.inputLocked());
    EXPECT_TRUE(s->onAnchor(2, 0));
    EXPECT_TRUE(s->onAnchor(1, 1));
    EXPECT_TRUE(s->selected().empty());
    EXPECT_EQ(platform::Diagnostics::count(), 0);
}

TEST_F(InventoryTest, ItemsStandNewestFirstAndATapDuringAFlightDoesNothing) {
    s->tap(s->item("Clip1", 1));
    s->run(200);
    const ClipRef second = s->item("Clip1", 2);
    s->tap(second);
    EXPECT_TRUE(second->visible());
    EXPECT_EQ(l().OBJECTTAKE_ARR[2], 0);
    s->run(300 + Session::kFrame);
    s->pickUpScene1({2, 3});
    EXPECT_EQ(l().GAME_Arr, (std::vector<int>{3, 2, 1}));
    for (int i : {0, 1, 2}) EXPECT_TRUE(s->onAnchor(3 - i, i));
    EXPECT_EQ(platform::Diagnostics::count(), 0);
}

// ---------------------------------------------------------------------------------------------
// The inspection window

TEST_F(InventoryTest, AnItemWithAWindowOpensItWhenNoneShowsWhateverWasSelected) {
    s->pickUpScene1({1});
    l().OBJECTTAKE_ARR[6] = 1;
    l().GAME_Arr.insert(l().GAME_Arr.begin(), 6);
    l().OBJ_ARRANGE_FUN();
    for (bool itselfSelected : {false, true}) {
        SCOPED_TRACE(itselfSelected);
        if (itselfSelected) {
            // Selected while its window showed, then the window closed.
            s->tap(s->slot(6));
            s->tap(s->slot(6));
            s->tap(s->lv("CloseBtn"));
            ASSERT_EQ(s->selected(), std::vector<int>{6});
        } else {
            s->tap(s->slot(1));
        }
        s->tap(s->slot(6));
        EXPECT_EQ(s->window()->currentLabel(), "a1");
        EXPECT_EQ(l().GME_IN_WIN_NUM, 1);
        EXPECT_TRUE(s->lv("CloseBtn")->visible());
        EXPECT_TRUE(s->selected().empty());
        EXPECT_FALSE(s->stage.inputLocked());
        s->tap(s->lv("CloseBtn"));
        EXPECT_EQ(s->window()->currentLabel(), "empty");
        EXPECT_FALSE(s->lv("CloseBtn")->visible());
    }
    EXPECT_EQ(platform::Diagnostics::count(), 0);
}

TEST_F(InventoryTest, WhileAWindowShowsAPressOnlySelects) {
    for (int id : {6, 7}) {
        l().OBJECTTAKE_ARR[static_cast<std::size_t>(id)] = 1;
        l().GAME_Arr.push_back(id);
    }
    l().OBJ_ARRANGE_FUN();
    s->tap(s->slot(6));
    s->tap(s->slot(6));  // the inspected item itself, so it can be used
    EXPECT_EQ(s->selected(), std::vector<int>{6});
    s->tap(s->slot(7));  // another item with a window of its own
    EXPECT_EQ(s->selected(), std::vector<int>{7});
    EXPECT_EQ(l().GME_IN_WIN_NUM, 0);
    s->tap(s->slot(7));
    EXPECT_TRUE(s->selected().empty());
    EXPECT_EQ(s->window()->currentLabel(), "a1");
    s->tap(s->lv("CloseBtn"));
    s->tap(s->slot(7));
    EXPECT_EQ(s->window()->currentLabel(), "a2");
    EXPECT_EQ(platform::Diagnostics::count(), 0);
}

TEST_F(InventoryTest, TheInspectedItemLeavesAtThePickUpBeforeTheNewOneLands) {
    s->pickUpScene1({1});
    l().OBJECTTAKE_ARR[6] = 1;
    l().GAME_Arr.insert(l().GAME_Arr.begin(), 6);
    l().OBJ_ARRANGE_FUN();
    s->tap(s->slot(6));
    s->frames(1);  // the window's first state offers item 5
    s->tap(s->windowContent(1)->child("obj5_0"));

    // At once: item 6 parked, the slot below it moved up; item 5 held but not shown yet.
    EXPECT_TRUE(s->parked(6));
    EXPECT_TRUE(s->onAnchor(1, 0));
    EXPECT_EQ(l().GAME_Arr, (std::vector<int>{5, 1}));
    EXPECT_EQ(l().OBJECTTAKE_ARR[6], 1);
    EXPECT_FALSE(s->onAnchor(5, 0));
    s->run(500 + Session::kFrame);
    EXPECT_TRUE(s->onAnchor(5, 0));
    EXPECT_TRUE(s->onAnchor(1, 1));
    EXPECT_EQ(s->window()->currentLabel(), "a1");
    s->tap(s->lv("CloseBtn"));
    EXPECT_EQ(s->window()->currentLabel(), "empty");
    EXPECT_EQ(platform::Diagnostics::count(), 0);
}

// Which pick-ups make a window's inspected item leave: all of its objects must count, and a
// window whose object is of kind 1 never gives its item up.
TEST_F(InventoryTest, AWindowGivesUpItsItemOnlyWhenEveryOneOfItsObjectsCounts) {
    struct Case {
        const char* what;
        int window;     // 0: none open
        int inspected;  // the window's item, held
        int pickedUp;   // the item tapped in the window (or in scene 1 when none is open)
        std::vector<int> alreadyTaken;
        bool leaves;
    };
    const std::vector<Case> cases = {
        {"kind 0, its item picked up", 1, 6, 5, {}, true},
        {"kind 1 never counts", 2, 7, 8, {}, false},
        {"one of two objects counts", 3, 9, 10, {}, false},
        {"both of two objects count", 3, 9, 10, {4}, true},
        {"no window open", 0, 6, 1, {5}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start();
        s->newGame();
        for (int id : c.alreadyTaken) l().OBJECTTAKE_ARR[static_cast<std::size_t>(id)] = 1;
        l().OBJECTTAKE_ARR[static_cast<std::size_t>(c.inspected)] = 1;
        l().GAME_Arr = {c.inspected};
        l().OBJ_ARRANGE_FUN();
        ClipRef item = s->item("Clip1", c.pickedUp);
        if (c.window > 0) {
            s->tap(s->slot(c.inspected));
            s->frames(1);
            item = s->windowContent(c.window)->child("obj" + std::to_string(c.pickedUp) + "_0");
        }
        s->pickUp(item);
        EXPECT_EQ(l().isHeld(c.inspected), !c.leaves);
        EXPECT_EQ(s->parked(c.inspected), c.leaves);
        EXPECT_TRUE(l().isHeld(c.pickedUp));
    }
    EXPECT_EQ(platform::Diagnostics::count(), 0);
}

TEST_F(InventoryTest, ACloseUpsPendingTargetIsParkedAroundAWindowAndGivenBack) {
    const ClipRef target = s->lv("Clip1")->child("target");
    for (int id : {6, 7}) {
        l().OBJECTTAKE_ARR[static_cast<std::size_t>(id)] = 1;
        l().GAME_Arr.push_back(id);
    }
    l().OBJ_ARRANGE_FUN();
    l().HIT_ID = 2;
    l().HIT_PARENT_CLIP = target;
    s->tap(s->slot(6));
    s->frames(1);  // window 1 arms a use target of its own
    const ClipRef windowTarget = s->windowContent(1)->child("hitMc");
    EXPECT_TRUE(l().HIT_PARENT_CLIP == windowTarget);
    EXPECT_TRUE(l().TEMP_HIT_PARENT_CLIP == target);
    s->tap(s->lv("CloseBtn"));
    EXPECT_TRUE(l().HIT_PARENT_CLIP == target);
    EXPECT_FALSE(l().TEMP_HIT_PARENT_CLIP.isSet());

    // With nothing pending, the window's own target is what stays.
    l().HIT_PARENT_CLIP = {};
    s->tap(s->slot(6));
    s->frames(1);
    const ClipRef secondTarget = s->windowContent(1)->child("hitMc");
    s->tap(s->lv("CloseBtn"));
    EXPECT_TRUE(l().HIT_PARENT_CLIP == secondTarget);
    EXPECT_EQ(platform::Diagnostics::count(), 0);
}

// ---------------------------------------------------------------------------------------------
// The held list: removal, lay-out, rebuild

TEST_F(InventoryTest, RemovingAnItemNotHeldChangesNothingNotEvenTheSelection) {
    s->pickUpScene1({1, 2});
    s->tap(s->slot(2));
    const auto before = s->panel();
    l().OBJECT_SPLICE_FUN(3);
    l().OBJECT_SPLICE_FUN(0);
    EXPECT_EQ(s->panel(), before);
    EXPECT_EQ(l().GAME_Arr, (std::vector<int>{2, 1}));
    l().OBJECT_SPLICE_FUN(2);
    const auto once = s->panel();
    l().OBJECT_SPLICE_FUN(2);
    EXPECT_EQ(s->panel(), once);
    EXPECT_EQ(platform::Diagnostics::count(), 0);
}

TEST_F(InventoryTest, RemovalCutsTheItemOutParksItsSlotAndLaysTheRestOut) {
    s->pickUpScene1({3, 1, 2});  // the panel shows 2, 1, 3
    s->tap(s->slot(1));          // the item used: selected when it is removed
    l().OBJECT_SPLICE_FUN(1);
    EXPECT_EQ(l().GAME_Arr, (std::vector<int>{2, 3}));
    EXPECT_TRUE(s->parked(1));
    EXPECT_EQ(s->slot(1)->currentFrame(), 2) << "a parked slot keeps its frame";
    EXPECT_TRUE(s->onAnchor(2, 0));
    EXPECT_TRUE(s->onAnchor(3, 1));
    EXPECT_EQ(l().OBJECTTAKE_ARR[1], 1);

    s->tap(s->slot(2));  // another selected while one is removed
    EXPECT_EQ(s->selected(), std::vector<int>{2});
    l().OBJECT_SPLICE_FUN(3);
    EXPECT_TRUE(s->selected().empty());
    EXPECT_TRUE(s->onAnchor(2, 0));
    l().OBJECT_SPLICE_FUN(2);
    EXPECT_TRUE(l().GAME_Arr.empty());
    EXPECT_TRUE(s->parked(2));
    EXPECT_EQ(platform::Diagnostics::count(), 0);
}

// A shared-use item's slot is hidden while it waits for its second use: it keeps its place.
TEST_F(InventoryTest, AHiddenHeldSlotKeepsItsPlaceThroughEveryLayOut) {
    s->pickUpScene1({1, 2});
    s->slot(2)->setVisible(false);
    s->pickUpScene1({3});
    EXPECT_TRUE(s->onAnchor(3, 0));
    EXPECT_TRUE(s->onAnchor(2, 1));
    EXPECT_FALSE(s->slot(2)->visible());
    EXPECT_TRUE(s->onAnchor(1, 2));
    EXPECT_EQ(platform::Diagnostics::count(), 0);
}

TEST_F(InventoryTest, TheRebuildPutsEveryTakenItemInDecreasingIdOrder) {
    for (int id : {2, 7, 5}) l().OBJECTTAKE_ARR[static_cast<std::size_t>(id)] = 1;
    l().OBJECT_PROC_FUN();
    EXPECT_EQ(l().GAME_Arr, (std::vector<int>{7, 5, 2}));
    EXPECT_TRUE(s->onAnchor(7, 0));
    EXPECT_TRUE(s->onAnchor(2, 2));
    EXPECT_EQ(platform::Diagnostics::count(), 0);
}

TEST_F(InventoryTest, ANewGameStartsWithAnEmptyPanelAndEverySlotAtRest) {
    const auto rest = s->panel();
    s->pickUpScene1({1, 2});
    l().SAVE_FUN();
    s->levelClip()->gotoAndStop("StartPage");
    s->frames(1);
    s->newGame();
    EXPECT_TRUE(l().GAME_Arr.empty());
    EXPECT_EQ(s->panel(), rest);
    EXPECT_TRUE(s->item("Clip1", 1)->visible());
    EXPECT_EQ(platform::Diagnostics::count(), 0);
}

// The app was sent away during a flight: the save holds the flying item as taken and held.
TEST_F(InventoryTest, ContinueShowsTheSavedOrderWithNothingSelectedAndTheWindowClosed) {
    s->pickUpScene1({1});
    l().OBJECTTAKE_ARR[7] = 1;
    l().GAME_Arr.insert(l().GAME_Arr.begin(), 7);
    l().OBJ_ARRANGE_FUN();
    s->tap(s->slot(7));  // window 2 open
    s->frames(1);
    s->tap(s->slot(1));  // item 1 selected
    s->tap(s->windowContent(2)->child("obj8_0"));
    l().SAVE_FUN();

    start();
    s->continueGame();
    EXPECT_EQ(l().GAME_Arr, (std::vector<int>{8, 7, 1}));
    EXPECT_TRUE(s->onAnchor(8, 0));
    EXPECT_TRUE(s->onAnchor(7, 1));
    EXPECT_TRUE(s->onAnchor(1, 2));
    EXPECT_TRUE(s->selected().empty());
    EXPECT_EQ(s->window()->currentLabel(), "empty");
    EXPECT_FALSE(s->item("Clip1", 1)->visible());
    EXPECT_EQ(platform::Diagnostics::count(), 0);
}

}  // namespace
