#pragma once
// The window's shape: the stage (960 x 640) with the banner's band below it (50 stage units),
// at one scale in both directions, so that the stage fills its part of the window exactly and
// nothing on it is stretched.
//
// Window widths go in steps of three pixels: the stage is then exactly 3 : 2 (a width of 3k
// gives a stage 2k high); only the band, which holds nothing but the banner, may be a part of a
// pixel off its share.

#include <algorithm>
#include <cmath>

#include "platform/runtime/stage.h"

namespace roomescape::window_shape {

// The banner's band below the stage, in stage units.
constexpr int kBandUnits = 50;

struct Size {
    int w = 0;
    int h = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

struct Box {
    int x = 0, y = 0, w = 0, h = 0;
    friend bool operator==(const Box&, const Box&) = default;
};

// The window of the stage's shape whose stage is 3k pixels wide.
constexpr Size ofStep(int k) {
    const int w = 3 * k;
    const int stageW = static_cast<int>(platform::Stage::kWidth);
    return {w, 2 * k + (w * kBandUnits + stageW / 2) / stageW};
}

// The smallest window offered: the stage at half its size.
constexpr int kSmallestStep = 160;
constexpr Size kSmallest = ofStep(kSmallestStep);
// The window as it opens on a display with room for it: the stage at its own size.
constexpr Size kNatural = ofStep(static_cast<int>(platform::Stage::kWidth) / 3);

// The size of the stage's shape nearest to `requested` (by the distance between the corners),
// never under kSmallest. A size of the shape is its own answer.
inline Size nearest(Size requested) {
    // Past the step where both sides outgrow the request, every step lies farther. The band's
    // rounding makes the distance ripple from step to step, so each is measured.
    const int last = std::max(kSmallestStep, std::max(requested.w / 3, requested.h / 2) + 1);
    auto distance = [&](Size s) {
        const double dx = s.w - requested.w, dy = s.h - requested.h;
        return dx * dx + dy * dy;
    };
    Size best = ofStep(kSmallestStep);
    for (int k = kSmallestStep + 1; k <= last; ++k) {
        if (distance(ofStep(k)) < distance(best)) best = ofStep(k);
    }
    return best;
}

// The largest size of the stage's shape that fits in `room`, never under kSmallest.
inline Size largestWithin(Size room) {
    int k = std::max(kSmallestStep, room.w / 3);
    while (k > kSmallestStep && ofStep(k).h > room.h) --k;
    return ofStep(k);
}

// Where the stage and the band lie in a window of any size: the largest of the shape that fits,
// in the middle. A window of the shape is filled exactly; one the system holds at another size
// (maximised, full screen, a tiling desktop) shows bars beside or above it, never a stretch.
struct Layout {
    Box stage;
    Box band;
};

inline Layout layoutFor(Size window) {
    int k = std::max(1, window.w / 3);
    while (k > 1 && ofStep(k).h > window.h) --k;
    const Size s = ofStep(k);
    const int x = std::max(0, (window.w - s.w) / 2);
    const int y = std::max(0, (window.h - s.h) / 2);
    return {{x, y, s.w, 2 * k}, {x, y + 2 * k, s.w, s.h - 2 * k}};
}

}  // namespace roomescape::window_shape
