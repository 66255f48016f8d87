// Moves ordered by code, playing on, stopping at the end, and scripts removing their own clip.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "fixture.h"

namespace {

using namespace fixture;

class Timeline : public RuntimeTest {
  public:
    // The root shows "m", a state machine a1..a5. On m, "old" lives on frame 1 only and "part"
    // on frames 2 and 3. "deco" is a looping decoration that plays from its creation.
    void SetUp() override {
        RuntimeTest::SetUp();
        ClipDef& part = symbol("Part", 2);
        ClipDef& machine = symbol("Machine", 5, states(5));
        machine.children = {place("old", part, {1, 1}), place("part", part, {2, 3})};
        ClipDef& deco = symbol("Deco", 3);
        deco.autoplay = true;
        deco.loop = true;
        ClipDef& loader = symbol("Loader", 6, {{"a1", 1}, {"a2", 3}, {"a3", 6}});
        rootSymbol().children = {place("deco", deco), place("m", machine), place("loader", loader)};
    }
    ClipRef m() { return at("m"); }
    // Scripts on every frame of m but `except`, each noting the frame it runs for.
    void logFrames(int except = 0) {
        for (int f = 1; f <= 5; ++f) {
            if (f != except) m()->addFrameScript(f, [this, f] { log.push_back(f); });
        }
    }
    std::vector<int> log;
};

TEST_F(Timeline, EveryMoveRunsTheTargetScriptBeforeItReturns) {
    struct Case {
        const char* name;
        int from;
        bool playingBefore;
        std::function<void(Clip&)> move;
        int frame;
        bool playing;
    };
    const Case cases[] = {
        {"gotoAndStop label", 1, false, [](Clip& c) { c.gotoAndStop("a3"); }, 3, false},
        {"gotoAndStop frame", 1, true, [](Clip& c) { c.gotoAndStop(4); }, 4, false},
        {"gotoAndPlay label", 1, false, [](Clip& c) { c.gotoAndPlay("a2"); }, 2, true},
        {"gotoAndPlay frame onto a label", 2, true, [](Clip& c) { c.gotoAndPlay(5); }, 5, true},
        {"nextFrame", 2, false, [](Clip& c) { c.nextFrame(); }, 3, false},
        {"nextFrame while playing", 2, true, [](Clip& c) { c.nextFrame(); }, 3, false},
        {"prevFrame", 4, true, [](Clip& c) { c.prevFrame(); }, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m()->gotoAndStop(c.from);
        if (c.playingBefore) m()->play();
        log.clear();
        for (int f = 1; f <= 5; ++f) {
            if (f == c.from) continue;
            m()->addFrameScript(f, [this, f] {
                // The frame and the play state are set before the script runs.
                log.push_back(f * 10 + m()->currentFrame());
                log.push_back(m()->isPlaying() ? 1 : 0);
            });
        }
        c.move(*m());
        EXPECT_EQ(log, (std::vector<int>{c.frame * 11, c.playing ? 1 : 0}));
        EXPECT_EQ(m()->currentFrame(), c.frame);
        EXPECT_EQ(m()->isPlaying(), c.playing);
        m()->stop();
    }
    EXPECT_EQ(Diagnostics::count(), 0u);
}

TEST_F(Timeline, NestedMovesRunToTheirEndBeforeTheCallerGoesOn) {
    std::vector<std::string> trace;
    auto note = [&](const std::string& what) {
        trace.push_back(what + "@" + std::to_string(m()->currentFrame()));
    };
    m()->gotoAndStop("a2");
    m()->addFrameScript(1, [&] {
        note("a1");
        m()->gotoAndStop("a3");
        note("a1 after");
    });
    m()->addFrameScript(3, [&] {
        note("a3");
        m()->gotoAndStop("a5");
        note("a3 after");
    });
    m()->addFrameScript(5, [&] { note("a5"); });
    m()->addFrameScript(4, [&] { note("a4"); });

    m()->gotoAndStop("a1");
    note("caller");

    EXPECT_EQ(trace, (std::vector<std::string>{"a1@1", "a3@3", "a5@5", "a3 after@5", "a1 after@5",
                                               "caller@5"}));
    frames(3);
    EXPECT_EQ(trace.size(), 6u) << "nothing is left pending after a chain";
    EXPECT_EQ(Diagnostics::count(), 0u);
}

TEST_F(Timeline, MovingToTheShownFrameRunsNothingAndRebuildsNothing) {
    m()->gotoAndStop(2);
    logFrames();
    frames(1);  // the pending run of the script attached to the shown frame
    log.clear();
    const ClipRef part = at("m/part");
    part->setX(7);

    const std::function<void(Clip&)> moves[] = {
        [](Clip& c) { c.gotoAndStop(2); },
        [](Clip& c) { c.gotoAndStop("a2"); },
        [](Clip& c) { c.gotoAndPlay(2); },
        [](Clip& c) { c.gotoAndPlay("a2"); },
    };
    for (const auto& move : moves) {
        move(*m());
        EXPECT_TRUE(log.empty());
        EXPECT_EQ(at("m/part"), part);
        EXPECT_EQ(part->x(), 7);
    }
    // A play-move onto the shown frame only starts playing: the next tick moves on.
    EXPECT_TRUE(m()->isPlaying());
    frames(1);
    EXPECT_EQ(log, std::vector<int>{3});
    EXPECT_EQ(Diagnostics::count(), 0u);
}

TEST_F(Timeline, ChildrenOfTheTargetFrameAreReachableInsideItsScript) {
    ClipRef partSeen, oldSeen;
    int partFrameScriptRuns = 0;
    m()->addFrameScript(2, [&] {
        partSeen = m()->child("part");
        oldSeen = m()->child("old");
        // A close-up's first state, attached as it arrives, runs on the next frame.
        partSeen->addFrameScript(1, [&] { ++partFrameScriptRuns; });
    });
    const ClipRef old = at("m/old");
    m()->gotoAndStop(2);
    EXPECT_TRUE(partSeen.isSet());
    EXPECT_EQ(partSeen->currentFrame(), 1);
    EXPECT_FALSE(oldSeen.isSet());
    EXPECT_FALSE(old.isSet()) << "the children of the frame left are gone before the script";
    EXPECT_EQ(partFrameScriptRuns, 0);
    frames(1);
    EXPECT_EQ(partFrameScriptRuns, 1);
    EXPECT_EQ(Diagnostics::count(), 0u);
}

TEST_F(Timeline, PlayingRunsEachFrameEnteredOncePerTickAndStopsOnTheLast) {
    logFrames(1);
    EXPECT_FALSE(m()->isPlaying()) << "a clip starts stopped on frame 1";
    EXPECT_EQ(m()->currentFrame(), 1);
    m()->play();
    for (int f = 2; f <= 5; ++f) {
        frames(1);
        EXPECT_EQ(m()->currentFrame(), f);
    }
    EXPECT_EQ(log, (std::vector<int>{2, 3, 4, 5}));
    frames(10);
    EXPECT_EQ(m()->currentFrame(), 5);
    EXPECT_FALSE(m()->isPlaying());
    EXPECT_EQ(log, (std::vector<int>{2, 3, 4, 5})) << "no wrap to frame 1";

    // Stop and play keep the frame.
    m()->gotoAndPlay(2);
    frames(2);  // shown once on 2, then on to 3
    m()->stop();
    frames(3);
    EXPECT_EQ(m()->currentFrame(), 3);
    m()->play();
    frames(1);
    EXPECT_EQ(m()->currentFrame(), 4);
    EXPECT_EQ(Diagnostics::count(), 0u);
}

TEST_F(Timeline, LoopingDecorationWrapsToItsFirstFrame) {
    ClipRef deco = at("deco");
    EXPECT_TRUE(deco->isPlaying());
    std::vector<int> seen;
    for (int i = 0; i < 5; ++i) {
        frames(1);
        seen.push_back(deco->currentFrame());
    }
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 1, 2, 3}));
    EXPECT_TRUE(stage().anyClipPlaying(true));
    EXPECT_FALSE(stage().anyClipPlaying(false)) << "a looping decoration keeps nothing waiting";
    EXPECT_EQ(Diagnostics::count(), 0u);
}

