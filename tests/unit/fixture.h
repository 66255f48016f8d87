#pragma once
// Art built in code and a stage on virtual time, for the runtime's tests.
//
// Build the symbols first (children before the clips that place them), then call stage(): the
// stage is made on first use from the symbol marked as root.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/diagnostics.h"
#include "platform/runtime/stage.h"

namespace fixture {

using namespace platform;

constexpr Micros ms(std::int64_t n) {
    return n * 1000;
}

// Labels "a1".."an" on frames 1..n.
inline std::vector<FrameLabel> states(int n) {
    std::vector<FrameLabel> out;
    for (int i = 1; i <= n; ++i) out.push_back({"a" + std::to_string(i), i});
    return out;
}

inline Shape rect(double x, double y, double w, double h, FrameSpan span = {1, 1000}) {
    Shape s;
    s.kind = Shape::Kind::Rect;
    s.span = span;
    s.x = x;
    s.y = y;
    s.w = w;
    s.h = h;
    s.fill = Color{200, 0, 0, 255};
    return s;
}

inline Placement place(std::string name, const ClipDef& def, FrameSpan span = {1, 1000},
                       double x = 0, double y = 0) {
    Placement p;
    p.name = std::move(name);
    p.symbol = def.name;
    p.def = &def;
    p.span = span;
    p.x = x;
    p.y = y;
    return p;
}

class RuntimeTest : public ::testing::Test {
  public:
    void SetUp() override { Diagnostics::reset(); }

    // A new symbol; it may be changed until the stage is made.
    ClipDef& symbol(std::string name, int frames = 1, std::vector<FrameLabel> labels = {}) {
        ClipDef d;
        d.name = std::move(name);
        d.frames = frames;
        d.labels = std::move(labels);
        return lib_.add(std::move(d));
    }
    ClipDef& rootSymbol(int frames = 1, std::vector<FrameLabel> labels = {}) {
        ClipDef& d = symbol("Root", frames, std::move(labels));
        lib_.setRoot(&d);
        return d;
    }

    Stage& stage() {
        if (!stage_) stage_ = std::make_unique<Stage>(lib_, clock_);
        return *stage_;
    }
    Scheduler& scheduler() { return stage().scheduler(); }
    ClipRef root() { return stage().root(); }
    // The clip at a '/'-separated path of instance names under the root.
    ClipRef at(std::string_view path) {
        ClipRef c = root();
        while (!path.empty()) {
            const auto cut = path.find('/');
            c = c->child(path.substr(0, cut));
            path = cut == std::string_view::npos ? std::string_view() : path.substr(cut + 1);
        }
        return c;
    }

    Micros now() const { return clock_.now(); }
    void advanceTo(Micros t) { scheduler().advanceTo(t); }
    void wait(int ms) { advanceTo(now() + Micros{ms} * 1000); }
    // Lets the next n frame times of the 30 fps grid pass (ticks run where there is work).
    void frames(int n) {
        std::int64_t k = now() * kFramesPerSecond / 1'000'000;
        while (Scheduler::frameTime(k) <= now()) ++k;
        advanceTo(Scheduler::frameTime(k + n - 1));
    }
    void tap(Point p) {
        stage().pointerDown(p);
        stage().pointerUp(p);
    }

    Library lib_;
    VirtualClock clock_;
    std::unique_ptr<Stage> stage_;
};

}  // namespace fixture
