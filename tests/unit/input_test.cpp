// Pointer input: who is hit, who hears a press, a release and a tap, handler identity, the input
// lock, and listeners changing while an event is delivered.

#include <functional>
#include <string>
#include <vector>

#include "fixture.h"

namespace {

using namespace fixture;

// Plays pointer presses and releases on a small clip tree and compares what the listeners wrote
// down with an expected list. Input builds the tree, and its listen() appends calls to the shared
// `heard`; WhoIsHit runs two tests over a table of changes to that tree, and HitTest builds a
// stage of its own to try shapes by their geometry. Definitions are filled in before a clip is
// looked up, and the loops that read `heard` clear it before each case.
Shape caption(double x, double y, double w, double h) {
    Shape s = rect(x, y, w, h);
    s.kind = Shape::Kind::Caption;
    s.text = "Play";
    return s;
}

class Input : public RuntimeTest {
  public:
    // Scene 1: "panel" at (100, 100), 200 x 200, holding "btn" (50 x 50) at (20, 20); "cover"
    // (100 x 100) over the button, placed hidden. Scene 2 has none of them.
    void SetUp() override {
        // GoogleTest calls only the most derived SetUp, so the base one has to be called from
        // here, before its library is used.
        RuntimeTest::SetUp();
        ClipDef& button = symbol("Button");
        button.shapes = {rect(0, 0, 50, 50)};
        ClipDef& panel = symbol("Panel");
        panel.shapes = {rect(0, 0, 200, 200)};
        // `button` is used here after another symbol() call, and `panel` is used below after a
        // third, so symbol() must keep the references it has handed out valid.
        panel.children = {place("btn", button, {1, 1}, 20, 20)};
        ClipDef& cover = symbol("Cover");
        cover.shapes = {rect(0, 0, 100, 100)};
        Placement hidden = place("cover", cover, {1, 1}, 100, 100);
        hidden.visible = false;
        // The order is the stacking order: the cover comes after the panel, so once visible it is
        // hit before the button. Both span frame 1 only, which is what makes going to frame 2 take
        // them off the stage.
        rootSymbol(2).children = {place("panel", panel, {1, 1}, 100, 100), hidden};
    }
    // The button covers 120..170 on the stage in both directions (panel 100 + button 20), so this
    // point is on the button, the panel and the cover at once. (250, 250) is inside the panel's
    // 100..300 but past the button and the cover, and (800, 600) is outside them all.
    static constexpr Point kOnButton{130, 130};
    static constexpr Point kOnPanel{250, 250};
    static constexpr Point kOffEverything{800, 600};

