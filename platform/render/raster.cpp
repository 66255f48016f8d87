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
int coverageByte(float winding) {
    return static_cast<int>(coverage<rule>(winding) * 255.0f + 0.5f);
}

// Adds a span, or lengthens the last one when it ends where this begins with the same coverage.
void emit(Coverage& out, int y, int x0, int x1, int c) {
    if (c <= 0 || x1 <= x0) return;
    if (!out.empty()) {
        Span& last = out.back();
        if (last.y == y && last.x1 == x0 && last.coverage == c) {
            last.x1 = x1;
            return;
        }
    }
    out.push_back({y, x0, x1, static_cast<std::uint8_t>(std::min(c, 255))});
}

}  // namespace

void Rasterizer::cover(const Path& path, FillRule rule, const Target& target, Coverage& out) {
    if (target.isEmpty()) return;
    int firstRow = 0, lastRow = -1;
    if (!buildEdges(path, target, firstRow, lastRow)) return;
    cells_.assign(static_cast<std::size_t>(target.width()) + 2, 0.0f);
    active_.clear();
    written_.clear();
    nextEdge_ = 0;
    for (int y = firstRow; y <= lastRow; ++y) {
        admit(y, y + 1.0);
        for (const Edge& e : active_) accumulate(e, y, target);
        flushRow(y, rule, target, out);
        if (active_.empty() && nextEdge_ == edges_.size()) break;
    }
}

bool Rasterizer::buildEdges(const Path& path, const Target& target, int& firstRow, int& lastRow) {
    edges_.clear();
    constexpr double inf = std::numeric_limits<double>::infinity();
    double minX = inf, maxX = -inf;
    for (const Contour& c : path.contours) {
        for (std::size_t i = 0, n = c.size(); i < n && n >= 2; ++i) {
            const Point a = c[i], b = c[(i + 1) % n];
            if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) ||
                !std::isfinite(b.y)) {
                return false;
            }
            minX = std::min(minX, a.x);
            maxX = std::max(maxX, a.x);
            addEdge(a, b, target);
        }
    }
    // A shape wholly to one side of the target draws nothing there.
    if (edges_.empty() || maxX <= target.left || minX >= target.right) return false;
    std::sort(edges_.begin(), edges_.end(),
              [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });
    double minY = inf, maxY = -inf;
    for (const Edge& e : edges_) {
        minY = std::min(minY, e.y0);
        maxY = std::max(maxY, e.y1);
    }
    // The edges lie within the target now, so these are rows of it.
    firstRow = std::max(target.top, static_cast<int>(std::floor(minY)));
    lastRow = std::min(target.bottom - 1, static_cast<int>(std::ceil(maxY)) - 1);
    return firstRow <= lastRow;
}

namespace {

// Where along the way from a to b the value v lies, as a share from 0 to 1. Halved first, so
// that values at the far ends of the doubles do not overflow into infinities.
double shareOf(double v, double a, double b) {
    const double s = (v * 0.5 - a * 0.5) / (b * 0.5 - a * 0.5);
    return std::clamp(s, 0.0, 1.0);
}

// Weighted, not stepped, for the same reason.
double lerp(double a, double b, double s) {
    return (1 - s) * a + s * b;
}

Point along(Point a, Point b, double s) {
    return {lerp(a.x, b.x, s), lerp(a.y, b.y, s)};
}

}  // namespace

