// Time: delays and intervals on one clock, their order, their rhythm, what happens when the
// machine falls behind, frame ticks skipped while idle, and scopes ending everything they own.

#include <functional>
#include <string>
#include <vector>

#include "fixture.h"

namespace {

using namespace fixture;

// A clock that moves only when set, without the scheduler's help: the machine stalling.
class StallingClock final : public Clock {
  public:
    Micros now() const override { return t; }
    Micros t = 0;
};

class Time : public RuntimeTest {
  public:
    void SetUp() override {
        RuntimeTest::SetUp();
        ClipDef& machine = symbol("Machine", 5, states(5));
        machine.shapes = {rect(0, 0, 10, 10)};
        rootSymbol(2).children = {place("m", machine, {1, 1})};
    }
    std::vector<std::string> log;
    std::function<void()> note(std::string what) {
        return [this, what] { log.push_back(what); };
    }
};

TEST_F(Time, TimersDueTogetherRunInTheOrderTheyWereStarted) {
    scheduler().after(300, note("end step"));
    scheduler().every(300, note("interval"));
    scheduler().after(100, [this] {
        log.push_back("100");
        // Counts from this callback's due time: due at 300, started after the others.
        scheduler().after(200, note("started at 100"));
    });
    scheduler().after(300, note("second 300"));
    advanceTo(ms(300));
    EXPECT_EQ(log, (std::vector<std::string>{"100", "end step", "interval", "second 300",
                                             "started at 100"}));
    EXPECT_EQ(Diagnostics::count(), 0u);
}

// Timers due on a frame's moment run before that frame's tick.
TEST_F(Time, AtATieTimersRunBeforeTheFrameTick) {
    ClipRef m = at("m");
    m->play();
    int frameSeen = 0;
    scheduler().after(static_cast<int>(Scheduler::frameTime(3) / 1000),
                      [&] { frameSeen = m->currentFrame(); });
    ASSERT_EQ(Scheduler::frameTime(3) % 1000, 0);
    frames(3);
    EXPECT_EQ(frameSeen, 3) << "two ticks before it, the third after it";
    EXPECT_EQ(m->currentFrame(), 4);
    EXPECT_EQ(Diagnostics::count(), 0u);
}

TEST_F(Time, AnIntervalKeepsItsRhythmAndARestartCountsFromTheTick) {
    wait(250);
    std::vector<Micros> ticks;
    TimerId countdown = 0;
    std::function<void()> tick = [&] {
        ticks.push_back(scheduler().now());
        if (ticks.size() == 3) {
            // At zero the countdown is stopped and started again as a new interval.
            scheduler().cancel(countdown);
            countdown = scheduler().every(1000, tick);
        }
    };
    countdown = scheduler().every(1000, tick);
    at("m")->play();  // frame ticks in between change nothing
    advanceTo(ms(5300));
    EXPECT_EQ(ticks, (std::vector<Micros>{ms(1250), ms(2250), ms(3250), ms(4250), ms(5250)}));
    EXPECT_EQ(Diagnostics::count(), 0u);
}

TEST_F(Time, CancellingIsIdempotentAndADueTimerCancelledNeverRuns) {
    TimerId second = 0;
    scheduler().after(500, [&] {
        log.push_back("first");
        scheduler().cancel(second);  // due at the same moment, not yet run
    });
    second = scheduler().after(500, note("second"));
    TimerId self = 0;
    self = scheduler().every(100, [&] {
        log.push_back("interval");
        scheduler().cancel(self);
    });
    const TimerId never = scheduler().after(200, note("never"));
    EXPECT_TRUE(scheduler().pending(never));
    EXPECT_EQ(scheduler().pendingDelays(), 3u);
    scheduler().cancel(never);
    scheduler().cancel(never);
    scheduler().cancel(12345);
    EXPECT_FALSE(scheduler().pending(never));
    advanceTo(ms(2000));
    EXPECT_EQ(log, (std::vector<std::string>{"interval", "first"}));
    EXPECT_EQ(scheduler().pendingDelays(), 0u);
    EXPECT_FALSE(scheduler().nextDue().has_value());
    EXPECT_EQ(Diagnostics::count(), 0u);
}

// A lost second is never made up: an interval that fell behind fires once and keeps its grid.
TEST(LateClock, ALateIntervalFiresOnceAndSkipsTheTicksItMissed) {
    StallingClock clock;
    Scheduler scheduler(clock);
    int runs = 0;
    scheduler.every(1000, [&] { ++runs; });
    clock.t = ms(3500);
    scheduler.runDue();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(scheduler.nextDue(), ms(4000));
    clock.t = ms(3999);
    scheduler.runDue();
    EXPECT_EQ(runs, 1);
    clock.t = ms(4000);
    scheduler.runDue();
    EXPECT_EQ(runs, 2);
}

// After a stall, everything overdue runs in the order of its time, and callbacks never see time
// go back: a late frame tick does not leap over a timer due before the frames it stands for.
TEST(LateClock, OverdueWorkRunsInTimeOrder) {
    Diagnostics::reset();
    Library lib;
    ClipDef def;
    def.name = "Root";
    def.frames = 100;
    lib.setRoot(&lib.add(def));
    StallingClock clock;
    Stage stage(lib, clock);
    Scheduler& s = stage.scheduler();
    std::vector<std::string> log;
    std::vector<Micros> seen;
    stage.root()->play();
    stage.root()->setEnterFrame([&] { seen.push_back(s.now()); });
    s.after(300, [&] {
        log.push_back("timer");
        seen.push_back(s.now());
    });
    s.tween(stage.root(), {{TweenProperty::X, 10}}, 500, Easing::Default, [&] {
        log.push_back("tween");
        seen.push_back(s.now());
    });
    clock.t = ms(1000);
    s.runDue();
    EXPECT_EQ(log, (std::vector<std::string>{"timer", "tween"}));
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(stage.root()->x(), 10);
    EXPECT_EQ(Diagnostics::count(), 0u);
}

// An idle game costs nothing: with nothing for a tick to do there is no tick. When work appears,
// the first tick is the first frame of the 30 fps grid after that moment.
TEST_F(Time, TicksAreSkippedWhileIdleAndResumeOnTheGrid) {
    int frameScripts = 0;
    std::vector<Micros> firstTicks;
    at("m")->addFrameScript(2, [&] {
        ++frameScripts;
        firstTicks.push_back(scheduler().now());
    });
    scheduler().every(1000, [] {});  // timers alone call for no frame tick
    advanceTo(ms(10'000));
    EXPECT_EQ(scheduler().framesRun(), 0);

    struct Case {
        const char* name;
        Micros workAppears;
        Micros firstTick;
    };
    const Case cases[] = {
        {"between two grid frames", ms(20'010), Scheduler::frameTime(601)},
        {"exactly on a grid frame", Scheduler::frameTime(900), Scheduler::frameTime(901)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        firstTicks.clear();
        at("m")->gotoAndStop(1);
        advanceTo(c.workAppears - ms(5000));
        const auto framesBefore = scheduler().framesRun();
        scheduler().after(5000, [&] { at("m")->play(); });
        advanceTo(c.workAppears + ms(1000));
        ASSERT_EQ(firstTicks.size(), 1u);
        EXPECT_EQ(firstTicks[0], c.firstTick);
        EXPECT_EQ(scheduler().framesRun() - framesBefore, 5) << "4 frames played, 1 to stop";
    }
    EXPECT_EQ(Diagnostics::count(), 0u);
}

// A level object's scope ends: nothing it started runs again, and nothing runs on the way out.
TEST_F(Time, AnEndedScopeCancelsEverythingItOwnsWithoutRunningIt) {
    Scope scope;
    const Lifetime life = scope.lifetime();
    int ran = 0;
    const Script count = [&] { ++ran; };
    const ClipRef m = at("m");
    scheduler().after(100, count, life);
    scheduler().every(100, count, life);
    scheduler().tween(m, {{TweenProperty::X, 100}}, 300, Easing::Linear, count, life);
    m->on(
        EventType::Press, [&](Event&) { ++ran; }, life);
    m->addFrameScript(1, count, life);  // pending
    m->addFrameScript(3, count, life);
    m->setEnterFrame(count, life);
    m->onRemoved(count, life);
    stage().onAnyRelease([&](Point) { ++ran; }, life);
    frames(1);
    EXPECT_EQ(ran, 2) << "the pending run and one per-frame callback before the end";
    ran = 0;
    const double x = m->x();

    scope.end();
    EXPECT_FALSE(m->hasListeners(EventType::Press));
    EXPECT_FALSE(m->hasEnterFrame());
    EXPECT_EQ(scheduler().pendingDelays(), 0u);
    m->addFrameScript(1, count, life);  // attached with an ended lifetime
    wait(1000);
    m->gotoAndStop(3);
    tap({5, 5});
    EXPECT_EQ(m->x(), x) << "the tween stopped where it was";
    root()->gotoAndStop(2);
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(scheduler().runningTweens(), 0u);
    EXPECT_EQ(Diagnostics::count(), 0u);
}

}  // namespace
