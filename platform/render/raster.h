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

inline int div255(int v) { return (v + 128 + ((v + 128) >> 8)) >> 8; }

// The colour at opacity a (0..255), premultiplied, as a pixel.
inline std::uint32_t premultiplied(Color c, int a) {
    return pack(static_cast<std::uint8_t>(div255(c.r * a)), static_cast<std::uint8_t>(div255(c.g * a)),
                static_cast<std::uint8_t>(div255(c.b * a)), static_cast<std::uint8_t>(a));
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

// Lays the colour (r, g, b) with opacity a (0..255) over the pixel.
inline std::uint32_t over(std::uint32_t dst, Color c, int a) {
    if (a >= 255) return pack(c.r, c.g, c.b, 255);
    return overPremultiplied(dst, premultiplied(c, a), 255 - a);
}

enum class FillRule { EvenOdd, NonZero };

using Contour = std::vector<Point>;

// Outlines in canvas pixels; each contour is closed (its last point joins its first).
struct Path {
    std::vector<Contour> contours;
    void clear() { contours.clear(); }
    Contour& add() { return contours.emplace_back(); }
};

// A scanline filler with exact coverage: each edge adds, row by row, the area it leaves to its
// right in every pixel it passes through, so a pixel's coverage is the running sum along its
// row. Edges of every slope come out smooth at the cost of a few additions per edge and row, and
// between the edges a row is painted in runs: the inside of a shape is a plain fill and the hole
// of a frame costs nothing.
class Rasterizer {
public:
    void fill(const Path& path, FillRule rule, Color color, const Target& target);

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
    void admit(double top, double bottom);
    void accumulate(const Edge& e, double top, const Target& target);
    void flushRow(int y, FillRule rule, Color color, const Target& target);
    template <FillRule rule>
    void paintRow(std::uint32_t* row, int width, Color color);

    std::vector<Edge> edges_;   // by y0
    std::size_t nextEdge_ = 0;  // the first edge not yet admitted to active_
    std::vector<Edge> active_;  // crossing the current row
    std::vector<float> cells_;  // coverage deltas of the current row, from target.left
    std::vector<Cells> written_;
};

}  // namespace platform::raster
