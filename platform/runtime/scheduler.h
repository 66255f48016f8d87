#pragma once
// One clock for everything that happens later: frame ticks (30 per second), one-shot delays,
// repeating intervals and tweens. Nothing runs on another thread; the program drives the
// scheduler by asking what is due next and running it.
//
// Ordering: everything due is run in order of (due time, start order). Before a delay or interval
// due at t runs, the tweens are brought to t, and tweens that end by t complete first, in order
// of their end. At a tie, delays and intervals run before the frame tick. A timer started from a
// callback counts from that callback's due time, so intervals never drift; an interval that
// falls behind the clock (the machine stalled) fires once and skips the ticks it missed.
//
// Times are in microseconds on the scheduler's clock; delays are given in milliseconds.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <queue>
#include <unordered_map>
#include <vector>

#include "platform/runtime/clip.h"
#include "platform/runtime/lifetime.h"

namespace platform {

using Micros = std::int64_t;
constexpr int kFramesPerSecond = 30;

class Clock {
  public:
    virtual ~Clock() = default;
    virtual Micros now() const = 0;
};

// Virtual time for the replay program and tests: it moves only when told.
class VirtualClock final : public Clock {
  public:
    Micros now() const override { return now_; }
    void set(Micros t) { now_ = t; }

  private:
    Micros now_ = 0;
};

// The machine's monotonic clock, from zero at construction.
class SteadyClock final : public Clock {
  public:
    SteadyClock();
    Micros now() const override;

  private:
    std::int64_t start_;
};

using TimerId = std::uint64_t;
using TweenId = std::uint64_t;

enum class TweenProperty { X, Y, Rotation, ScaleX, ScaleY };
enum class Easing {
    Default,  // quadratic ease-out
    SineIn,   // 1 - cos(t * pi / 2)
    Linear,
};
double ease(Easing e, double t);

class Scheduler {
  public:
    explicit Scheduler(Clock& clock);

    // The time callbacks see: the due time of what is running, or the clock between events.
    Micros now() const;
    Clock& clock() const { return clock_; }

    // A one-shot delay. Cancelling it (or ending its lifetime) before it is due stops it.
    TimerId after(int ms, std::function<void()> fn, Lifetime life = {});
    // A repeating interval; the first run comes one period after the start.
    TimerId every(int ms, std::function<void()> fn, Lifetime life = {});
    // Stops a delay or interval; a stopped timer never runs again, even when already due.
    // Cancelling an unknown or stopped timer changes nothing.
    void cancel(TimerId id);
    bool pending(TimerId id) const;
    // One-shot delays still to come (repeating intervals not counted).
    std::size_t pendingDelays() const;

    struct Target {
        TweenProperty property;
        double to;
    };
    // Moves the properties of a clip from their present values to the targets in ms milliseconds.
    // It ends exactly on the targets, then `done` runs. A tween of a property that another tween
    // of the same clip is moving takes that property over; a tween left with no property is
    // dropped without its completion, and so is one whose clip leaves the tree.
    TweenId tween(const ClipRef& clip, std::vector<Target> targets, int ms, Easing easing,
                  std::function<void()> done = {}, Lifetime life = {});
    void cancelTween(TweenId id);
    std::size_t runningTweens() const;

    // --- driving ---
    // The next moment something is due, if anything is. Frame ticks count only while
    // `frameWork` says there is something for a tick to do.
    std::optional<Micros> nextDue() const;
    // Runs everything due at the clock's present time, in order.
    void runDue();
    // For a VirtualClock: moves the clock to t, running everything due on the way.
    void advanceTo(Micros t);
    // Brings the tweens to time t, completing those that end by then.
    void advanceTweens(Micros t);

    // The frame tick and whether one is needed (set by the Stage).
    void setFrameDriver(std::function<void()> tick, std::function<bool()> frameWork);
    static Micros frameTime(std::int64_t k) { return k * 1'000'000 / kFramesPerSecond; }
    // Called when frame work appears: after an idle spell the next tick is the first frame of
    // the grid after now.
    void wake();
    std::int64_t framesRun() const { return framesRun_; }

  private:
    struct Timer {
        TimerId id;
        Micros due;
        Micros period;  // 0 for a delay
        std::function<void()> fn;
        Lifetime life;
    };
    struct Due {
        Micros due;
        std::uint64_t seq;
        TimerId id;
        bool operator>(const Due& o) const { return due != o.due ? due > o.due : seq > o.seq; }
    };
    struct Channel {
        TweenProperty property;
        double from, to;
    };
    struct Tween {
        TweenId id;
        ClipRef clip;
        std::vector<Channel> channels;
        Micros start, end;
        Easing easing;
        std::function<void()> done;
        Lifetime life;
        std::uint64_t seq;
    };

    void schedule(Timer t);
    std::optional<Micros> nextTimerDue() const;
    std::optional<Micros> nextTweenEnd() const;
    std::int64_t firstFrameAfter(Micros t) const;
    bool frameWork() const;  // notes an idle spell when there is none
    void dropStaleTimers() const;
    void runTimer(TimerId id, Micros due);
    static void applyChannel(Clip& c, const Channel& ch, double k);

    Clock& clock_;
    std::optional<Micros> running_;  // due time of the callback being run
    TimerId nextId_ = 0;
    std::uint64_t seq_ = 0;
    mutable std::priority_queue<Due, std::vector<Due>, std::greater<>> queue_;
    std::unordered_map<TimerId, Timer> timers_;
    std::vector<Tween> tweens_;
    std::function<void()> tick_;
    std::function<bool()> frameWork_;
    std::int64_t nextFrame_ = 1;  // index of the next frame tick on the grid
    mutable bool idle_ = true;
    std::int64_t framesRun_ = 0;
};

}  // namespace platform
