// Children placed per frame span: kept with their state across the span, created afresh at frame
// 1 on every entry from outside it, and stopped for good when their parent leaves it.

#include <string>
#include <vector>

#include "fixture.h"

namespace {

using namespace fixture;

class Children : public RuntimeTest {
  public:
    // Root scenes 1..5. "panel" spans scenes 2 to 4 and holds "knob"; "arrow" is on scene 3 only;
    // a, b and c overlap on scene 1, in that stacking order.
    void SetUp() override {
        RuntimeTest::SetUp();
        ClipDef& knob = symbol("Knob", 3);
        knob.shapes = {rect(0, 0, 10, 10)};
        ClipDef& panel = symbol("Panel", 2, states(2));
        panel.shapes = {rect(0, 0, 100, 100)};
        panel.children = {place("knob", knob)};
        ClipDef& tile = symbol("Tile");
        tile.shapes = {rect(0, 0, 50, 50)};
        ClipDef& root = rootSymbol(5, states(5));
        root.children = {place("panel", panel, {2, 4}, 10, 20), place("arrow", tile, {3, 3}),
                         place("a", tile, {1, 1}, 600, 0), place("b", tile, {1, 1}, 610, 0),
                         place("c", tile, {1, 1}, 620, 0)};
    }
};

TEST_F(Children, AChildKeepsItsCodeSetStateAcrossItsSpan) {
    root()->gotoAndStop(2);
    const ClipRef panel = at("panel");
    ASSERT_TRUE(panel.isSet());
    panel->setX(50);
    panel->setVisible(false);
    panel->setProp("id", 3);
    panel->gotoAndStop(2);
    at("panel/knob")->setY(5);
    for (int scene : {3, 4, 2, 4}) {
        root()->gotoAndStop(scene);
        SCOPED_TRACE(scene);
        EXPECT_EQ(root()->numChildren(), scene == 3 ? 2 : 1);
        EXPECT_EQ(panel->numChildren(), 1);
        EXPECT_EQ(at("panel"), panel);
        EXPECT_EQ(panel->x(), 50);
        EXPECT_FALSE(panel->visible());
        EXPECT_EQ(panel->prop("id"), Value(3));
        EXPECT_EQ(panel->currentFrame(), 2);
        EXPECT_EQ(at("panel/knob")->y(), 5);
    }
    EXPECT_EQ(at("arrow").isSet(), false) << "scene 4 has no arrow";
    EXPECT_EQ(Diagnostics::count(), 0u);
}

TEST_F(Children, AChildIsCreatedAfreshAtFrame1OnEveryEntryOfItsSpan) {
    root()->gotoAndStop(2);
    const ClipRef old = at("panel");
    old->setX(50);
    old->gotoAndStop(2);
    old->addFrameScript(1, [] {});
    root()->gotoAndStop(5);
    EXPECT_FALSE(old.isSet());
    root()->gotoAndStop(3);
    const ClipRef fresh = at("panel");
    ASSERT_TRUE(fresh.isSet());
    EXPECT_FALSE(fresh == old);
    EXPECT_EQ(fresh->currentFrame(), 1);
    EXPECT_EQ(fresh->x(), 10) << "the art's place";
    EXPECT_TRUE(fresh->visible());
    EXPECT_FALSE(fresh->hasFrameScript(1)) << "a new instance starts with no scripts";
    EXPECT_FALSE(fresh->isPlaying());
    EXPECT_EQ(Diagnostics::count(), 0u);
}

// Everything attached to a child that left goes with it: pending run, listeners, per-frame
// callbacks, tweens, playing, and the same for its own children. A delayed step that still holds
// it does nothing and is counted.
TEST_F(Children, ARemovedChildAndItsSubtreeStopForGood) {
    root()->gotoAndStop(2);
    const ClipRef panel = at("panel");
    const ClipRef knob = at("panel/knob");
    int ran = 0;
    const Script count = [&] { ++ran; };
    panel->addFrameScript(1, count);  // pending
    panel->addFrameScript(2, count);
    panel->on(EventType::Tap, [&](Event&) { ++ran; });
    panel->setEnterFrame(count);
    knob->setEnterFrame(count);
    knob->play();
    knob->addFrameScript(2, count);
    scheduler().tween(panel, {{TweenProperty::X, 300}}, 500, Easing::Linear, count);
    scheduler().tween(knob, {{TweenProperty::Y, 300}}, 500, Easing::Linear, count);
    scheduler().after(200, [panel] { panel->gotoAndPlay(2); });

    root()->gotoAndStop(5);
    EXPECT_FALSE(panel.isSet());
    EXPECT_FALSE(knob.isSet());
    EXPECT_EQ(stage().pendingScripts(), 0u);
    wait(1000);
    tap({20, 30});
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(scheduler().runningTweens(), 0u);
    EXPECT_EQ(stage().perFrameCallbacks(), 0u);
    EXPECT_FALSE(stage().anyClipPlaying(true));
    EXPECT_EQ(Diagnostics::count(), 1u) << "the delayed step on the gone panel";
}

// Handlers that hold their own clip do not keep it alive once it has left.
TEST_F(Children, ARemovedClipIsFreedEvenWhenItsOwnCallbacksHoldIt) {
    root()->gotoAndStop(2);
    std::weak_ptr<Clip> panel = at("panel").lock();
    std::weak_ptr<Clip> knob = at("panel/knob").lock();
    {
        const auto p = panel.lock();
        const auto k = knob.lock();
        p->on(EventType::Tap, [p](Event&) {});
        p->setEnterFrame([p] {});
        p->addFrameScript(2, [p] {});
        k->onRemoved([k] {});
        k->addFrameScript(1, [k, p] {});  // pending
    }
    root()->gotoAndStop(5);
    EXPECT_TRUE(panel.expired());
    EXPECT_TRUE(knob.expired());
    EXPECT_EQ(Diagnostics::count(), 0u);
}

TEST_F(Children, RemovalCallbacksRunOnceTheNewFrameIsBuilt) {
    root()->gotoAndStop(3);
    std::vector<std::string> seen;
    auto note = [&](std::string who) {
        return [&, who] {
            seen.push_back(who + " root=" + std::to_string(root()->currentFrame()) +
                           " panel=" + (at("panel").isSet() ? "set" : "none"));
        };
    };
    at("arrow")->onRemoved(note("arrow"));
    at("panel/knob")->onRemoved(note("knob"));
    root()->gotoAndStop(4);  // the arrow leaves, the panel stays
    root()->gotoAndStop(5);  // the panel leaves with its knob
    root()->gotoAndStop(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"arrow root=4 panel=set", "knob root=5 panel=none"}));
    EXPECT_EQ(Diagnostics::count(), 0u);
}

