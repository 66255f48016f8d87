#pragma once
// Filling outlines with anti-aliased edges, and the pixel blending everything else shares.
//
// All drawing happens in canvas pixels: pixel (i, j) covers [i, i+1) x [j, j+1). A Target is a
// window onto a pixel buffer that covers a rectangle of the canvas (the canvas itself, or an
// offscreen layer for a clip with a glow); drawing outside that rectangle is cut away. Pixels hold
// premultiplied colour in the canvas byte order (canvas.h): an opaque canvas stays opaque, and a
// transparent layer gathers both colour and coverage.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/render/canvas.h"
#include "platform/runtime/geometry.h"

namespace platform::raster {

struct Target {
    std::uint32_t* pixels = nullptr;
    int left = 0, top = 0, right = 0, bottom = 0;  // the canvas rectangle the buffer covers

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    // The first pixel of canvas row y, which must lie in [top, bottom).
    std::uint32_t* row(int y) const {
        return pixels + static_cast<std::ptrdiff_t>(y - top) * width();
    }
    bool isEmpty() const { return right <= left || bottom <= top; }
};

// v as an int within [lo, hi], however far out it lies, or lo if it is not a number at all: a
// transform can say anything, and pixels are counted in ints.
inline int intWithin(double v, int lo, int hi) {
    if (!(v > lo)) return lo;
    if (!(v < hi)) return hi;
    return static_cast<int>(v);
}

inline int div255(int v) {
    return (v + 128 + ((v + 128) >> 8)) >> 8;
}

// Lays a premultiplied pixel of opacity 255 - inv over another: two channels at a time, each in
// its own 16 bits, so the order of the channels in the pixel does not matter.
inline std::uint32_t overPremultiplied(std::uint32_t dst, std::uint32_t src, int inv) {
    constexpr std::uint32_t kLow = 0x00FF00FFu;
    const auto k = static_cast<std::uint32_t>(inv);
    std::uint32_t lo = (dst & kLow) * k + 0x00800080u;
    lo = ((lo + ((lo >> 8) & kLow)) >> 8) & kLow;
    std::uint32_t hi = ((dst >> 8) & kLow) * k + 0x00800080u;
    hi = (hi + ((hi >> 8) & kLow)) & ~kLow;
    return src + (lo | hi);
}

inline std::uint32_t overPremultiplied(std::uint32_t dst, std::uint32_t src) {
    return overPremultiplied(dst, src, 255 - static_cast<int>((src >> pixel::kShiftA) & 0xFF));
}

// Lays an opaque pixel over another at opacity a (0..255).
inline std::uint32_t mix(std::uint32_t dst, std::uint32_t opaque, int a) {
    constexpr std::uint32_t kLow = 0x00FF00FFu;
    const auto k = static_cast<std::uint32_t>(255 - a), ka = static_cast<std::uint32_t>(a);
    std::uint32_t lo = (dst & kLow) * k + (opaque & kLow) * ka + 0x00800080u;
    lo = ((lo + ((lo >> 8) & kLow)) >> 8) & kLow;
    std::uint32_t hi = ((dst >> 8) & kLow) * k + ((opaque >> 8) & kLow) * ka + 0x00800080u;
    hi = (hi + ((hi >> 8) & kLow)) & ~kLow;
    return lo | hi;
}

// Lays the colour (r, g, b) with opacity a (0..255) over the pixel; the colour's own alpha is
// left out.
inline std::uint32_t over(std::uint32_t dst, Color c, int a) {
    const std::uint32_t opaque = pack(c.r, c.g, c.b, 255);
    return a >= 255 ? opaque : mix(dst, opaque, a);
}

enum class FillRule { EvenOdd, NonZero };

using Contour = std::vector<Point>;

// Outlines in canvas pixels; each contour is closed (its last point joins its first).
struct Path {
    std::vector<Contour> contours;
    void clear() { contours.clear(); }
    Contour& add() { return contours.emplace_back(); }
};

// A stretch of one pixel row with the same coverage (1..255), in canvas pixels: [x0, x1) on row y.
struct Span {
    int y, x0, x1;
    std::uint8_t coverage;
};
using Coverage = std::vector<Span>;

// A scanline filler with exact coverage: each edge adds, row by row, the area it leaves to its
// right in every pixel it passes through, so a pixel's coverage is the running sum along its
// row. Edges of every slope come out smooth at the cost of a few additions per edge and row, and
// between the edges a row comes out in runs: the inside of a shape is one span per row and the
// hole of a frame none. Edges are cut to the target first, so that an outline reaching however
// far past it costs no more than one within it.
class Rasterizer {
  public:
    // Appends the outline's coverage within the target to `out`, row by row.
    void cover(const Path& path, FillRule rule, const Target& target, Coverage& out);

  private:
    struct Edge {
        double y0, y1;  // y0 < y1
        double x0;      // x at y0
        double slope;   // dx / dy
        float dir;      // +1 downwards, -1 upwards
    };
    struct Cells {
        int first, last;  // a range of cells of the current row that an edge wrote to
    };
    bool buildEdges(const Path& path, const Target& target, int& firstRow, int& lastRow);
    void addEdge(Point a, Point b, const Target& target);
    void pushEdge(Point top, Point bottom, float dir);
    void admit(double top, double bottom);
    void accumulate(const Edge& e, double top, const Target& target);
    void flushRow(int y, FillRule rule, const Target& target, Coverage& out);
    template <FillRule rule>
    void sweepRow(int y, const Target& target, Coverage& out);

    std::vector<Edge> edges_;   // by y0
    std::size_t nextEdge_ = 0;  // the first edge not yet admitted to active_
    std::vector<Edge> active_;  // crossing the current row
    std::vector<float> cells_;  // coverage deltas of the current row, from target.left
    std::vector<Cells> written_;
};

// Lays the colour onto the target through coverage made for that same target.
void paint(const Coverage& coverage, Color color, const Target& target);

}  // namespace platform::raster
