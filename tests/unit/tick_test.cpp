// The frame tick: its phases in order, and per-frame callbacks.

#include <string>
#include <vector>

#include "fixture.h"

namespace {

using namespace fixture;

class Tick : public RuntimeTest {
  public:
    void SetUp() override {
        RuntimeTest::SetUp();
        ClipDef& machine = symbol("Machine", 5, states(5));
        ClipDef& nest = symbol("Nest", 5, states(5));
        nest.children = {place("inner", machine)};
        rootSymbol().children = {place("p", machine), place("q", machine), place("m2_1", machine),
                                 place("nest", nest)};
    }
    std::vector<std::string> log;
};

// Pending runs, then playing clips, then per-frame callbacks, then tweens, then the render.
TEST_F(Tick, PhasesRunInTheirOrder) {
    at("p")->addFrameScript(1, [&] { log.push_back("pending"); });
    at("q")->addFrameScript(2, [&] { log.push_back("played"); });
    at("q")->play();
    at("m2_1")->setEnterFrame([&] { log.push_back("per-frame"); });
    scheduler().tween(at("p"), {{TweenProperty::X, 1}}, 0, Easing::Default,
                      [&] { log.push_back("tween"); });
    stage().setRenderer([&] { log.push_back("render"); });
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"pending", "played", "per-frame", "tween", "render"}));
    EXPECT_EQ(Diagnostics::count(), 0u);
}

// Playing clips move on in tree order, a parent before its children, over the stacking order.
TEST_F(Tick, PlayingClipsMoveOnInTreeOrder) {
    for (const char* path : {"p", "q", "m2_1", "nest", "nest/inner"}) {
        at(path)->addFrameScript(2, [this, path] { log.push_back(path); });
        at(path)->play();
    }
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"p", "q", "m2_1", "nest", "nest/inner"}));
    root()->raise(at("p"));
    for (const char* path : {"p", "q", "m2_1", "nest", "nest/inner"}) {
        at(path)->addFrameScript(3, [this, path] { log.push_back(path); });
    }
    log.clear();
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"q", "m2_1", "nest", "nest/inner", "p"}));
    EXPECT_EQ(Diagnostics::count(), 0u);
}

// A clip that starts playing after others still moves on in its place in the tree, and so does
// one whose parent has been restacked since.
TEST_F(Tick, ClipsStartedLaterMoveOnInTreeOrderToo) {
    at("nest/inner")->addFrameScript(3, [this] { log.push_back("nest/inner"); });
    at("nest/inner")->play();
    frames(1);
    at("p")->addFrameScript(2, [this] { log.push_back("p"); });
    at("p")->play();
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"p", "nest/inner"}));
    log.clear();
    root()->setChildIndex(at("nest"), 0);
    at("p")->addFrameScript(3, [this] { log.push_back("p"); });
    at("nest/inner")->addFrameScript(4, [this] { log.push_back("nest/inner"); });
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"nest/inner", "p"}));
    EXPECT_EQ(Diagnostics::count(), 0u);
}

// The sliding block's step starts on the frame after the press that set it, wherever it was set.
TEST_F(Tick, APerFrameCallbackFirstRunsOnTheTickAfterItWasSet) {
    const ClipRef block = at("m2_1");
    int steps = 0;
    const Script step = [&] { ++steps; };
    struct Case {
        const char* name;
        std::function<void()> set;
    };
    const Case cases[] = {
        {"in a handler", [&] { block->setEnterFrame(step); }},
        {"in a pending script",
         [&] { at("p")->addFrameScript(1, [&] { block->setEnterFrame(step); }); }},
        {"in a frame played on",
         [&] {
             at("q")->addFrameScript(2, [&] { block->setEnterFrame(step); });
             at("q")->play();
         }},
        {"in another per-frame callback",
         [&] {
             at("p")->setEnterFrame([&] {
                 block->setEnterFrame(step);
                 at("p")->clearEnterFrame();
             });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        steps = 0;
        block->clearEnterFrame();
        at("p")->gotoAndStop(1);
        at("q")->gotoAndStop(1);
        frames(1);
        c.set();
        const bool setInATick = std::string(c.name) != "in a handler";
        if (setInATick) frames(1);
        EXPECT_EQ(steps, 0);
        frames(1);
        EXPECT_EQ(steps, 1);
        frames(2);
        EXPECT_EQ(steps, 3);
    }
    EXPECT_EQ(Diagnostics::count(), 0u);
}

TEST_F(Tick, APerFrameCallbackMayClearItselfAndFinishItsRun) {
    const ClipRef block = at("m2_1");
    const std::string checks = "checks after the step";  // held by the callback being cleared
    block->setEnterFrame([this, block, checks] {
        log.push_back("step");
        block->clearEnterFrame();
        log.push_back(checks);
    });
    frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"step", "checks after the step"}));
    EXPECT_FALSE(block->hasEnterFrame());

    log.clear();
    block->setEnterFrame([&] { log.push_back("first"); });
    block->setEnterFrame([&] { log.push_back("second"); });  // one per clip
    EXPECT_EQ(stage().perFrameCallbacks(), 1u);
    frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"second", "second"}));
    block->clearEnterFrame();
    frames(2);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(Diagnostics::count(), 0u);
}

}  // namespace
