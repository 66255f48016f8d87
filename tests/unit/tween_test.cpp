// Tweens: time-based, ending exactly on target, interleaved with timers by time, replaced by a
// newer tween of the same property, dropped with their clip, and whole turns going all the way.

#include <cmath>
#include <string>
#include <vector>

#include "fixture.h"

namespace {

using namespace fixture;

// Lets the table-driven test check whichever property its case names through one call; write() is
// its counterpart.
double read(const ClipRef& c, TweenProperty p) {
    switch (p) {
        case TweenProperty::X:
            return c->x();
        case TweenProperty::Y:
            return c->y();
        case TweenProperty::Rotation:
            return c->rotation();
        case TweenProperty::ScaleX:
            return c->scaleX();
        case TweenProperty::ScaleY:
            return c->scaleY();
    }
    // Reached only for a value outside the five cases; without it control would run off the end of
    // a function that must return a double.
    return 0;
}

// Sets one property directly, with no tween, so that a case starts from a known value. Scale has a
// single setter for both axes, so the axis not being written is read back and passed along
// unchanged.
void write(const ClipRef& c, TweenProperty p, double v) {
    switch (p) {
        case TweenProperty::X:
            c->setX(v);
            break;
        case TweenProperty::Y:
            c->setY(v);
            break;
        case TweenProperty::Rotation:
            c->setRotation(v);
            break;
        case TweenProperty::ScaleX:
            c->setScale(v, c->scaleY());
            break;
        case TweenProperty::ScaleY:
            c->setScale(c->scaleX(), v);
            break;
    }
}

class Tweens : public RuntimeTest {
  public:
    // "piece" and the wheel "r1" live on the root's first frame only.
    void SetUp() override {
        RuntimeTest::SetUp();
        ClipDef& piece = symbol("Piece");
        piece.shapes = {rect(-10, -10, 20, 20)};
        // Both children are confined to frame 1, so sending the root to frame 2 removes them
        // together with their running tweens.
        rootSymbol(2).children = {place("piece", piece, {1, 1}), place("r1", piece, {1, 1})};
    }
    ClipRef piece() { return at("piece"); }
    std::vector<std::string> log;
};

// The targets are compared with EXPECT_EQ, not a tolerance: start + (target - start) can miss a
// value such as 3.1 in its last bit, so the end value has to be the target itself. The 0 ms case
// must still complete, and once only.
TEST_F(Tweens, ATweenEndsExactlyOnItsTargetBeforeItsCompletionRuns) {
    struct Case {
        TweenProperty property;
        double from, to;
        int ms;
        Easing easing;
    };
    const Case cases[] = {
        {TweenProperty::X, 100.7, 3.1, 300, Easing::Default},
        {TweenProperty::Y, 0.1, -799.9, 500, Easing::SineIn},
        {TweenProperty::ScaleX, 1, 0.35, 200, Easing::Linear},
        {TweenProperty::ScaleY, 0.3, 1.7, 400, Easing::Default},
        {TweenProperty::Rotation, 10.3, 100.9, 600, Easing::Default},
        {TweenProperty::X, 5, 45.1, 0, Easing::Default},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.property) << " to " << c.to);
        write(piece(), c.property, c.from);
        int done = 0;
        scheduler().tween(piece(), {{c.property, c.to}}, c.ms, c.easing, [&] {
            ++done;
            EXPECT_EQ(read(piece(), c.property), c.to);
        });
        // The completion holds references to this iteration's locals, so the wait has to outlast
        // the tween; the extra 100 ms leaves room for the last tick.
        wait(c.ms + 100);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(read(piece(), c.property), c.to);
    }
    EXPECT_EQ(Diagnostics::count(), 0u);
}

// The rotation puzzle's tiles tween for 300 ms and its end step comes by a 500 ms delay: even
// with no frame tick in between, a timer first sees every tween brought to its time.
TEST_F(Tweens, TimersSeeTweensBroughtToTheirTimeEvenWithoutTicks) {
    VirtualClock clock;
    Scheduler stalled(clock);  // drives no frame ticks at all
    piece()->setX(0);
    auto noteX = [&](std::string what) {
        // The inner lambda copies what, because the parameter is gone by the time the scheduler
        // calls back. The position is read when the callback runs, not when it is made.
        return [&, what] { log.push_back(what + " x=" + std::to_string(piece()->x())); };
    };
    stalled.tween(piece(), {{TweenProperty::X, 100}}, 300, Easing::Linear, noteX("done"));
    stalled.after(500, noteX("end step"));
    stalled.after(150, noteX("halfway"));
    // One jump covers all three events. They fall due at 150, 300 and 500 ms, though the 500 ms
    // timer was added before the 150 ms one, so the log shows order by time. At 150 of 300 ms a
    // linear tween to 100 stands at 50.
    stalled.advanceTo(ms(600));
    EXPECT_EQ(log, (std::vector<std::string>{"halfway x=50.000000", "done x=100.000000",
                                             "end step x=100.000000"}));
    EXPECT_EQ(Diagnostics::count(), 0u);
}

