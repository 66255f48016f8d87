/*
 * Runs timers, frame ticks and tweens by due time against a Clock. Timers live in timers_, while
 * queue_ orders light entries that are checked against timers_ only on reaching the top. runDue
 * repeatedly takes the earlier of the next timer and the next frame, and sets running_ so that
 * now() gives callbacks the due time instead of the clock's reading. advanceTo drives the same
 * loop from one due time to the next on a virtual clock.
 */
#include "platform/runtime/scheduler.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace platform {

namespace {
std::int64_t steadyMicros() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
constexpr double kPi = 3.14159265358979323846;
}  // namespace

SteadyClock::SteadyClock() : start_(steadyMicros()) {}
Micros SteadyClock::now() const {
    return steadyMicros() - start_;
}

double ease(Easing e, double t) {
    t = std::clamp(t, 0.0, 1.0);
    switch (e) {
        case Easing::Default:
            // Fast first, then slowing: at t = 0.5 this gives 1 - 0.5 * 0.5 = 0.75.
            return 1.0 - (1.0 - t) * (1.0 - t);
        case Easing::SineIn:
            return 1.0 - std::cos(t * kPi / 2);
        case Easing::Linear:
            return t;
    }
    return t;
}

Scheduler::Scheduler(Clock& clock) : clock_(clock) {}

// A 100 ms delay set by a callback due at 500 ms is due at 600 ms, even if the clock already reads
// 530.
Micros Scheduler::now() const {
    return running_ ? *running_ : clock_.now();
}

// ---------------------------------------------------------------------------------------------
// Delays and intervals

void Scheduler::schedule(Timer t) {
    queue_.push({t.due, ++seq_, t.id});
    timers_.emplace(t.id, std::move(t));
}

TimerId Scheduler::after(int ms, std::function<void()> fn, Lifetime life) {
    const TimerId id = ++nextId_;
    schedule({id, now() + std::max(ms, 0) * Micros{1000}, 0, std::move(fn), life});
    return id;
}

TimerId Scheduler::every(int ms, std::function<void()> fn, Lifetime life) {
    const TimerId id = ++nextId_;
    // A period of zero marks a one-shot delay in runTimer and pendingDelays, so an interval is
    // kept to at least 1 ms.
    const Micros period = std::max(ms, 1) * Micros{1000};
    schedule({id, now() + period, period, std::move(fn), life});
    return id;
}

// The queue entry stays behind until dropStaleTimers finds that it has no timer.
void Scheduler::cancel(TimerId id) {
    timers_.erase(id);
}

bool Scheduler::pending(TimerId id) const {
    auto it = timers_.find(id);
    return it != timers_.end() && it->second.life.alive();
}

std::size_t Scheduler::pendingDelays() const {
    return static_cast<std::size_t>(std::count_if(
        timers_.begin(), timers_.end(),
        [](const auto& kv) { return kv.second.period == 0 && kv.second.life.alive(); }));
}

void Scheduler::dropStaleTimers() const {
    // Entries of cancelled timers, or of an interval since rescheduled, sink to the top lazily.
    while (!queue_.empty()) {
        const Due& d = queue_.top();
        auto it = timers_.find(d.id);
        if (it != timers_.end() && it->second.due == d.due && it->second.life.alive()) return;
        // A timer whose lifetime ended goes together with its entry. An entry with an outdated due
        // time is dropped alone, since the interval itself lives on under a newer entry.
        if (it != timers_.end() && !it->second.life.alive()) {
            const_cast<Scheduler*>(this)->timers_.erase(it);
        }
        queue_.pop();
    }
}

std::optional<Micros> Scheduler::nextTimerDue() const {
    dropStaleTimers();
    if (queue_.empty()) return std::nullopt;
    return queue_.top().due;
}

// Strictly after t: a frame falling exactly on t is passed over. The division only gives a first
// guess for the loop to raise.
std::int64_t Scheduler::firstFrameAfter(Micros t) const {
    std::int64_t k = t * kFramesPerSecond / 1'000'000;
    while (frameTime(k) <= t) ++k;
    return k;
}

bool Scheduler::frameWork() const {
    const bool work = frameWork_ && frameWork_();
    // Remembered so that the next wake knows the frame index has stood still.
    if (!work) idle_ = true;
    return work;
}

