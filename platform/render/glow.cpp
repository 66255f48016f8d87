#include "platform/render/glow.h"

#include <algorithm>
#include <cmath>

namespace platform::glow {

namespace {

int boxPixels(double units, double scale) {
    return std::max(1, static_cast<int>(std::lround(units * scale)));
}

// One box pass along n values `stride` apart; `line` is room for n + 1 running sums.
void boxLine(float* v, int n, int stride, int box, std::vector<float>& line) {
    line.resize(static_cast<std::size_t>(n) + 1);
    line[0] = 0;
    for (int i = 0; i < n; ++i) line[i + 1] = line[i] + v[static_cast<std::ptrdiff_t>(i) * stride];
    const int before = (box - 1) / 2, after = box / 2;
    const float scale = 1.0f / static_cast<float>(box);
    for (int i = 0; i < n; ++i) {
        const int lo = std::max(0, i - before), hi = std::min(n, i + after + 1);
        v[static_cast<std::ptrdiff_t>(i) * stride] = (line[hi] - line[lo]) * scale;
    }
}

void blurOpacity(float* v, int w, int h, const Blur& b, std::vector<float>& line) {
    for (int pass = 0; pass < b.passes; ++pass) {
        if (b.width > 1) {
            for (int y = 0; y < h; ++y) boxLine(v + static_cast<std::ptrdiff_t>(y) * w, w, 1, b.width, line);
        }
        if (b.height > 1) {
            for (int x = 0; x < w; ++x) boxLine(v + x, h, w, b.height, line);
        }
    }
}

float opacity(std::uint32_t px) {
    return static_cast<float>((px >> pixel::kShiftA) & 0xFF) / 255.0f;
}

std::uint32_t tinted(std::uint32_t dst, Color c, float a) {
    const int ai = static_cast<int>(std::lround(std::clamp(a, 0.0f, 1.0f) * 255.0f));
    return ai > 0 ? raster::over(dst, c.r, c.g, c.b, ai) : dst;
}

}  // namespace

Blur blurFor(const Glow& g, double scaleX, double scaleY) {
    return {boxPixels(g.blurX, scaleX), boxPixels(g.blurY, scaleY), std::clamp(g.quality, 1, 3)};
}

int reachX(const Blur& b) { return b.passes * (b.width / 2 + 1); }
int reachY(const Blur& b) { return b.passes * (b.height / 2 + 1); }

void composite(const Glow& g, const Blur& blur, const raster::Target& layer,
               const raster::Target& target, std::vector<float>& scratch) {
    const int w = layer.width(), h = layer.height();
    if (w <= 0 || h <= 0) return;
    const std::size_t n = static_cast<std::size_t>(w) * h;
    scratch.resize(n);
    for (std::size_t i = 0; i < n; ++i) scratch[i] = opacity(layer.pixels[i]);
    std::vector<float> line;
    blurOpacity(scratch.data(), w, h, blur, line);

    const float strength = static_cast<float>(std::max(0.0, g.strength));
    const float alpha =
        static_cast<float>(std::clamp(g.alpha, 0.0, 1.0)) * static_cast<float>(g.color.a) / 255.0f;
    const int x0 = std::max(layer.left, target.left), x1 = std::min(layer.right, target.right);
    const int y0 = std::max(layer.top, target.top), y1 = std::min(layer.bottom, target.bottom);
    for (int y = y0; y < y1; ++y) {
        const std::uint32_t* src = layer.row(y);
        const float* halo = scratch.data() + static_cast<std::ptrdiff_t>(y - layer.top) * w;
        std::uint32_t* dst = target.row(y);
        for (int x = x0; x < x1; ++x) {
            const std::uint32_t own = src[x - layer.left];
            const float ownA = opacity(own), spread = halo[x - layer.left];
            std::uint32_t& d = dst[x - target.left];
            if (!g.inner) {
                const float a = std::min(1.0f, spread * strength) * alpha;
                d = tinted(d, g.color, g.knockout ? a * (1 - ownA) : a);
                if (!g.knockout) d = raster::overPremultiplied(d, own);
            } else {
                if (!g.knockout) d = raster::overPremultiplied(d, own);
                d = tinted(d, g.color, std::min(1.0f, (1 - spread) * strength) * alpha * ownA);
            }
        }
    }
}

}  // namespace platform::glow
