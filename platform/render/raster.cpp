#include "platform/render/raster.h"

#include <cmath>
#include <limits>

namespace platform::raster {

namespace {

// The share of a pixel covered, from the signed sum of the windings that reach it.
template <FillRule rule>
float coverage(float winding) {
    const float w = std::abs(winding);
    if constexpr (rule == FillRule::NonZero) {
        return std::min(1.0f, w);
    } else {
        const float turn = w - 2.0f * static_cast<float>(static_cast<int>(w * 0.5f));  // [0, 2)
        return turn > 1.0f ? 2.0f - turn : turn;
    }
}

int ceilOf(double v) {
    const int i = static_cast<int>(v);
    return i < v ? i + 1 : i;
}

template <FillRule rule>
int opacityOf(float winding, float alpha) {
    return static_cast<int>(coverage<rule>(winding) * alpha + 0.5f);
}

void paintPixel(std::uint32_t& px, int a, Color color) {
    if (a >= 255) {
        px = pack(color.r, color.g, color.b, 255);
    } else if (a > 0) {
        px = over(px, color, a);
    }
}

void paintRun(std::uint32_t* from, std::uint32_t* to, int a, Color color) {
    if (a >= 255) {
        std::fill(from, to, pack(color.r, color.g, color.b, 255));
    } else if (a > 0) {
        const std::uint32_t src = premultiplied(color, a);
        for (std::uint32_t* p = from; p < to; ++p) *p = overPremultiplied(*p, src, 255 - a);
    }
}

}  // namespace

void Rasterizer::fill(const Path& path, FillRule rule, Color color, const Target& target) {
    if (color.a == 0 || target.isEmpty()) return;
    int firstRow = 0, lastRow = -1;
    if (!buildEdges(path, target, firstRow, lastRow)) return;
    cells_.assign(static_cast<std::size_t>(target.width()) + 2, 0.0f);
    active_.clear();
    written_.clear();
    nextEdge_ = 0;
    for (int y = firstRow; y <= lastRow; ++y) {
        admit(y, y + 1.0);
        for (const Edge& e : active_) accumulate(e, y, target);
        flushRow(y, rule, color, target);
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
                              down ? 1.0f : -1.0f});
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

// Brings in the edges that begin above `bottom` and lets go of those that ended by `top`.
void Rasterizer::admit(double top, double bottom) {
    while (nextEdge_ < edges_.size() && edges_[nextEdge_].y0 < bottom) {
        active_.push_back(edges_[nextEdge_++]);
    }
    for (std::size_t i = 0; i < active_.size();) {
        if (active_[i].y1 <= top) {
            active_[i] = active_.back();
            active_.pop_back();
        } else {
            ++i;
        }
    }
}

// Adds the part of the edge within the row starting at `top`. Left of the target an edge counts
// as lying on its left side, so that what it encloses still starts there.
void Rasterizer::accumulate(const Edge& e, double top, const Target& target) {
    const double ya = std::max(top, e.y0), yb = std::min(top + 1, e.y1);
    if (yb <= ya) return;
    const double w = target.width();
    const double xa = std::clamp(e.x0 + (ya - e.y0) * e.slope - target.left, 0.0, w);
    const double xb = std::clamp(e.x0 + (yb - e.y0) * e.slope - target.left, 0.0, w);
    const float d = static_cast<float>(yb - ya) * e.dir;
    const double lo = std::min(xa, xb), hi = std::max(xa, xb);
    const int i0 = static_cast<int>(lo), i1 = ceilOf(hi);
    float* c = cells_.data();
    if (i1 <= i0 + 1) {
        // Within one pixel: the area right of the edge there, and all of it beyond.
        const auto mid = static_cast<float>(0.5 * (xa + xb) - i0);
        c[i0] += d * (1 - mid);
        c[i0 + 1] += d * mid;
        written_.push_back({i0, i0 + 1});
        return;
    }
    // Across several pixels: the triangle in the first, even steps in between, the rest last.
    const double s = 1 / (hi - lo);
    const double f0 = lo - i0, f1 = hi - (i1 - 1);
    const double a0 = 0.5 * s * (1 - f0) * (1 - f0), am = 0.5 * s * f1 * f1;
    c[i0] += static_cast<float>(d * a0);
    if (i1 == i0 + 2) {
        c[i0 + 1] += static_cast<float>(d * (1 - a0 - am));
    } else {
        const double a1 = s * (1.5 - f0);
        c[i0 + 1] += static_cast<float>(d * (a1 - a0));
        const auto step = static_cast<float>(d * s);
        for (int i = i0 + 2; i < i1 - 1; ++i) c[i] += step;
        const double a2 = a1 + (i1 - i0 - 3) * s;
        c[i1 - 1] += static_cast<float>(d * (1 - a2 - am));
    }
    c[i1] += static_cast<float>(d * am);
    written_.push_back({i0, i1});
}

void Rasterizer::flushRow(int y, FillRule rule, Color color, const Target& target) {
    if (written_.empty()) return;
    // A row is written by a handful of edges: insertion sort beats anything cleverer.
    for (std::size_t i = 1; i < written_.size(); ++i) {
        const Cells r = written_[i];
        std::size_t j = i;
        for (; j > 0 && written_[j - 1].first > r.first; --j) written_[j] = written_[j - 1];
        written_[j] = r;
    }
    if (rule == FillRule::NonZero) {
        paintRow<FillRule::NonZero>(target.row(y), target.width(), color);
    } else {
        paintRow<FillRule::EvenOdd>(target.row(y), target.width(), color);
    }
    written_.clear();
}

template <FillRule rule>
void Rasterizer::paintRow(std::uint32_t* row, int width, Color color) {
    const auto alpha = static_cast<float>(color.a);
    float* cells = cells_.data();
    float winding = 0;
    int next = written_.front().first;  // the first cell not yet summed
    for (const Cells& r : written_) {
        if (r.first > next) {
            // Between edges nothing changes.
            paintRun(row + std::min(next, width), row + std::min(r.first, width),
                     opacityOf<rule>(winding, alpha), color);
            next = r.first;
        }
        const int painted = std::min(r.last, width - 1);
        for (int i = next; i <= r.last; ++i) {
            winding += std::exchange(cells[i], 0.0f);
            if (i <= painted) paintPixel(row[i], opacityOf<rule>(winding, alpha), color);
        }
        next = std::max(next, r.last + 1);
    }
}

}  // namespace platform::raster