TEST_F(Children, RaiseAndSetChildIndexChangeStackingAndHits) {
    const ClipRef a = at("a"), b = at("b"), c = at("c");
    auto order = [&] {
        std::string s;
        for (int i = 0; i < root()->numChildren(); ++i) s += root()->childAt(i)->name();
        return s;
    };
    EXPECT_EQ(order(), "abc");
    EXPECT_EQ(stage().hitTest({625, 10}), c);
    root()->raise(a);
    EXPECT_EQ(order(), "bca");
    EXPECT_EQ(a->index(), 2);
    EXPECT_EQ(root()->childIndex(a), 2);
    EXPECT_EQ(stage().hitTest({625, 10}), a) << "raised: drawn over its siblings";
    root()->setChildIndex(a, 0);  // put back where it was
    EXPECT_EQ(order(), "abc");
    root()->setChildIndex(b, 99);
    EXPECT_EQ(order(), "acb");
    EXPECT_EQ(root()->index(), -1);
    EXPECT_EQ(Diagnostics::count(), 0u);

    root()->setChildIndex(at("panel"), 0);  // not a child on this scene
    root()->raise(ClipRef());
    EXPECT_EQ(order(), "acb");
    EXPECT_EQ(Diagnostics::count(), 2u);
}

}  // namespace