// The part of the edge from a to b that counts within the target. Above and below it nothing
// counts. Left of it an edge counts as lying on the target's left side, so that what it encloses
// still starts there; right of it, on the right side, which ends the last run of a row.
void Rasterizer::addEdge(Point a, Point b, const Target& target) {
    if (a.y == b.y) return;
    const bool down = a.y < b.y;
    const float dir = down ? 1.0f : -1.0f;
    Point top = down ? a : b, bottom = down ? b : a;
    const double t = target.top, bt = target.bottom, l = target.left, r = target.right;
    if (bottom.y <= t || top.y >= bt) return;
    const double lo = std::min(top.x, bottom.x), hi = std::max(top.x, bottom.x);
    if (top.y >= t && bottom.y <= bt && lo >= l && hi <= r) {
        pushEdge(top, bottom, dir);  // the usual case, taken as it is
        return;
    }
    if (top.y < t || bottom.y > bt) {
        const Point from = top, to = bottom;
        if (from.y < t) top = {lerp(from.x, to.x, shareOf(t, from.y, to.y)), t};
        if (to.y > bt) bottom = {lerp(from.x, to.x, shareOf(bt, from.y, to.y)), bt};
    }
    // The edge in up to three pieces: left of the target, across it, right of it.
    double cuts[4] = {0, 0, 0, 1};
    int n = 1;
    for (const double side : {l, r}) {
        if ((top.x < side) != (bottom.x < side)) cuts[n++] = shareOf(side, top.x, bottom.x);
    }
    cuts[n] = 1;
    if (n == 3 && cuts[1] > cuts[2]) std::swap(cuts[1], cuts[2]);
    for (int i = 0; i < n; ++i) {
        Point p = along(top, bottom, cuts[i]), q = along(top, bottom, cuts[i + 1]);
        const double mid = lerp(p.x, q.x, 0.5);
        if (mid <= l) {
            p.x = q.x = l;
        } else if (mid >= r) {
            p.x = q.x = r;
        } else {
            p.x = std::clamp(p.x, l, r);
            q.x = std::clamp(q.x, l, r);
        }
        pushEdge(p, q, dir);
    }
}

void Rasterizer::pushEdge(Point top, Point bottom, float dir) {
    if (!(bottom.y > top.y)) return;
    const double slope = (bottom.x - top.x) / (bottom.y - top.y);
    // Flatter than the doubles can say: it would add nothing a pixel could show.
    if (!std::isfinite(slope)) return;
    edges_.push_back({top.y, bottom.y, top.x, slope, dir});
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

void Rasterizer::flushRow(int y, FillRule rule, const Target& target, Coverage& out) {
    if (written_.empty()) return;
    // A row is written by a handful of edges: insertion sort beats anything cleverer.
    for (std::size_t i = 1; i < written_.size(); ++i) {
        const Cells r = written_[i];
        std::size_t j = i;
        for (; j > 0 && written_[j - 1].first > r.first; --j) written_[j] = written_[j - 1];
        written_[j] = r;
    }
    if (rule == FillRule::NonZero) {
        sweepRow<FillRule::NonZero>(y, target, out);
    } else {
        sweepRow<FillRule::EvenOdd>(y, target, out);
    }
    written_.clear();
}

template <FillRule rule>
void Rasterizer::sweepRow(int y, const Target& target, Coverage& out) {
    const int width = target.width(), left = target.left;
    float* cells = cells_.data();
    float winding = 0;
    int next = written_.front().first;  // the first cell not yet summed
    for (const Cells& r : written_) {
        if (r.first > next) {
            // Between edges nothing changes.
            emit(out, y, left + std::min(next, width), left + std::min(r.first, width),
                 coverageByte<rule>(winding));
            next = r.first;
        }
        const int shown = std::min(r.last, width - 1);
        for (int i = next; i <= r.last; ++i) {
            winding += std::exchange(cells[i], 0.0f);
            if (i <= shown) emit(out, y, left + i, left + i + 1, coverageByte<rule>(winding));
        }
        next = std::max(next, r.last + 1);
    }
}

void paint(const Coverage& coverage, Color color, const Target& target) {
    if (color.a == 0) return;
    const std::uint32_t solid = pack(color.r, color.g, color.b, 255);
    for (const Span& s : coverage) {
        // Spans were cut to this target's rectangle when they were made.
        std::uint32_t* p = target.row(s.y) + (s.x0 - target.left);
        std::uint32_t* const end = p + (s.x1 - s.x0);
        const int a = color.a == 255 ? s.coverage : div255(s.coverage * color.a);
        if (a >= 255) {
            std::fill(p, end, solid);
        } else if (a > 0) {
            for (; p < end; ++p) *p = mix(*p, solid, a);
        }
    }
}

}  // namespace platform::raster