TEST_F(Tweens, ANewTweenOfAPropertyTakesItOverWithoutTheOldCompletion) {
    auto done = [&](std::string what) { return [&, what] { log.push_back(what); }; };
    scheduler().tween(piece(), {{TweenProperty::X, 100}, {TweenProperty::Y, 100}}, 300,
                      Easing::Default, done("xy"));
    scheduler().tween(at("r1"), {{TweenProperty::Rotation, 90}}, 300, Easing::Default,
                      done("other clip"));
    wait(150);
    // Started at 150 ms, this takes x from "xy" and is due at about 450 ms. The scale tween is due
    // at about 250 ms, "xy" and "other clip" at 300 ms in the order they were started, which gives
    // the order expected below.
    scheduler().tween(piece(), {{TweenProperty::X, -20}}, 300, Easing::Default, done("x again"));
    scheduler().tween(piece(), {{TweenProperty::ScaleX, 2}}, 100, Easing::Default, done("lost"));
    scheduler().tween(piece(), {{TweenProperty::ScaleX, 3}}, 100, Easing::Default, done("scale"));
    wait(1000);
    // "xy" kept its y and completes; "lost" had only its scale, taken over at once.
    EXPECT_EQ(log, (std::vector<std::string>{"scale", "xy", "other clip", "x again"}));
    EXPECT_EQ(piece()->x(), -20);
    EXPECT_EQ(piece()->y(), 100);
    EXPECT_EQ(piece()->scaleX(), 3);
    EXPECT_EQ(scheduler().runningTweens(), 0u);
    EXPECT_EQ(Diagnostics::count(), 0u);
}

TEST_F(Tweens, ATweenWhoseClipLeavesOrIsCancelledNeverCompletes) {
    int done = 0;
    const TweenId cancelled = scheduler().tween(at("r1"), {{TweenProperty::Y, 50}}, 300,
                                                Easing::Default, [&] { ++done; });
    scheduler().tween(piece(), {{TweenProperty::X, 100}}, 300, Easing::Default, [&] { ++done; });
    wait(100);
    scheduler().cancelTween(cancelled);
    // Sampled after the cancel, so the later comparison proves that further ticks leave the clip
    // where the tween stopped.
    const double y = at("r1")->y();
    wait(100);
    EXPECT_EQ(at("r1")->y(), y);
    // At about 200 ms the piece's tween still has 100 ms to run; leaving frame 1 removes its clip,
    // and the long wait shows that its completion is dropped too.
    root()->gotoAndStop(2);
    wait(1000);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(scheduler().runningTweens(), 0u);
    EXPECT_EQ(Diagnostics::count(), 0u);
}

// A wheel turns by +360 or -360 degrees from its recorded start: it goes all the way round and
// ends at exactly the angle where it began.
TEST_F(Tweens, AWholeTurnGoesAllTheWayRoundAndEndsWhereItBegan) {
    const ClipRef r1 = at("r1");
    for (double start : {0.0, 180.0, -90.0, 37.3, 179.5, -179.5}) {
        for (double turn : {360.0, -360.0}) {
            SCOPED_TRACE(testing::Message() << start << " by " << turn);
            r1->setRotation(start);
            // The target and the final check both build on the angle the clip reports, not on the
            // number passed to the setter.
            const double begun = r1->rotation();
            scheduler().tween(r1, {{TweenProperty::Rotation, begun + turn}}, 600, Easing::Default);
            double travelled = 0, last = begun;
            bool passedHalf = false;
            // The ticks must cover the whole 600 ms, that is at least 24 ms each, or the sum would
            // fall short of the turn.
            for (int i = 0; i < 25; ++i) {
                frames(1);
                // Takes the short way across the wrap: from 179 to -179 the plain difference is
                // -358, the remainder 2. This holds only while a tick turns the wheel by less than
                // 180 degrees.
                double step = std::remainder(r1->rotation() - last, 360.0);
                travelled += step;
                last = r1->rotation();
                // The end angle equals the start, so only the distance summed on the way tells a
                // full turn from no movement.
                passedHalf = passedHalf || std::abs(travelled) >= 180;
            }
            EXPECT_TRUE(passedHalf);
            EXPECT_NEAR(travelled, turn, 1e-6);
            // Exact on purpose, unlike the summed distance above: adding 360 to 37.3 and taking it
            // off again may lose low bits.
            EXPECT_EQ(r1->rotation(), begun);
        }
    }
    EXPECT_EQ(Diagnostics::count(), 0u);
}

// Times outside 0 to 1 are held at the ends: Linear at -1 gives 0 and Default at 2 gives 1. SineIn
// at 0.5 is 1 - cos(pi/4), about 0.293.
TEST(Easing, CurvesAndTheirEnds) {
    const struct {
        Easing e;
        double t, v;
    } cases[] = {
        {Easing::Default, 0, 0}, {Easing::Default, 0.5, 0.75},
        {Easing::Default, 1, 1}, {Easing::SineIn, 0.5, 1 - std::cos(3.14159265358979323846 / 4)},
        {Easing::SineIn, 1, 1},  {Easing::Linear, 0.25, 0.25},
        {Easing::Linear, -1, 0}, {Easing::Default, 2, 1},
    };
    for (const auto& c : cases) EXPECT_NEAR(ease(c.e, c.t), c.v, 1e-12) << c.t;
}

}  // namespace
