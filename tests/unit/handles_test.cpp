// Clip handles: a null handle and a handle to a clip that left the tree both answer every
// operation with a neutral value, change nothing and count one diagnostic per operation.

#include <functional>
#include <string>

#include "fixture.h"

namespace {

using namespace fixture;

// Both clips are placed from one symbol and differ only in span: "item" covers scene 1 alone,
// while "other" has the default span of 1 to 1000. Moving the root to scene 2 therefore makes
// handles to "item" gone and leaves "other" live.
class Handles : public RuntimeTest {
  public:
    void SetUp() override {
        RuntimeTest::SetUp();
        // Item is built before the root because place() stores the address of its definition.
        ClipDef& item = symbol("Item", 3, states(3));
        item.shapes = {rect(0, 0, 20, 20)};
        rootSymbol(2).children = {place("item", item, {1, 1}), place("other", item)};
    }
};

TEST_F(Handles, IdentityAndSetness) {
    // Taken while the clip is on stage, since the checks after the scene change need a handle that
    // once pointed at a real clip.
    const ClipRef item = at("item");
    EXPECT_TRUE(item.isSet());
    EXPECT_EQ(item, at("item"));
    EXPECT_FALSE(item == at("other"));
    EXPECT_EQ(ClipRef(), ClipRef(nullptr));
    EXPECT_FALSE(ClipRef().isSet());
    EXPECT_EQ(at("item")->parent(), root());
    EXPECT_EQ(at("item")->path(), "item");
    EXPECT_EQ(root()->path(), "/");

    // Scene 2 lies outside the span {1, 1}, so this step takes "item" off the tree.
    root()->gotoAndStop(2);
    EXPECT_FALSE(item.isSet()) << "a clip that left the tree counts as not set";
    EXPECT_FALSE(static_cast<bool>(item));
    EXPECT_EQ(item, item) << "a gone clip stays equal to itself";
    // Gone and null both count as not set, yet they do not compare equal.
    EXPECT_FALSE(item == ClipRef());
    EXPECT_EQ(Diagnostics::count(), 0u);
}

// Each operation, through a null handle and through a gone one: one diagnostic, a neutral answer.
TEST_F(Handles, EveryOperationOnANullOrGoneClipIsNeutralAndCounted) {
    struct Op {
        const char* name;
        std::function<bool(Clip&)> neutral;  // runs the operation; true when the answer is neutral
    };
    // Still live on scene 2, so the overlaps entry has one unset side and its single diagnostic
    // comes from the receiver.
    const ClipRef other = at("other");
    const Op ops[] = {
        {"currentFrame", [](Clip& c) { return c.currentFrame() == 0; }},
        {"totalFrames", [](Clip& c) { return c.totalFrames() == 0; }},
        {"currentLabel", [](Clip& c) { return c.currentLabel().empty(); }},
        {"frameOf", [](Clip& c) { return c.frameOf("a2") == 0; }},
        {"child", [](Clip& c) { return !c.child("x").isSet(); }},
        {"numChildren", [](Clip& c) { return c.numChildren() == 0; }},
        {"parent", [](Clip& c) { return !c.parent().isSet(); }},
        {"x", [](Clip& c) { return c.x() == 0; }},
        {"visible", [](Clip& c) { return !c.visible(); }},
        {"prop", [](Clip& c) { return c.prop("num").isNull(); }},
        {"stageBounds", [](Clip& c) { return c.stageBounds().isEmpty(); }},
        {"overlaps", [other](Clip& c) { return !c.overlaps(other); }},
        {"gotoAndStop",
         [](Clip& c) {
             // Item has a label "a2" and a frame 2, so for the gone handle the diagnostic is not
             // about a missing target.
             c.gotoAndStop("a2");
             return true;
         }},
        {"gotoAndPlay",
         [](Clip& c) {
             c.gotoAndPlay(2);
             return true;
         }},
        {"play",
         [](Clip& c) {
             c.play();
             // isPlaying() has to answer false without a diagnostic of its own, or this entry
             // would count two.
             return !c.isPlaying();
         }},
        {"setX",
         [](Clip& c) {
             // Setters return true without reading back: x() counts a diagnostic itself, which
             // would make the total 2.
             c.setX(5);
             return true;
         }},
        {"setVisible",
         [](Clip& c) {
             c.setVisible(false);
             return true;
         }},
        {"setProp",
         [](Clip& c) {
             c.setProp("num", 1);
             return true;
         }},
        {"setText",
         [](Clip& c) {
             c.setText("1");
             return true;
         }},
        {"setGlow",
         [](Clip& c) {
             c.setGlow({});
             return true;
         }},
        {"addFrameScript",
         [](Clip& c) {
             c.addFrameScript(1, [] {});
             return true;
         }},
        {"on",
         [](Clip& c) {
             c.on(EventType::Tap, [](Event&) {});
             return true;
         }},
        {"setEnterFrame",
         [](Clip& c) {
             c.setEnterFrame([] {});
             return true;
         }},
        {"onRemoved",
         [](Clip& c) {
             c.onRemoved([] {});
             return true;
         }},
    };
    // Must be fetched before the scene change, as looking up "item" on scene 2 would not give a
    // handle to a departed clip.
    ClipRef gone = at("item");
    root()->gotoAndStop(2);
    for (const ClipRef& handle : {ClipRef(), gone}) {
        for (const Op& op : ops) {
            SCOPED_TRACE(op.name);
            // Reset for each operation, so the expected 1 belongs to that operation alone.
            Diagnostics::reset();
            EXPECT_TRUE(op.neutral(*handle));
            EXPECT_EQ(Diagnostics::count(), 1u);
        }
    }
    Diagnostics::reset();
    // Gives the callbacks and scripts passed in above a chance to run; none may have been
    // registered.
    frames(3);
    EXPECT_EQ(stage().perFrameCallbacks(), 0u);
    EXPECT_EQ(stage().pendingScripts(), 0u);
    EXPECT_EQ(scheduler().tween(gone, {{TweenProperty::X, 1}}, 100, Easing::Default), 0u);
    // Counted since the reset before frames(3), so the refused tween is the sole source.
    EXPECT_EQ(Diagnostics::count(), 1u);
}

TEST_F(Handles, TextAndPropertiesOnALiveClip) {
    const ClipRef item = at("item");
    // On a live clip an absent property reads as null without a diagnostic, unlike the same read
    // through an unset handle.
    EXPECT_TRUE(item->prop("num").isNull());
    EXPECT_FALSE(item->hasProp("num"));
    item->setProp("num", 4);
    item->setProp("num", 5);
    EXPECT_EQ(item->prop("num"), Value(5));
    EXPECT_TRUE(item->hasProp("num"));
    EXPECT_EQ(Diagnostics::count(), 0u);
    item->setText("x");  // not a text field
    EXPECT_EQ(item->text(), "");
    // The count was 0 before setText(), so the write and the read of text() account for both.
    EXPECT_EQ(Diagnostics::count(), 2u);
}

}  // namespace
