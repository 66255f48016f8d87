/*
 * Answers point and extent questions about a shape, looks up a clip's labels, and keeps clip
 * definitions findable by name. The shape tests work in the clip's own coordinates and treat the
 * filled area and the outline separately: contains() and area() ignore the stroke, while bounds()
 * and coversOpaque() take it in. In the library, clips_ owns the definitions in the order they
 * were added and slots_ is a hash table of indices into it. A clip is pushed onto clips_ before it
 * is entered in the table, because the table reads its name through that index.
 */
#include "platform/runtime/art.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>

namespace platform {

namespace {

bool inRoundedRect(double x, double y, double w, double h, double radius, Point p) {
    if (!(p.x >= x && p.x < x + w && p.y >= y && p.y < y + h)) return false;
    // The cap at half of each side keeps the clamp bounds below in order; a larger radius would
    // put the lower one above the upper, which std::clamp does not allow.
    const double r = std::min({radius, w / 2, h / 2});
    if (r <= 0) return true;
    // Outside the rounded corners?
    const double cx = std::clamp(p.x, x + r, x + w - r);
    // (cx, cy) is the nearest point of the box shrunk by r. For a 100 x 40 box at the origin with
    // radius 30, r becomes 20; the point (5, 5) clamps to (20, 20), and 15² + 15² = 450 exceeds
    // 400, so it is outside.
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
    // With no points j wraps to a huge value, but the loop ends before using it.
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const Point& a = pts[i];
        const Point& b = pts[j];
        // Counts the edges crossed by a ray going right from p; an odd count means inside. The
        // first test also rules out horizontal edges, so the division never meets a zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

double segmentDistance(Point a, Point b, Point p) {
    const double vx = b.x - a.x, vy = b.y - a.y;
    const double len2 = vx * vx + vy * vy;
    // Two equal points have no direction, so t stays 0 and the distance is taken to that point.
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
            // The stroke lies half on each side of the edge: with x 10, w 20 and a width of 4, the
            // band runs from 8 to 12 and from 28 to 32.
            const bool outer = p.x >= s.x - half && p.x < s.x + s.w + half && p.y >= s.y - half &&
                               p.y < s.y + s.h + half;
            const bool inner = p.x >= s.x + half && p.x < s.x + s.w - half && p.y >= s.y + half &&
                               p.y < s.y + s.h - half;
            return outer && !inner;
        }
        case Shape::Kind::Ellipse:
            // When the stroke is as wide as the ellipse, the inner size drops to zero or below,
            // inEllipse() returns false and the whole outer ellipse counts as outline.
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
            // Walls that meet in the middle leave the inner box without size, so nothing is cut
            // out and the frame is solid.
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

std::size_t Library::hashName(std::string_view name) {
    return std::hash<std::string_view>{}(name);
}

// Probes linearly from the hash's home slot, wrapping with the mask, so the table must be
// non-empty and a power of two in size. The search for an absent name ends only at a free slot,
// which the half-full limit guarantees. The kEmpty test comes first because such an index must not
// reach clips_.
template <class Name>
std::size_t Library::slotOf(const Name& name, std::size_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const Slot& s = slots_[at];
        if (s.index == kEmpty || (s.hash == hash && clips_[s.index]->name == name)) return at;
    }
}

std::size_t Library::indexOf(std::string_view name, std::size_t nameHash) const {
    if (slots_.empty()) return clips_.size();
    const Slot& s = slots_[slotOf(name, nameHash)];
    return s.index == kEmpty ? clips_.size() : s.index;
}

const ClipDef* Library::find(std::string_view name) const {
    const std::size_t at = indexOf(name, hashName(name));
    return at == clips_.size() ? nullptr : clips_[at].get();
}

// Clip `index` under its name, which is not in the table yet (or is, and then this one hides
// the other, as adding a name again did).
void Library::insert(std::size_t index, std::size_t hash) {
    // Growing moves the entries to new slots, so it has to happen before the slot is chosen.
    makeRoomFor(clips_.size());
    slots_[slotOf(clips_[index]->name, hash)] = {hash, index};
}

void Library::makeRoomFor(std::size_t clips) {
    if (clips * 2 <= slots_.size()) return;
    std::vector<Slot> old = std::move(slots_);
    // For 9 clips, 18 exceeds a table of 16, so the new size is bit_ceil(18) = 32.
    slots_.assign(std::max<std::size_t>(16, std::bit_ceil(clips * 2)), Slot{});
    for (const Slot& s : old) {
        if (s.index != kEmpty) slots_[slotOf(clips_[s.index]->name, s.hash)] = s;
    }
}

ClipDef& Library::add(ClipDef def) { return add(std::make_unique<ClipDef>(std::move(def))); }

ClipDef& Library::add(std::unique_ptr<ClipDef> def) {
    clips_.push_back(std::move(def));
    // A repeated name takes over the slot, while the earlier clip stays in clips_ and pointers to
    // it remain valid.
    insert(clips_.size() - 1, hashName(clips_.back()->name));
    return *clips_.back();
}

// Takes ownership of def only when the name is new; otherwise def stays with the caller. The hash
// must equal hashName(def->name), or find() would look in the wrong place.
const ClipDef* Library::addUnlessKnown(std::unique_ptr<ClipDef>& def, std::size_t nameHash) {
    if (!slots_.empty()) {
        const Slot& s = slots_[slotOf(def->name, nameHash)];
        if (s.index != kEmpty) return clips_[s.index].get();
    }
    clips_.push_back(std::move(def));
    insert(clips_.size() - 1, nameHash);
    return nullptr;
}

void Library::reserve(std::size_t clips) {
    clips_.reserve(clips);
    // Sizing the table up front spares the re-placing of entries while that many clips are added.
    makeRoomFor(clips);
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