    // Notes "<event> <carrying clip> <target>" for presses, releases and taps on a clip.
    void listen(const ClipRef& c) {
        // Each call adds new closures, so listening twice on one clip would note each event twice.
        // Where several clips are listened to, `heard` also shows the order in which the event
        // reached them.
        for (EventType type : {EventType::Press, EventType::Release, EventType::Tap}) {
            c->on(type, [this, type](Event& e) {
                // Indexed by the enum's value, so Press, Release and Tap have to be 0, 1 and 2 in
                // that order.
                static const char* kNames[] = {"press", "release", "tap"};
                // The root's name is empty, so a note taken on the root has two spaces in a row:
                // "press  btn".
                heard.push_back(std::string(kNames[static_cast<int>(type)]) + " " +
                                e.currentTarget->name() + " " + e.target->name());
            });
        }
    }
    std::vector<std::string> heard;
};

// A handler given as object and method is known by that pair. The stage is handed a pointer to the
// object, so a Counter has to outlive the taps its handler may hear.
struct Counter {
    int taps = 0;
    void onTap(Event&) { ++taps; }
};

// After the first tap the named handler has run once and the two closures once each: 1 and 2.
// Removing the named handler and one closure leaves a single closure for the second tap: 1 and 3.
TEST_F(Input, ANamedHandlerAddedTwiceRunsOnceAClosureAddedTwiceRunsTwice) {
    const ClipRef btn = at("panel/btn");
    Counter named;
    btn->on(EventType::Tap, &named, &Counter::onTap);
    btn->on(EventType::Tap, &named, &Counter::onTap);
    EXPECT_TRUE(btn->has(EventType::Tap, &named, &Counter::onTap));
    int closures = 0;
    // Two closures can't be compared, so the returned key is what takes this one off again later.
    const HandlerKey first = btn->on(EventType::Tap, [&](Event&) { ++closures; });
    btn->on(EventType::Tap, [&](Event&) { ++closures; });
    tap(kOnButton);
    EXPECT_EQ(named.taps, 1);
    EXPECT_EQ(closures, 2);

    btn->off(EventType::Tap, &named, &Counter::onTap);
    btn->off(EventType::Tap, &named, &Counter::onTap);  // removing one absent changes nothing
    btn->off(EventType::Tap, first);
    tap(kOnButton);
    EXPECT_EQ(named.taps, 1);
    EXPECT_EQ(closures, 3);
    EXPECT_FALSE(btn->has(EventType::Tap, &named, &Counter::onTap));
    EXPECT_EQ(Diagnostics::count(), 0u);
}

struct HitCase {
    // Becomes part of the test's name, so it has to be unique in the table and made of letters,
    // digits or underscores.
    const char* name;
    // Runs after the fixture is set up and before the pointer is used; it gets the running test as
    // an Input, whose public members it may call.
    std::function<void(Input&)> arrange;
    const char* target;  // the deepest clip that gets the tap at the button's place; "" for none
};

class WhoIsHit : public Input, public ::testing::WithParamInterface<HitCase> {};

TEST_P(WhoIsHit, AtTheButton) {
    // Listening on the root alone is enough to learn the target: the event bubbles up from the
    // deepest clip hit, which needs no handler of its own. When nothing is hit, the root hears
    // nothing either.
    listen(root());
    GetParam().arrange(*this);
    tap(kOnButton);
    const std::string target = GetParam().target;
    if (target.empty()) {
        EXPECT_TRUE(heard.empty());
    } else {
        EXPECT_EQ(heard, (std::vector<std::string>{"press  " + target, "release  " + target,
                                                   "tap  " + target}));
    }
    EXPECT_EQ(Diagnostics::count(), 0u);
}

// The same after a hit test at that place: what was hit before the change is not taken again.
TEST_P(WhoIsHit, AtTheButtonAfterAnEarlierHitThere) {
    listen(root());
    // Fills whatever the stage may keep from a hit test before the tree changes. It is an ASSERT
    // because the second answer proves nothing unless the first one was the button.
    ASSERT_EQ(stage().hitTest(kOnButton), at("panel/btn"));
    GetParam().arrange(*this);
    const std::string target = GetParam().target;
    const ClipRef hit = stage().hitTest(kOnButton);
    if (target.empty()) {
        EXPECT_FALSE(hit.isSet());
    } else {
        // The table names a clip by its last name only. The button is the one target that lies
        // below another clip, so it needs its full path here.
        EXPECT_EQ(hit, at(target == "btn" ? "panel/btn" : target));
    }
}

// The moves are chosen against the point (130, 130). The panel at x 600 covers 600..800, so
// nothing is left there; the button at y 120 inside the panel covers stage 220..270, so the panel
// is hit instead; the root at x -900 carries the panel to -800..-600. A disabled or hidden panel
// takes its button with it, while a disabled or hidden button leaves the panel to be hit.
INSTANTIATE_TEST_SUITE_P(
    Input, WhoIsHit,
    ::testing::Values(
        HitCase{"plain", [](Input&) {}, "btn"},
        HitCase{"coveredByAClipWithNoHandler", [](Input& fx) { fx.at("cover")->setVisible(true); },
                "cover"},
        HitCase{"coverTapsOff",
                [](Input& fx) {
                    // Visible and on top, yet with its taps off the cover is passed over, and the
                    // search goes on to the button beneath it.
                    fx.at("cover")->setVisible(true);
                    fx.at("cover")->setTapsEnabled(false);
                },
                "btn"},
        HitCase{"buttonHidden", [](Input& fx) { fx.at("panel/btn")->setVisible(false); }, "panel"},
        HitCase{"buttonTapsOff", [](Input& fx) { fx.at("panel/btn")->setTapsEnabled(false); },
                "panel"},
        HitCase{"panelHidden", [](Input& fx) { fx.at("panel")->setVisible(false); }, ""},
        HitCase{"panelTapsOff", [](Input& fx) { fx.at("panel")->setTapsEnabled(false); }, ""},
        HitCase{"inputLocked", [](Input& fx) { fx.stage().setInputLocked(true); }, ""},
        HitCase{"panelMovedAway", [](Input& fx) { fx.at("panel")->setX(600); }, ""},
        HitCase{"buttonMovedAway", [](Input& fx) { fx.at("panel/btn")->setY(120); }, "panel"},
        HitCase{"rootMovedAway", [](Input& fx) { fx.root()->setPosition(-900, 0); }, ""},
        HitCase{"otherScene", [](Input& fx) { fx.root()->gotoAndStop(2); }, ""}),
    [](const auto& param) { return std::string(param.param.name); });

// The first tap finds the button hidden and goes to the panel, the second finds it shown, so the
// handler added before the hiding counts exactly one.
TEST_F(Input, AHiddenClipKeepsItsHandlers) {
    const ClipRef btn = at("panel/btn");
    int taps = 0;
    btn->on(EventType::Tap, [&](Event&) { ++taps; });
    btn->setVisible(false);
    tap(kOnButton);
    btn->setVisible(true);
    tap(kOnButton);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(Diagnostics::count(), 0u);
}

// The target stays the button all the way up while the current target changes: button, panel,
// root. With pointerDown alone, neither a release nor a tap is noted.
TEST_F(Input, EventsBubbleWithTheCarryingClipAsCurrentTarget) {
    listen(at("panel/btn"));
    listen(at("panel"));
    listen(root());
    stage().pointerDown(kOnButton);
    EXPECT_EQ(heard, (std::vector<std::string>{"press btn btn", "press panel btn", "press  btn"}));
    EXPECT_EQ(Diagnostics::count(), 0u);
}

TEST_F(Input, ATapNeedsPressAndReleaseOnTheSameDeepestClip) {
    struct Case {
        const char* name;
        // The release goes to the clip under the release point, whatever was pressed; the tap
        // follows only if that clip is also the one pressed. Pressing at (130, 130) and releasing
        // at (250, 250) therefore gives the panel a release and nobody a tap.
        Point press, release;
        std::vector<std::string> heard;  // by the button's and the panel's listeners
    };
    const Case cases[] = {
        {"same clip",
         kOnButton,
         kOnButton,
         {"press btn btn", "press panel btn", "release btn btn", "release panel btn", "tap btn btn",
          "tap panel btn"}},
        {"pressed on the button, released on the panel",
         kOnButton,
         kOnPanel,
         {"press btn btn", "press panel btn", "release panel panel"}},
        {"pressed on the panel, released on the button",
         kOnPanel,
         kOnButton,
         {"press panel panel", "release btn btn", "release panel btn"}},
        {"released outside: a release is seen only over the clip",
         kOnButton,
         kOffEverything,
         {"press btn btn", "press panel btn"}},
    };
    listen(at("panel/btn"));
    listen(at("panel"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        // Every case lifts the pointer again, so no press is carried over into the next one.
        stage().pointerDown(c.press);
        EXPECT_TRUE(stage().pointerIsDown());
        stage().pointerUp(c.release);
        EXPECT_EQ(heard, c.heard);
    }
    EXPECT_EQ(Diagnostics::count(), 0u);
}

TEST_F(Input, ThePressedClipHiddenByItsPressGetsNoTap) {
    const ClipRef btn = at("panel/btn");
    // Added before the noting listeners, so the button is already hidden when they run. They still
    // hear the press, since hiding a clip doesn't cut the path of an event under way. The release
    // at the same point then finds the panel, which isn't what was pressed, so no tap follows.
    btn->on(EventType::Press, [btn](Event&) { btn->setVisible(false); });
    listen(btn);
    listen(at("panel"));
    tap(kOnButton);
    EXPECT_EQ(heard, (std::vector<std::string>{"press btn btn", "press panel btn",
                                               "release panel panel"}));
    EXPECT_EQ(Diagnostics::count(), 0u);
}

// The pressed button is what the renderer draws pressed: the nearest hand-cursor clip at or above
// the press, for as long as the pointer stays down and the clip stays on stage.
TEST_F(Input, ThePressedButtonIsTheHandCursorClipAboveThePressUntilTheRelease) {
    struct Case {
        const char* name;
        // The search goes upwards from the clip hit. With the flag on the panel, a press on the
        // button finds the panel; with the flag on the button, a press on the bare panel finds
        // nothing, as children aren't searched.
        const char* handCursorOn;  // "" for none
        Point at;
        bool locked;
        const char* pressed;  // "" for none
    };
    const Case cases[] = {
        {"the clip itself", "panel/btn", kOnButton, false, "panel/btn"},
        {"a clip it holds", "panel", kOnButton, false, "panel"},
        {"no hand cursor above", "panel/btn", kOnPanel, false, ""},
        {"nothing hit", "panel", kOffEverything, false, ""},
        {"input locked", "panel/btn", kOnButton, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one tree, so both flags are cleared first; otherwise a clip marked by an
        // earlier case could be found in a later one.
        at("panel")->setHandCursor(false);
        at("panel/btn")->setHandCursor(false);
        if (*c.handCursorOn) at(c.handCursorOn)->setHandCursor(true);
        stage().setInputLocked(c.locked);
        stage().pointerDown(c.at);
        EXPECT_EQ(stage().pressedButton(), *c.pressed ? at(c.pressed) : ClipRef());
        stage().pointerUp(c.at);
        EXPECT_FALSE(stage().pressedButton().isSet());
    }
    stage().setInputLocked(false);
    // Taken off the stage while pressed: nothing is left pressed.
    at("panel/btn")->setHandCursor(true);
    // Frame 2 of the root holds neither panel nor button, so the pressed clip leaves the stage
    // while the pointer is still down, and it must be forgotten without waiting for the release.
    stage().pointerDown(kOnButton);
    root()->gotoAndStop(2);
    EXPECT_FALSE(stage().pressedButton().isSet());
    stage().pointerUp(kOnButton);
    EXPECT_EQ(Diagnostics::count(), 0u);
}

// The lock is the root's tap switch: presses, releases and taps all stop; it is a switch, not a
// count; hardware-free things (timers, frame scripts) go on.
TEST_F(Input, TheInputLockBlocksPressReleaseAndTapAndIsNotCounted) {
    struct Case {
        const char* name;
        // The lock is looked at separately for the press and for the release. Unlocked in between,
        // the button hears its release, but there is no tap, because the locked press never marked
        // a clip as pressed.
        bool lockedAtPress, lockedAtRelease;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"unlocked", false, false, {"press btn btn", "release btn btn", "tap btn btn"}},
        {"locked", true, true, {}},
        {"locked by the press", false, true, {"press btn btn"}},
        {"unlocked before the release", true, false, {"release btn btn"}},
    };
    listen(at("panel/btn"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        stage().setInputLocked(c.lockedAtPress);
        stage().pointerDown(kOnButton);
        stage().setInputLocked(c.lockedAtRelease);
        stage().pointerUp(kOnButton);
        EXPECT_EQ(heard, c.heard);
    }
    // Locked twice and, further down, unlocked once: a counting lock would still be closed after
    // that.
    stage().setInputLocked(true);
    stage().setInputLocked(true);
    EXPECT_TRUE(stage().inputLocked());
    EXPECT_FALSE(stage().hitTest(kOnButton).isSet());
    // With true as its second argument the hit test looks past the lock and finds the button all
    // the same.
    EXPECT_EQ(stage().hitTest(kOnButton, true), at("panel/btn"));
    int late = 0;
    scheduler().after(100, [&] { ++late; });
    wait(200);
    EXPECT_EQ(late, 1) << "the lock stops the pointer only";
    stage().setInputLocked(false);
    EXPECT_FALSE(stage().inputLocked()) << "one unlock frees it";
    heard.clear();
    tap(kOnButton);
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_EQ(Diagnostics::count(), 0u);
}

// This listener sits on the stage, not on a clip, so it gets the point even when nothing is hit.
// It can end in two ways, both tried here: by its key, or with the scope whose lifetime it was
// given.
TEST_F(Input, AnyReleaseIsSeenWhereverItLandsAndWhileLocked) {
    std::vector<Point> releases;
    Scope scope;
    const HandlerKey key =
        stage().onAnyRelease([&](Point p) { releases.push_back(p); }, scope.lifetime());
    stage().pointerDown(kOnButton);
    stage().pointerUp(kOffEverything);
    stage().setInputLocked(true);
    tap(kOnButton);
    EXPECT_EQ(releases, (std::vector<Point>{kOffEverything, kOnButton}));
    stage().offAnyRelease(key);
    tap(kOnPanel);
    EXPECT_EQ(releases.size(), 2u);

    stage().onAnyRelease([&](Point p) { releases.push_back(p); }, scope.lifetime());
    // The second registration is never taken off by key; ending its scope is enough, so the count
    // stays at 2 after the last tap.
    scope.end();
    tap(kOnPanel);
    EXPECT_EQ(releases.size(), 2u);
    EXPECT_EQ(Diagnostics::count(), 0u);
}

// The path and its listeners are fixed when an event is dispatched.
TEST_F(Input, ListenersChangedByAHandlerTakeEffectFromTheNextEvent) {
    const ClipRef btn = at("panel/btn");
    const ClipRef panel = at("panel");
    std::vector<std::string> calls;
    bool added = false;
    btn->on(EventType::Tap, [&](Event&) {
        calls.push_back("btn");
        // Without this return each further tap would add another pair of closures. On the first
        // tap the panel and the root still lie ahead on the path, yet their new listeners wait for
        // the second.
        if (added) return;
        added = true;
        panel->on(EventType::Tap, [&](Event&) { calls.push_back("panel"); });
        root()->on(EventType::Tap, [&](Event&) { calls.push_back("root"); });
    });
    tap(kOnButton);
    EXPECT_EQ(calls, (std::vector<std::string>{"btn"}));
    calls.clear();
    tap(kOnButton);
    EXPECT_EQ(calls, (std::vector<std::string>{"btn", "panel", "root"}));
    EXPECT_EQ(Diagnostics::count(), 0u);
}

TEST_F(Input, AListenerRemovedOrTakenAwayByAnEarlierHandlerIsSkipped) {
    const ClipRef btn = at("panel/btn");
    const ClipRef panel = at("panel");
    std::vector<std::string> calls;
    // Holds what the button's handler does next, so one handler serves both halves of the test. It
    // has to be set before the first tap, since calling an empty std::function throws.
    std::function<void()> then;
    btn->on(EventType::Tap, [&](Event&) {
        calls.push_back("btn");
        then();
    });
    const HandlerKey key = panel->on(EventType::Tap, [&](Event&) { calls.push_back("panel"); });
    root()->on(EventType::Tap, [&](Event&) { calls.push_back("root"); });

    // Unlike an addition, a removal counts at once: the panel's turn comes after the button's, and
    // by then its listener is gone.
    then = [&] { panel->off(EventType::Tap, key); };
    tap(kOnButton);
    EXPECT_EQ(calls, (std::vector<std::string>{"btn", "root"}));

    calls.clear();
    // The first half removed the panel's listener, so it is added again; otherwise its silence
    // below would say nothing about the change of frame. The root stays on stage and is still
    // called.
    panel->on(EventType::Tap, [&](Event&) { calls.push_back("panel"); });
    then = [&] { root()->gotoAndStop(2); };  // the button's view leaves the stage
    tap(kOnButton);
    EXPECT_EQ(calls, (std::vector<std::string>{"btn", "root"}));
    EXPECT_EQ(Diagnostics::count(), 0u);
}

TEST_F(Input, AHandlerOwnedByAnEndedScopeStops) {
    // Deriving from ScopeOwner ties the handler to the object's scope, so no off() is needed: the
    // first tap counts, the scope ends, the second doesn't, and the button no longer reports a
    // listener.
    struct Level : ScopeOwner {
        int taps = 0;
        void onTap(Event&) { ++taps; }
    } level;
    at("panel/btn")->on(EventType::Tap, &level, &Level::onTap);
    tap(kOnButton);
    level.scope().end();
    tap(kOnButton);
    EXPECT_EQ(level.taps, 1);
    EXPECT_FALSE(at("panel/btn")->hasListeners(EventType::Tap));
    EXPECT_EQ(Diagnostics::count(), 0u);
}

// What takes a tap: any shape by its geometry, drawn or not; not a caption, not the hole of a
// frame, not a hidden subtree. What does not take it lets it through to the backdrop.
TEST(HitTest, ShapesTakeTapsByTheirGeometry) {
    // There is no fixture here to clear the shared diagnostics count, so an earlier test's entries
    // would otherwise fail the check at the end.
    Diagnostics::reset();
    Library lib;
    auto add = [&](std::string name, Shape s) -> const ClipDef& {
        ClipDef d;
        d.name = std::move(name);
        d.shapes = {std::move(s)};
        return lib.add(std::move(d));
    };
    Shape clear = rect(0, 0, 100, 100);
    clear.fill = Color{0, 0, 0, 0};
    Shape unfilled = rect(0, 0, 100, 100);
    unfilled.fill.reset();
    // A frame at x 300 with walls 10 thick: (305, 50) is in its left wall and hit, (350, 50) is in
    // the hole and falls through to the backdrop.
    Shape wall = rect(0, 0, 100, 100);
    wall.kind = Shape::Kind::Frame;
    wall.thickness = 10;
    // (402, 2) lies in the ellipse's box but not in the ellipse: it is 48 of 50 from the centre in
    // both directions, and 0.96² + 0.96² is about 1.84, more than 1.
    Shape round = rect(0, 0, 100, 100);
    round.kind = Shape::Kind::Ellipse;
    ClipDef backdrop;
    backdrop.name = "Backdrop";
    backdrop.shapes = {rect(0, 0, 960, 640)};
    ClipDef holder;
    holder.name = "Holder";
    holder.children = {place("inner", add("Inner", rect(0, 0, 100, 100)))};
    const ClipDef& holderDef = lib.add(holder);
    ClipDef rootDef;
    rootDef.name = "Root";
    // The backdrop comes first, so it lies under the rest and catches what they let through. It
    // covers the whole stage, so every point in the table hits something and the result can be
    // used unchecked.
    rootDef.children = {place("backdrop", lib.add(backdrop)),
                        place("clear", add("Clear", clear), {1, 1}, 0, 0),
                        place("unfilled", add("Unfilled", unfilled), {1, 1}, 100, 0),
                        place("caption", add("Caption", caption(0, 0, 100, 100)), {1, 1}, 200, 0),
                        place("wall", add("Wall", wall), {1, 1}, 300, 0),
                        place("round", add("Round", round), {1, 1}, 400, 0),
                        place("holder", holderDef, {1, 1}, 500, 0)};
    lib.setRoot(&lib.add(rootDef));
    VirtualClock clock;
    // Declared after the library and the clock it is given, so it is destroyed before them.
    Stage stage(lib, clock);
    stage.root()->child("holder")->setVisible(false);

    const struct {
        Point p;
        const char* hit;
    } cases[] = {
        {{50, 50}, "clear"},    {{150, 50}, "unfilled"}, {{250, 50}, "backdrop"},
        {{305, 50}, "wall"},    {{350, 50}, "backdrop"}, {{450, 50}, "round"},
        {{402, 2}, "backdrop"}, {{550, 50}, "backdrop"}, {{900, 600}, "backdrop"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p.x << "," << c.p.y);
        ClipRef hit = stage.hitTest(c.p);
        EXPECT_EQ(hit->name(), c.hit);
    }
    EXPECT_EQ(Diagnostics::count(), 0u);
}

TEST_F(Input, ThePointerInAClipsCoordinates) {
    const ClipRef btn = at("panel/btn");
    // Scaling the panel also scales the button's offset: local (10, 20) is (30, 40) in the panel,
    // doubled to (60, 80), plus the panel's (100, 100) gives (160, 180).
    at("panel")->setScale(2, 2);
    stage().pointerDown({160, 180});
    EXPECT_EQ(btn->pointer(), (Point{10, 20}));
    EXPECT_EQ(btn->localToStage({10, 20}), (Point{160, 180}));
    EXPECT_EQ(btn->stageToLocal({160, 180}), (Point{10, 20}));
    at("panel")->setScale(1, 1);
    // A quarter turn takes (20, 20) to (-20, 20), so the button's corner lands at (80, 120). The
    // comparison allows a tiny error because the sine and cosine of the turn aren't exact.
    at("panel")->setRotation(90);
    const Point p = btn->localToStage({0, 0});  // (20, 20) in the panel, turned a quarter
    EXPECT_NEAR(p.x, 80, 1e-9);
    EXPECT_NEAR(p.y, 120, 1e-9);
    EXPECT_EQ(Diagnostics::count(), 0u);
}

}  // namespace
