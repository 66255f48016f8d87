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

// Lays the straight-alpha colour (r, g, b) with opacity a (0..255) over the pixel.
inline std::uint32_t over(std::uint32_t dst, int r, int g, int b, int a) {
    const auto div255 = [](int v) { return (v + 128 + ((v + 128) >> 8)) >> 8; };
    const int inv = 255 - a;
    const auto ch = [&](int shift, int src) {
        const int d = static_cast<int>((dst >> shift) & 0xFF);
        return static_cast<std::uint32_t>(div255(src * a + d * inv)) << shift;
    };
    const int da = static_cast<int>((dst >> pixel::kShiftA) & 0xFF);
    return ch(pixel::kShiftR, r) | ch(pixel::kShiftG, g) | ch(pixel::kShiftB, b) |
           static_cast<std::uint32_t>(a + div255(da * inv)) << pixel::kShiftA;
}

// Lays a premultiplied pixel over another.
inline std::uint32_t overPremultiplied(std::uint32_t dst, std::uint32_t src) {
    const int sa = static_cast<int>((src >> pixel::kShiftA) & 0xFF);
    if (sa == 0) return dst;
    if (sa == 255) return src;
    const int inv = 255 - sa;
    std::uint32_t out = 0;
    for (int shift : {pixel::kShiftR, pixel::kShiftG, pixel::kShiftB, pixel::kShiftA}) {
        const int s = static_cast<int>((src >> shift) & 0xFF);
        const int d = static_cast<int>((dst >> shift) & 0xFF);
        const int v = d * inv + 128;
        out |= static_cast<std::uint32_t>(std::min(255, s + ((v + (v >> 8)) >> 8))) << shift;
    }
    return out;
}

// Where a pixel's colour comes from while an outline is filled.
struct Paint {
    Color color;
};

enum class FillRule { EvenOdd, NonZero };

using Contour = std::vector<Point>;

// Outlines in canvas pixels; each contour is closed (its last point joins its first).
struct Path {
    std::vector<Contour> contours;
    void clear() { contours.clear(); }
    Contour& add() { return contours.emplace_back(); }
};

// A scanline filler: each pixel row is sampled on kSubRows sub-rows, and along each sub-row the
// spans are exact to 1/256 of a pixel, so edges of every slope come out smooth.
class Rasterizer {
public:
    static constexpr int kSubRows = 4;

    void fill(const Path& path, FillRule rule, Color color, const Target& target);

private:
    struct Edge {
        double y0, y1;  // y0 < y1
        double x0;      // x at y0
        double slope;   // dx / dy
        int dir;        // +1 downwards, -1 upwards
    };
    struct Crossing {
        double x;
        int dir;
    };
    bool buildEdges(const Path& path, const Target& target, int& firstRow, int& lastRow);
    void sampleSubRow(double y, FillRule rule, const Target& target);
    void addSpan(double x0, double x1, const Target& target);
    void flushRow(int y, Color color, const Target& target);
    static void sortByX(std::vector<Crossing>& v);

    std::vector<Edge> edges_;   // by y0
    std::size_t nextEdge_ = 0;  // the first edge not yet admitted to active_
    std::vector<Edge> active_;  // crossing the current sub-row
    std::vector<Crossing> crossings_;
    std::vector<std::int32_t> cells_;  // coverage deltas of the current row, from target.left
    int touchedMin_ = 0, touchedMax_ = -1;
};

}  // namespace platform::raster
