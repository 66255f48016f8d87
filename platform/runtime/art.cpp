#include "platform/runtime/art.h"

#include <cmath>

namespace platform {

namespace {

bool inRoundedRect(double x, double y, double w, double h, double radius, Point p) {
    if (!(p.x >= x && p.x < x + w && p.y >= y && p.y < y + h)) return false;
    const double r = std::min({radius, w / 2, h / 2});
    if (r <= 0) return true;
    // Outside the rounded corners?
    const double cx = std::clamp(p.x, x + r, x + w - r);
    const double cy = std::clamp(p.y, y + r, y + h - r);
    const double dx = p.x - cx, dy = p.y - cy;
    return dx * dx + dy * dy <= r * r;
}

bool inEllipse(double x, double y, double w, double h, Point p) {
    if (w <= 0 || h <= 0) return false;
    const double rx = w / 2, ry = h / 2;
    const double dx = (p.x - (x + rx)) / rx, dy = (p.y - (y + ry)) / ry;
    return dx * dx + dy * dy <= 1.0;
}

bool inPolygon(const std::vector<Point>& pts, Point p) {
    bool inside = false;
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const Point& a = pts[i];
        const Point& b = pts[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

double segmentDistance(Point a, Point b, Point p) {
    const double vx = b.x - a.x, vy = b.y - a.y;
    const double len2 = vx * vx + vy * vy;
    double t = len2 > 0 ? ((p.x - a.x) * vx + (p.y - a.y) * vy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    const double dx = a.x + t * vx - p.x, dy = a.y + t * vy - p.y;
    return std::sqrt(dx * dx + dy * dy);
}

bool onOutline(const Shape& s, Point p) {
    const double half = s.strokeWidth / 2;
    switch (s.kind) {
        case Shape::Kind::Rect:
        case Shape::Kind::Frame: {
            const bool outer = p.x >= s.x - half && p.x < s.x + s.w + half && p.y >= s.y - half &&
                               p.y < s.y + s.h + half;
            const bool inner = p.x >= s.x + half && p.x < s.x + s.w - half && p.y >= s.y + half &&
                               p.y < s.y + s.h - half;
            return outer && !inner;
        }
        case Shape::Kind::Ellipse:
            return inEllipse(s.x - half, s.y - half, s.w + 2 * half, s.h + 2 * half, p) &&
                   !inEllipse(s.x + half, s.y + half, s.w - 2 * half, s.h - 2 * half, p);
        case Shape::Kind::Polygon:
            for (std::size_t i = 0, j = s.points.size() - 1; i < s.points.size(); j = i++) {
                if (segmentDistance(s.points[j], s.points[i], p) <= half) return true;
            }
            return false;
        case Shape::Kind::Caption:
            return false;
    }
    return false;
}

}  // namespace

Rect Shape::bounds() const {
    Rect r = area();
    if (stroke && strokeWidth > 0 && !r.isEmpty()) {
        const double half = strokeWidth / 2;  // the outline straddles the edge
        r = {r.left - half, r.top - half, r.right + half, r.bottom + half};
    }
    return r;
}

Rect Shape::area() const {
    if (kind == Kind::Polygon) {
        Rect r = Rect::empty();
        if (points.empty()) return r;
        r = {points[0].x, points[0].y, points[0].x, points[0].y};
        for (const Point& q : points) {
            r.left = std::min(r.left, q.x);
            r.top = std::min(r.top, q.y);
            r.right = std::max(r.right, q.x);
            r.bottom = std::max(r.bottom, q.y);
        }
        return r;
    }
    return Rect::xywh(x, y, w, h);
}

bool Shape::contains(Point p) const {
    switch (kind) {
        case Kind::Rect:
            return inRoundedRect(x, y, w, h, radius, p);
        case Kind::Ellipse:
            return inEllipse(x, y, w, h, p);
        case Kind::Frame:
            return inRoundedRect(x, y, w, h, 0, p) &&
                   !inRoundedRect(x + thickness, y + thickness, w - 2 * thickness,
                                  h - 2 * thickness, 0, p);
        case Kind::Polygon:
            return points.size() >= 3 && inPolygon(points, p);
        case Kind::Caption:
            return false;
    }
    return false;
}

bool Shape::coversOpaque(Point p) const {
    if (fill && fill->a > 0 && contains(p)) return true;
    return stroke && stroke->a > 0 && strokeWidth > 0 && onOutline(*this, p);
}

int ClipDef::frameOf(std::string_view label) const {
    for (const FrameLabel& l : labels) {
        if (l.name == label) return l.frame;
    }
    return 0;
}

const FrameLabel* ClipDef::labelAt(int frame) const {
    for (const FrameLabel& l : labels) {
        if (l.frame == frame) return &l;
    }
    return nullptr;
}

const ClipDef* Library::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

ClipDef& Library::add(ClipDef def) { return add(std::make_unique<ClipDef>(std::move(def))); }

ClipDef& Library::add(std::unique_ptr<ClipDef> def) {
    clips_.push_back(std::move(def));
    ClipDef& d = *clips_.back();
    byName_[d.name] = &d;
    return d;
}

const ClipDef* Library::addUnlessKnown(std::unique_ptr<ClipDef>& def) {
    // Keyed by the def's own name, which stays where it is once the def is in the library.
    const auto [at, added] = byName_.try_emplace(def->name, def.get());
    if (!added) return at->second;
    clips_.push_back(std::move(def));
    return nullptr;
}

void Library::reserve(std::size_t clips) {
    clips_.reserve(clips);
    byName_.reserve(clips);
}

const ClipDef& Library::emptyDef() {
    static const ClipDef def = [] {
        ClipDef d;
        d.name = "(empty)";
        d.frames = 1;
        return d;
    }();
    return def;
}

}  // namespace platform