// A clip moved by code shows the frame it was moved to in one render before it plays on, however
// the move came: from a handler, from a pending script, or from a clip played earlier in the
// same tick (the decoration comes before m in the tree).
struct MoveCase {
    const char* name;
    std::function<void(Timeline&)> arrange;
};

class MovedByCode : public Timeline, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MovedByCode, IsRenderedOnceOnTheTargetBeforeItPlaysOn) {
    std::vector<int> rendered;
    stage().setRenderer([&] { rendered.push_back(m()->currentFrame()); });
    m()->play();
    GetParam().arrange(*this);
    frames(3);
    EXPECT_EQ(rendered, (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(Diagnostics::count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Timeline, MovedByCode,
    ::testing::Values(MoveCase{"handler", [](Timeline& fx) { fx.at("m")->gotoAndPlay(3); }},
                      MoveCase{"pendingScript",
                               [](Timeline& fx) {
                                   fx.root()->addFrameScript(1,
                                                             [&fx] { fx.at("m")->gotoAndPlay(3); });
                               }},
                      MoveCase{"earlierClipInTheSameTick",
                               [](Timeline& fx) {
                                   fx.at("deco")->addFrameScript(
                                       2, [&fx] { fx.at("m")->gotoAndPlay(3); });
                               }}),
    [](const auto& param) { return std::string(param.param.name); });

// The loader is "between its labels a2 and a3" on the frames after a2.
TEST_F(Timeline, TheCurrentLabelIsTheNearestLabelAtOrBeforeTheFrame) {
    const ClipRef loader = at("loader");
    const struct {
        int frame;
        const char* label;
        const char* onFrame;
    } cases[] = {{1, "a1", "a1"}, {2, "a1", ""}, {3, "a2", "a2"}, {5, "a2", ""}, {6, "a3", "a3"}};
    for (const auto& c : cases) {
        loader->gotoAndStop(c.frame);
        EXPECT_EQ(loader->currentLabel(), c.label) << c.frame;
        EXPECT_EQ(loader->currentFrameLabel(), c.onFrame) << c.frame;
    }
    EXPECT_EQ(loader->frameOf("a2"), 3);
    EXPECT_EQ(loader->frameOf("a4"), 0);
    EXPECT_EQ(loader->totalFrames(), 6);
    EXPECT_EQ(loader->currentLabels(), (std::vector<FrameLabel>{{"a1", 1}, {"a2", 3}, {"a3", 6}}));
    EXPECT_EQ(Diagnostics::count(), 0u);
}

TEST_F(Timeline, BadMovesAreCountedAndChangeNothing) {
    logFrames(1);
    const std::function<void(Clip&)> moves[] = {
        [](Clip& c) { c.gotoAndStop("nope"); }, [](Clip& c) { c.gotoAndPlay("nope"); },
        [](Clip& c) { c.gotoAndStop(0); },      [](Clip& c) { c.gotoAndStop(6); },
        [](Clip& c) { c.gotoAndPlay(-1); },     [](Clip& c) { c.addFrameScript(9, [] {}); },
    };
    std::uint64_t expected = 0;
    for (const auto& move : moves) {
        move(*m());
        EXPECT_EQ(Diagnostics::count(), ++expected);
        EXPECT_EQ(m()->currentFrame(), 1);
        EXPECT_FALSE(m()->isPlaying());
    }
    EXPECT_TRUE(log.empty());
}

// An exit door's last state sends its level away: the script runs on in a clip that has left
// the tree, and every clip on the call stack stays valid until it returns.
class SelfRemoval : public RuntimeTest {
  public:
    void SetUp() override {
        RuntimeTest::SetUp();
        ClipDef& door = symbol("Door", 3, states(3));
        door.children = {place("knob", symbol("Knob"), {1, 1})};
        ClipDef& level = symbol("Level", 2, states(2));
        level.children = {place("door", door)};
        rootSymbol(2, states(2)).children = {place("level", level, {1, 1})};
    }
};

struct RemovalCase {
    const char* name;
    // Brings the door to its frame 2, whose script is given.
    std::function<void(SelfRemoval&, Script)> reach;
};

class RemovingOwnClip : public SelfRemoval, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(RemovingOwnClip, RunsToItsEndAndLeavesTheClipGone) {
    const ClipRef level = at("level");
    const ClipRef door = at("level/door");
    bool ran = false, setAfter = true;
    int frameAfter = -1;
    GetParam().reach(*this, [&] {
        root()->gotoAndStop("a2");
        ran = true;
        setAfter = door.isSet();
        frameAfter = door->currentFrame();
    });
    frames(2);
    EXPECT_TRUE(ran);
    EXPECT_FALSE(setAfter) << "gone, though still on the call stack";
    EXPECT_EQ(frameAfter, 0);
    EXPECT_EQ(Diagnostics::count(), 1u) << "the read on the gone door";
    EXPECT_FALSE(door.isSet());
    EXPECT_FALSE(level.isSet());
    EXPECT_EQ(root()->currentFrame(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Timeline, RemovingOwnClip,
    ::testing::Values(RemovalCase{"movedByCode",
                                  [](SelfRemoval& fx, Script s) {
                                      fx.at("level/door")->addFrameScript(2, s);
                                      fx.at("level/door")->gotoAndStop(2);
                                  }},
                      RemovalCase{"playedOn",
                                  [](SelfRemoval& fx, Script s) {
                                      fx.at("level/door")->addFrameScript(2, s);
                                      fx.at("level/door")->play();
                                  }},
                      RemovalCase{"pendingRun",
                                  [](SelfRemoval& fx, Script s) {
                                      fx.at("level/door")->gotoAndStop(2);
                                      fx.at("level/door")->addFrameScript(2, s);
                                  }},
                      RemovalCase{"throughItsParentsScript",
                                  [](SelfRemoval& fx, Script s) {
                                      ClipRef level = fx.at("level");
                                      // The door sends the level on; the level's state sends the
                                      // root on.
                                      level->addFrameScript(
                                          2, [&fx] { fx.root()->gotoAndStop("a2"); });
                                      fx.at("level/door")->addFrameScript(2, [level, s] {
                                          level->gotoAndStop(2);
                                          s();
                                      });
                                      fx.at("level/door")->gotoAndStop(2);
                                  }}),
    [](const auto& param) { return std::string(param.param.name); });

// Leaving a frame removes a child whose removal callback sends the level away, taking the clip
// that is still in the middle of its move.
TEST_F(SelfRemoval, ARemovalCallbackMayTakeTheMovingClipAway) {
    const ClipRef door = at("level/door");
    int doorScripts = 0;
    door->addFrameScript(2, [&] { ++doorScripts; });
    at("level/door/knob")->onRemoved([this] { root()->gotoAndStop("a2"); });
    door->gotoAndStop(2);
    EXPECT_EQ(doorScripts, 0) << "the door left before it could run its state";
    EXPECT_FALSE(door.isSet());
    EXPECT_EQ(root()->currentFrame(), 2);
    frames(2);
    EXPECT_EQ(Diagnostics::count(), 0u);
}

// A removal callback that moves the parent on again: the later move wins, and the script of the
// frame it superseded does not run on a clip that no longer shows it.
TEST_F(Timeline, ARemovalCallbackThatMovesTheParentOnSupersedesTheMove) {
    m()->gotoAndStop(3);
    logFrames(3);
    at("m/part")->onRemoved([this] { m()->gotoAndStop(5); });
    m()->gotoAndStop(4);
    EXPECT_EQ(m()->currentFrame(), 5);
    EXPECT_EQ(log, std::vector<int>{5});
    EXPECT_EQ(Diagnostics::count(), 0u);
}

}  // namespace
