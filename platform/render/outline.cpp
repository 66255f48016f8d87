#include "platform/render/outline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::outline {

namespace {

using raster::Contour;
using raster::FillRule;
using raster::Path;

constexpr double kTolerance = 0.2;  // pixels a chord may stray from its curve

// How many pixels one local unit may become under m, in its most stretched direction.
double stretch(const Matrix& m) {
    return std::sqrt(std::max(m.a * m.a + m.b * m.b, m.c * m.c + m.d * m.d));
}

// Segments for a whole turn of a circle of the given radius in pixels.
int turnSegments(double radiusPx) {
    if (radiusPx <= 1) return 8;
    const double step = 2 * std::acos(1 - std::min(1.0, kTolerance / radiusPx));
    // A circle too large for the doubles to tell its chords apart gives no step at all.
    return raster::intWithin(std::ceil(2 * std::numbers::pi / step), 8, 360);
}

// Points along an elliptic arc from angle a0 to a1 (radians, clockwise on screen as y grows
// downwards), both ends included.
void arc(Contour& c, const Matrix& m, Point centre, double rx, double ry, double a0, double a1,
         int segments) {
    for (int i = 0; i <= segments; ++i) {
        const double t = a0 + (a1 - a0) * i / segments;
        c.push_back(m.apply({centre.x + rx * std::cos(t), centre.y + ry * std::sin(t)}));
    }
}

void addRect(Path& p, const Matrix& m, double x, double y, double w, double h) {
    if (w <= 0 || h <= 0) return;
    p.add() = {m.apply({x, y}), m.apply({x + w, y}), m.apply({x + w, y + h}), m.apply({x, y + h})};
}

void addRoundedRect(Path& p, const Matrix& m, double x, double y, double w, double h, double r) {
    r = std::min({r, w / 2, h / 2});
    if (r <= 0) return addRect(p, m, x, y, w, h);
    if (w <= 0 || h <= 0) return;
    const int quarter = std::max(2, turnSegments(r * stretch(m)) / 4);
    constexpr double q = std::numbers::pi / 2;
    Contour& c = p.add();
    arc(c, m, {x + w - r, y + r}, r, r, -q, 0, quarter);
    arc(c, m, {x + w - r, y + h - r}, r, r, 0, q, quarter);
    arc(c, m, {x + r, y + h - r}, r, r, q, 2 * q, quarter);
    arc(c, m, {x + r, y + r}, r, r, 2 * q, 3 * q, quarter);
}

// Clockwise when `clockwise`, which the non-zero rule needs to keep every piece of a stroke
// adding up rather than cancelling.
void addEllipse(Path& p, const Matrix& m, Point centre, double rx, double ry,
                bool clockwise = true) {
    if (rx <= 0 || ry <= 0) return;
    const int n = turnSegments(std::max(rx, ry) * stretch(m));
    Contour& c = p.add();
    const double turn = 2 * std::numbers::pi;
    arc(c, m, centre, rx, ry, 0, clockwise ? turn : -turn, n);
    c.pop_back();  // the end meets the start
}

// Turns the contours added since `from` the other way round: a hole under the non-zero rule.
void reverseFrom(Path& p, std::size_t from) {
    for (std::size_t i = from; i < p.contours.size(); ++i) {
        std::reverse(p.contours[i].begin(), p.contours[i].end());
    }
}

// A polygon's stroke: every side a band, every corner a disc, all wound the same way so that
// the non-zero rule joins them without gaps or holes.
void addPolygonStroke(Path& p, const Matrix& m, const std::vector<Point>& pts, double half) {
    for (std::size_t i = 0, n = pts.size(); i < n; ++i) {
        const Point a = pts[i], b = pts[(i + 1) % n];
        addEllipse(p, m, a, half, half, false);
        const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
        if (len <= 0) continue;
        const double nx = -dy / len * half, ny = dx / len * half;
        p.add() = {m.apply({a.x + nx, a.y + ny}), m.apply({b.x + nx, b.y + ny}),
                   m.apply({b.x - nx, b.y - ny}), m.apply({a.x - nx, a.y - ny})};
    }
}

}  // namespace

FillRule fill(const Shape& s, const Matrix& m, Path& out) {
    switch (s.kind) {
        case Shape::Kind::Rect:
            addRoundedRect(out, m, s.x, s.y, s.w, s.h, s.radius);
            break;
        case Shape::Kind::Ellipse:
            addEllipse(out, m, {s.x + s.w / 2, s.y + s.h / 2}, s.w / 2, s.h / 2);
            break;
        case Shape::Kind::Frame: {
            const double t = std::max(0.0, s.thickness);
            addRect(out, m, s.x, s.y, s.w, s.h);
            const std::size_t hole = out.contours.size();
            addRect(out, m, s.x + t, s.y + t, s.w - 2 * t, s.h - 2 * t);
            reverseFrom(out, hole);
            break;
        }
        case Shape::Kind::Polygon:
            // Crossing itself, a polygon is filled as the runtime hit-tests it: even-odd.
            if (s.points.size() >= 3) {
                Contour& c = out.add();
                for (const Point& q : s.points) c.push_back(m.apply(q));
            }
            return FillRule::EvenOdd;
        case Shape::Kind::Caption:
            break;
    }
    return FillRule::NonZero;
}

FillRule stroke(const Shape& s, const Matrix& m, Path& out) {
    const double half = s.strokeWidth / 2;
    if (half <= 0) return FillRule::NonZero;
    const std::size_t hole = out.contours.size() + 1;
    switch (s.kind) {
        case Shape::Kind::Rect:
        case Shape::Kind::Frame: {
            const double r = s.kind == Shape::Kind::Rect ? s.radius : 0;
            addRoundedRect(out, m, s.x - half, s.y - half, s.w + 2 * half, s.h + 2 * half,
                           r > 0 ? r + half : 0);
            addRoundedRect(out, m, s.x + half, s.y + half, s.w - 2 * half, s.h - 2 * half,
                           std::max(0.0, r - half));
            reverseFrom(out, hole);
            break;
        }
        case Shape::Kind::Ellipse: {
            const Point centre{s.x + s.w / 2, s.y + s.h / 2};
            addEllipse(out, m, centre, s.w / 2 + half, s.h / 2 + half);
            addEllipse(out, m, centre, s.w / 2 - half, s.h / 2 - half);
            reverseFrom(out, hole);
            break;
        }
        case Shape::Kind::Polygon:
            if (s.points.size() >= 2) addPolygonStroke(out, m, s.points, half);
            break;
        case Shape::Kind::Caption:
            break;
    }
    return FillRule::NonZero;
}

Rect paintBounds(const Shape& s) {
    const Rect b = s.area();
    if (b.isEmpty() && s.kind != Shape::Kind::Polygon) return b;
    const double half = s.stroke && s.kind != Shape::Kind::Caption ? s.strokeWidth / 2 : 0;
    return {b.left - half, b.top - half, b.right + half, b.bottom + half};
}

}  // namespace platform::outline