void Scheduler::wake() {
    if (!idle_) return;
    idle_ = false;
    // Otherwise the index would still name a frame from before the idle spell, and runDue would
    // tick at once for it.
    nextFrame_ = firstFrameAfter(now());
}

std::optional<Micros> Scheduler::nextDue() const {
    std::optional<Micros> due = nextTimerDue();
    if (frameWork()) {
        const Micros f = frameTime(nextFrame_);
        if (!due || f < *due) due = f;
    }
    return due;
}

void Scheduler::runTimer(TimerId id, Micros due) {
    auto it = timers_.find(id);
    // A tween's done callback, run by advanceTweens just before this, may have cancelled the
    // timer.
    if (it == timers_.end()) return;
    std::function<void()> fn;
    if (it->second.period == 0) {
        // Taken out and erased before the call, so the callback may freely add or cancel timers.
        fn = std::move(it->second.fn);
        timers_.erase(it);
    } else {
        Timer& t = it->second;
        fn = t.fn;  // the interval may stop itself while it runs
        Micros next = due + t.period;
        const Micros clockNow = clock_.now();
        // Missed periods are skipped but the rhythm is kept: with due 100, period 50 and the clock
        // at 230, next is 100 + 50 * (130 / 50 + 1) = 250.
        if (next <= clockNow) next = due + t.period * ((clockNow - due) / t.period + 1);
        t.due = next;
        queue_.push({next, ++seq_, id});
    }
    running_ = due;
    fn();
    running_.reset();
}

void Scheduler::runDue() {
    for (;;) {
        const Micros t = clock_.now();
        const std::optional<Micros> timer = nextTimerDue();
        const bool timerNow = timer && *timer <= t;
        const bool frameNow = frameWork() && frameTime(nextFrame_) <= t;
        // On a tie the timer runs before the frame.
        if (timerNow && (!frameNow || *timer <= frameTime(nextFrame_))) {
            const Due d = queue_.top();
            queue_.pop();
            // Tweens are brought up to the timer's due time first, so its callback sees clips
            // where they stand at that moment.
            advanceTweens(d.due);
            runTimer(d.id, d.due);
            continue;
        }
        if (!frameNow) break;
        // A late tick stands for every frame it missed, but not for frames after a timer still
        // to run: time as callbacks see it never goes back.
        std::int64_t k = nextFrame_;
        while (frameTime(k + 1) <= t && (!timer || frameTime(k + 1) < *timer)) ++k;
        // With frames 10 to 14 late and a timer due between 12 and 13, k stops at 12: one tick
        // stands for 10 to 12, the timer runs, then another tick covers 13 and 14.
        nextFrame_ = k + 1;
        ++framesRun_;
        running_ = frameTime(k);
        if (tick_) tick_();
        running_.reset();
    }
}

void Scheduler::advanceTo(Micros target) {
    auto* vc = dynamic_cast<VirtualClock*>(&clock_);
    // Other clocks cannot be set, so target is ignored and only what is due now runs.
    if (!vc) {
        runDue();
        return;
    }
    for (;;) {
        // Asked again on every pass, so work scheduled by a callback still runs if it is due by
        // target.
        const std::optional<Micros> due = nextDue();
        if (!due || *due > target) break;
        if (*due > vc->now()) vc->set(*due);
        runDue();
    }
    if (target > vc->now()) vc->set(target);
}

void Scheduler::setFrameDriver(std::function<void()> tick, std::function<bool()> frameWork) {
    tick_ = std::move(tick);
    frameWork_ = std::move(frameWork);
}

// ---------------------------------------------------------------------------------------------
// Tweens

void Scheduler::applyChannel(Clip& c, const Channel& ch, double k) {
    double v = ch.from + (ch.to - ch.from) * k;
    if (k >= 1.0) v = ch.to;  // the sum above may miss the target by a rounding step
    if (k >= 1.0 && ch.property == TweenProperty::Rotation) {
        // A wheel turned by whole turns ends at exactly the angle where it began.
        const double turns = (ch.to - ch.from) / 360.0;
        // From 30 to 390 is one whole turn, so the clip ends at 30.
        if (std::abs(turns - std::round(turns)) < 1e-9) v = ch.from;
    }
    switch (ch.property) {
        case TweenProperty::X:
            c.setX(v);
            break;
        case TweenProperty::Y:
            c.setY(v);
            break;
        case TweenProperty::Rotation:
            c.setRotation(v);
            break;
        case TweenProperty::ScaleX:
            c.setScale(v, c.scaleY());
            break;
        case TweenProperty::ScaleY:
            c.setScale(c.scaleX(), v);
            break;
    }
}

