// Scripts attached to the frame their clip already shows: they run once on the next frame tick,
// newest first, and not at all once the clip has moved on or left.

#include <functional>
#include <string>
#include <vector>

#include "fixture.h"

namespace {

using namespace fixture;

class PendingScripts : public RuntimeTest {
  public:
    // Three state machines x, y, z on the root's first frame; the root's second frame has none.
    void SetUp() override {
        RuntimeTest::SetUp();
        ClipDef& machine = symbol("Machine", 5, states(5));
        rootSymbol(2).children = {place("x", machine, {1, 1}), place("y", machine, {1, 1}),
                                  place("z", machine, {1, 1})};
    }
    // Attaches to the shown frame of the named clip a script that notes the name when it runs.
    void attachShown(const std::string& name) {
        ClipRef c = at(name);
        c->addFrameScript(c->currentFrame(), [this, name] { order += name; });
    }
    std::string order;
};

TEST_F(PendingScripts, RunOnceOnTheNextTickAfterTheAttachingCallReturns) {
    attachShown("x");
    at("x")->addFrameScript(3, [this] { order += "3"; });  // not the shown frame: waits for it
    EXPECT_EQ(order, "") << "nothing runs during the call";
    EXPECT_EQ(stage().pendingScripts(), 1u);
    frames(1);
    EXPECT_EQ(order, "x");
    frames(5);
    EXPECT_EQ(order, "x");
    EXPECT_EQ(stage().pendingScripts(), 0u);
    EXPECT_EQ(Diagnostics::count(), 0u);
}

TEST_F(PendingScripts, OneAttachedDuringAPendingRunWaitsOneMoreTick) {
    at("x")->addFrameScript(1, [this] {
        order += "x";
        attachShown("y");
    });
    frames(1);
    EXPECT_EQ(order, "x");
    frames(1);
    EXPECT_EQ(order, "xy");
    EXPECT_EQ(Diagnostics::count(), 0u);
}

// The `ins` case: a sub-clip's first state ("stop on a1") is attached while it stands on a1, and
// the door at once plays it on from a2. A stale a1 run on the next frame would stop it.
struct DropCase {
    const char* name;
    std::function<void(PendingScripts&)> change;
    int runs;  // of the a1 script
};

class DroppedPendingRun : public PendingScripts, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DroppedPendingRun, DoesNotHappen) {
    int runs = 0;
    ClipRef ins = at("x");
    ins->addFrameScript(1, [&] {
        ++runs;
        ins->stop();
    });
    GetParam().change(*this);
    frames(3);
    EXPECT_EQ(runs, GetParam().runs);
    EXPECT_EQ(stage().pendingScripts(), 0u);
    EXPECT_EQ(Diagnostics::count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    PendingScripts, DroppedPendingRun,
    ::testing::Values(
        DropCase{"playOnFromA2AtOnce",
                 [](PendingScripts& fx) {
                     fx.at("x")->gotoAndPlay("a2");
                     fx.frames(3);
                     EXPECT_TRUE(fx.at("x")->isPlaying());
                     EXPECT_EQ(fx.at("x")->currentFrame(), 4);
                 },
                 0},
        DropCase{"stopOnA3", [](PendingScripts& fx) { fx.at("x")->gotoAndStop("a3"); }, 0},
        DropCase{"nextFrame", [](PendingScripts& fx) { fx.at("x")->nextFrame(); }, 0},
        // Back on a1 by a move: the move runs it, and nothing is left for the next tick.
        DropCase{"awayAndBack",
                 [](PendingScripts& fx) {
                     fx.at("x")->gotoAndStop(2);
                     fx.at("x")->gotoAndStop(1);
                 },
                 1},
        DropCase{"leavesTheTree", [](PendingScripts& fx) { fx.root()->gotoAndStop(2); }, 0},
        DropCase{"scriptCleared", [](PendingScripts& fx) { fx.at("x")->clearFrameScript(1); }, 0},
        // A move to the frame shown is no change of frame: the run stays.
        DropCase{"moveToTheShownFrame", [](PendingScripts& fx) { fx.at("x")->gotoAndStop(1); }, 1}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(PendingScripts, TheOneAttachedLastRunsFirst) {
    struct Case {
        std::string attached;  // in this order, between two ticks
        std::string ran;
    };
    const Case cases[] = {
        {"xyz", "zyx"},
        {"xyzx", "xzy"},  // re-attaching moves a clip to the front
        {"xyx", "xy"},
        {"zzz", "z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attached);
        order.clear();
        for (char name : c.attached) attachShown(std::string(1, name));
        frames(1);
        EXPECT_EQ(order, c.ran);
    }
    EXPECT_EQ(Diagnostics::count(), 0u);
}

TEST_F(PendingScripts, ReattachingRunsAgainAndTheScriptRunIsTheLastAttached) {
    int first = 0, second = 0;
    const Script script = [&] { ++first; };
    at("x")->addFrameScript(1, script);
    frames(1);
    at("x")->addFrameScript(1, script);  // the binders attach the same scripts at every entry
    frames(1);
    EXPECT_EQ(first, 2);
    at("x")->addFrameScript(1, script);
    at("x")->addFrameScript(1, [&] { ++second; });
    frames(2);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(Diagnostics::count(), 0u);
}

TEST_F(PendingScripts, APlayingClipRunsItsPendingStateBeforeItMovesOn) {
    int laterStates = 0;
    ClipRef x = at("x");
    for (int f = 2; f <= 5; ++f) x->addFrameScript(f, [&] { ++laterStates; });
    x->addFrameScript(1, [x] { x->stop(); });
    x->play();
    frames(3);
    EXPECT_EQ(x->currentFrame(), 1);
    EXPECT_FALSE(x->isPlaying());
    EXPECT_EQ(laterStates, 0);
    EXPECT_EQ(Diagnostics::count(), 0u);
}

}  // namespace
