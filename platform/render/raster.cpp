#include "platform/render/raster.h"

#include <cmath>
#include <limits>

namespace platform::raster {

namespace {

constexpr int kFracBits = 8;
constexpr int kFrac = 1 << kFracBits;
constexpr int kFullCover = kFrac * Rasterizer::kSubRows;

bool inside(int winding, FillRule rule) {
    return rule == FillRule::EvenOdd ? (winding & 1) != 0 : winding != 0;
}

}  // namespace

void Rasterizer::fill(const Path& path, FillRule rule, Color color, const Target& target) {
    if (color.a == 0 || target.isEmpty()) return;
    int firstRow = 0, lastRow = -1;
    if (!buildEdges(path, target, firstRow, lastRow)) return;
    cells_.assign(static_cast<std::size_t>(target.width()) + 2, 0);
    active_.clear();
    nextEdge_ = 0;
    touchedMin_ = target.width();
    touchedMax_ = -1;
    for (int y = firstRow; y <= lastRow; ++y) {
        for (int k = 0; k < kSubRows; ++k) {
            sampleSubRow(y + (k + 0.5) / kSubRows, rule, target);
        }
        flushRow(y, color, target);
        if (active_.empty() && nextEdge_ == edges_.size()) break;
    }
}

bool Rasterizer::buildEdges(const Path& path, const Target& target, int& firstRow, int& lastRow) {
    edges_.clear();
    constexpr double inf = std::numeric_limits<double>::infinity();
    double minX = inf, maxX = -inf, minY = inf, maxY = -inf;
    for (const Contour& c : path.contours) {
        for (std::size_t i = 0, n = c.size(); i < n && n >= 2; ++i) {
            const Point a = c[i], b = c[(i + 1) % n];
            if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) ||
                !std::isfinite(b.y)) {
                return false;
            }
            minX = std::min(minX, a.x);
            maxX = std::max(maxX, a.x);
            if (a.y == b.y) continue;
            const bool down = a.y < b.y;
            const Point top = down ? a : b, bottom = down ? b : a;
            if (bottom.y <= target.top || top.y >= target.bottom) continue;
            edges_.push_back({top.y, bottom.y, top.x, (bottom.x - top.x) / (bottom.y - top.y),
                              down ? 1 : -1});
            minY = std::min(minY, top.y);
            maxY = std::max(maxY, bottom.y);
        }
    }
    // A shape wholly to one side of the target draws nothing there.
    if (edges_.empty() || maxX <= target.left || minX >= target.right) return false;
    std::sort(edges_.begin(), edges_.end(),
              [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });
    firstRow = std::max(target.top, static_cast<int>(std::floor(minY)));
    lastRow = std::min(target.bottom - 1, static_cast<int>(std::ceil(maxY)) - 1);
    return firstRow <= lastRow;
}

void Rasterizer::sampleSubRow(double y, FillRule rule, const Target& target) {
    while (nextEdge_ < edges_.size() && edges_[nextEdge_].y0 <= y) {
        active_.push_back(edges_[nextEdge_++]);
    }
    crossings_.clear();
    for (std::size_t i = 0; i < active_.size();) {
        const Edge& e = active_[i];
        if (e.y1 <= y) {
            active_[i] = active_.back();
            active_.pop_back();
            continue;
        }
        crossings_.push_back({e.x0 + (y - e.y0) * e.slope, e.dir});
        ++i;
    }
    sortByX(crossings_);
    int winding = 0;
    double start = 0;
    for (const Crossing& c : crossings_) {
        const bool was = inside(winding, rule);
        winding += c.dir;
        const bool now = inside(winding, rule);
        if (!was && now) start = c.x;
        if (was && !now) addSpan(start, c.x, target);
    }
}

// Adds the span [x0, x1) of one sub-row as coverage deltas: a pixel's coverage is the running
// sum of the cells up to it, so a span costs four additions whatever its length.
void Rasterizer::addSpan(double x0, double x1, const Target& target) {
    const double w = target.width();
    const double a = std::clamp(x0 - target.left, 0.0, w);
    const double b = std::clamp(x1 - target.left, 0.0, w);
    if (b <= a) return;
    const int ia = static_cast<int>(a * kFrac), ib = static_cast<int>(b * kFrac);
    const int i0 = ia >> kFracBits, f0 = ia & (kFrac - 1);
    const int i1 = ib >> kFracBits, f1 = ib & (kFrac - 1);
    cells_[i0] += kFrac - f0;
    cells_[i0 + 1] += f0;
    cells_[i1] -= kFrac - f1;
    cells_[i1 + 1] -= f1;
    touchedMin_ = std::min(touchedMin_, i0);
    touchedMax_ = std::max(touchedMax_, i1 + 1);
}

void Rasterizer::flushRow(int y, Color color, const Target& target) {
    if (touchedMax_ < touchedMin_) return;
    std::uint32_t* row = target.row(y);
    const std::uint32_t solid = pack(color);
    const bool opaque = color.a == 255;
    const int end = std::min(touchedMax_, target.width() - 1);
    int cover = 0;
    for (int i = touchedMin_; i <= touchedMax_; ++i) {
        cover += cells_[i];
        cells_[i] = 0;
        if (cover <= 0 || i > end) continue;
        if (cover >= kFullCover && opaque) {
            row[i] = solid;
            continue;
        }
        const int a = color.a * std::min(cover, kFullCover) / kFullCover;
        if (a > 0) row[i] = over(row[i], color.r, color.g, color.b, a);
    }
    touchedMin_ = target.width();
    touchedMax_ = -1;
}

// A sub-row crosses a handful of edges: insertion sort beats anything cleverer.
void Rasterizer::sortByX(std::vector<Crossing>& v) {
    for (std::size_t i = 1; i < v.size(); ++i) {
        const Crossing c = v[i];
        std::size_t j = i;
        for (; j > 0 && v[j - 1].x > c.x; --j) v[j] = v[j - 1];
        v[j] = c;
    }
}

}  // namespace platform::raster