TweenId Scheduler::tween(const ClipRef& clip, std::vector<Target> targets, int ms, Easing easing,
                         std::function<void()> done, Lifetime life) {
    if (!clip.isSet()) {
        clip->x();  // counts the operation on a gone clip
        return 0;
    }
    // A property already moving on this clip is taken over by the new tween.
    for (auto& tw : tweens_) {
        if (!(tw.clip == clip)) continue;
        // Only shared properties are taken: an older tween of X and Y goes on moving Y when the
        // new one moves X.
        std::erase_if(tw.channels, [&](const Channel& ch) {
            return std::any_of(targets.begin(), targets.end(),
                               [&](const Target& t) { return t.property == ch.property; });
        });
    }
    // A tween that has lost all its channels goes without its done callback being run.
    std::erase_if(tweens_, [](const Tween& tw) { return tw.channels.empty(); });

    Tween tw;
    tw.id = ++nextId_;
    tw.clip = clip;
    // Start values are read from the clip now, so a takeover continues from wherever the older
    // tween had brought the property.
    for (const Target& t : targets) {
        double from = 0;
        switch (t.property) {
            case TweenProperty::X:
                from = clip->x();
                break;
            case TweenProperty::Y:
                from = clip->y();
                break;
            case TweenProperty::Rotation:
                from = clip->rotation();
                break;
            case TweenProperty::ScaleX:
                from = clip->scaleX();
                break;
            case TweenProperty::ScaleY:
                from = clip->scaleY();
                break;
        }
        tw.channels.push_back({t.property, from, t.to});
    }
    tw.start = now();
    tw.end = tw.start + std::max(ms, 0) * Micros{1000};
    tw.easing = easing;
    tw.done = std::move(done);
    tw.life = life;
    tw.seq = ++seq_;
    tweens_.push_back(std::move(tw));
    wake();
    return tweens_.back().id;
}

// No end value is applied and done is not called; the clip stays where the last step left it.
void Scheduler::cancelTween(TweenId id) {
    std::erase_if(tweens_, [&](const Tween& tw) { return tw.id == id; });
}

std::size_t Scheduler::runningTweens() const {
    return tweens_.size();
}

void Scheduler::advanceTweens(Micros t) {
    if (tweens_.empty()) return;
    // Completions first, in order of their end; each may start or replace tweens.
    for (;;) {
        // Repeated on each pass because a done callback may end a lifetime or remove a clip, and
        // the code below dereferences the clips that remain.
        std::erase_if(tweens_,
                      [](const Tween& tw) { return !tw.clip.isSet() || !tw.life.alive(); });
        auto it =
            std::min_element(tweens_.begin(), tweens_.end(), [](const Tween& a, const Tween& b) {
                return a.end != b.end ? a.end < b.end : a.seq < b.seq;
            });
        // A tween started by done is also finished in this loop if its end is not after t.
        if (it == tweens_.end() || it->end > t) break;
        // Moved out and erased first, since done may change tweens_ and invalidate the iterator.
        Tween tw = std::move(*it);
        tweens_.erase(it);
        for (const Channel& ch : tw.channels) applyChannel(*tw.clip, ch, 1.0);
        if (tw.done) {
            const auto saved = running_;
            // With no callback running, done sees the tween's own end, say 400 when t is 416, so a
            // tween chained there starts without a gap. Within a callback already at 416 it sees
            // 416, so time does not step back.
            running_ = std::max(tw.end, saved.value_or(tw.end));
            tw.done();
            running_ = saved;
        }
    }
    for (const Tween& tw : tweens_) {
        const double span = static_cast<double>(tw.end - tw.start);
        // A tween whose start lies after t gives a negative fraction, which ease clamps to 0.
        const double k = span > 0 ? ease(tw.easing, static_cast<double>(t - tw.start) / span) : 1.0;
        for (const Channel& ch : tw.channels) applyChannel(*tw.clip, ch, k);
    }
}

}  // namespace platform
