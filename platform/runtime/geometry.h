#pragma once
// Points, rectangles and 2D affine transforms in stage units (the stage is 960 x 640; y grows
// downwards; rotation is in degrees, clockwise, as on screen).

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

struct Point {
    double x = 0;
    double y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
    double left = 0, top = 0, right = 0, bottom = 0;

    static Rect empty() {
        constexpr double inf = std::numeric_limits<double>::infinity();
        return {inf, inf, -inf, -inf};
    }
    static Rect xywh(double x, double y, double w, double h) { return {x, y, x + w, y + h}; }
    bool isEmpty() const { return !(left < right && top < bottom); }
    double width() const { return isEmpty() ? 0 : right - left; }
    double height() const { return isEmpty() ? 0 : bottom - top; }
    bool contains(Point p) const {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
    Rect united(const Rect& o) const {
        if (o.isEmpty()) return *this;
        if (isEmpty()) return o;
        return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right),
                std::max(bottom, o.bottom)};
    }
    // The rect moved by (dx, dy), as a matrix that only moves would map it.
    Rect moved(double dx, double dy) const {
        return isEmpty() ? *this : Rect{left + dx, top + dy, right + dx, bottom + dy};
    }
    Rect intersected(const Rect& o) const {
        Rect r{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
               std::min(bottom, o.bottom)};
        return r.isEmpty() ? empty() : r;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// x' = a*x + c*y + tx ; y' = b*x + d*y + ty
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix compose(double x, double y, double rotationDeg, double sx, double sy) {
        const double r = rotationDeg * (3.14159265358979323846 / 180.0);
        const double cs = std::cos(r), sn = std::sin(r);
        return {cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
    }
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // this * o: apply o first, then this.
    Matrix operator*(const Matrix& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    bool invertible() const { return std::abs(a * d - b * c) > 1e-12; }
    Matrix inverted() const {
        const double det = a * d - b * c;
        if (std::abs(det) <= 1e-12) return {0, 0, 0, 0, 0, 0};
        const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    Rect mapRect(const Rect& r) const {
        if (r.isEmpty()) return r;
        // Most clips are only moved or scaled: the corners then map edge to edge.
        if (b == 0 && c == 0) {
            const double x0 = a * r.left + tx, x1 = a * r.right + tx;
            const double y0 = d * r.top + ty, y1 = d * r.bottom + ty;
            return {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
        }
        const Point q[4] = {apply({r.left, r.top}), apply({r.right, r.top}),
                            apply({r.left, r.bottom}), apply({r.right, r.bottom})};
        Rect out{q[0].x, q[0].y, q[0].x, q[0].y};
        for (const Point& p : q) {
            out.left = std::min(out.left, p.x);
            out.top = std::min(out.top, p.y);
            out.right = std::max(out.right, p.x);
            out.bottom = std::max(out.bottom, p.y);
        }
        return out;
    }
};

}  // namespace platform
