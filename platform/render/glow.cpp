/*
 * Turns a layer's opacity into a coloured halo and blends both onto a target. blurFor fixes the
 * box in whole pixels, and reachX and reachY tell from that box how far the halo can spread.
 * composite then copies the layer's alpha into the scratch buffer, blurs it there in place, and
 * walks the overlap of layer and target pixel by pixel. The layer itself is only read, so its own
 * pixels stay sharp.
 */
#include "platform/render/glow.h"

#include <algorithm>
#include <cmath>

namespace platform::glow {

namespace {

// Never below 1, a box that changes nothing and that blurOpacity skips; 4 units at scale 1.5 give
// 6 pixels.
int boxPixels(double units, double scale) {
    return std::max(1, static_cast<int>(std::lround(units * scale)));
}

// A box of `box` values around each of the n values of a row, in place; `sums` is working room.
// The running sums are padded at both ends so that the box never needs cutting at the edges.
void boxRow(float* v, int n, int box, std::vector<float>& sums) {
    // An even box reaches one further forward than back: 4 gives before = 1 and after = 2, plus
    // the value itself.
    const int before = (box - 1) / 2, after = box / 2;
    sums.assign(static_cast<std::size_t>(before + n + 1 + after), 0.0f);
    // q[i] is the sum of the first i values, so the difference taken below covers v[i - before] to
    // v[i + after]. The zeros before q and the repeated total after q[n] make values outside the
    // row count as 0.
    float* q = sums.data() + before;
    for (int i = 0; i < n; ++i) q[i + 1] = q[i] + v[i];
    for (int i = 1; i <= after; ++i) q[n + i] = q[n];
    const float scale = 1.0f / static_cast<float>(box);
    for (int i = 0; i < n; ++i) v[i] = (sums[i + box] - sums[i]) * scale;
}

// The same down the columns, all columns at once so that memory is read row by row.
void boxColumns(float* v, int w, int h, int box, std::vector<float>& copy,
                std::vector<float>& running) {
    // The rows leaving the box must be subtracted with their old values, which v no longer holds
    // by then.
    copy.assign(v, v + static_cast<std::ptrdiff_t>(w) * h);
    running.assign(static_cast<std::size_t>(w), 0);
    const int before = (box - 1) / 2, after = box / 2;
    const float scale = 1.0f / static_cast<float>(box);
    const auto row = [&](int y) { return copy.data() + static_cast<std::ptrdiff_t>(y) * w; };
    // Row `after` is left out here because the main loop adds it at y = 0.
    for (int y = 0; y < std::min(after, h); ++y) {
        for (int x = 0; x < w; ++x) running[x] += row(y)[x];
    }
    for (int y = 0; y < h; ++y) {
        if (y + after < h) {
            const float* in = row(y + after);
            for (int x = 0; x < w; ++x) running[x] += in[x];
        }
        if (y - before - 1 >= 0) {
            const float* out = row(y - before - 1);
            for (int x = 0; x < w; ++x) running[x] -= out[x];
        }
        float* dst = v + static_cast<std::ptrdiff_t>(y) * w;
        for (int x = 0; x < w; ++x) dst[x] = running[x] * scale;
    }
}

// Each pass blurs the result of the one before, which rounds the box's straight ramp into a softer
// fall-off.
void blurOpacity(float* v, int w, int h, const Blur& b) {
    std::vector<float> a, c;
    for (int pass = 0; pass < b.passes; ++pass) {
        if (b.width > 1) {
            for (int y = 0; y < h; ++y)
                boxRow(v + static_cast<std::ptrdiff_t>(y) * w, w, b.width, a);
        }
        if (b.height > 1) boxColumns(v, w, h, b.height, a, c);
    }
}

int opacityOf(std::uint32_t px) {
    return static_cast<int>((px >> pixel::kShiftA) & 0xFF);
}

std::uint32_t tinted(std::uint32_t dst, Color c, float a) {
    const int ai = static_cast<int>(std::min(a, 1.0f) * 255.0f + 0.5f);
    return ai > 0 ? raster::over(dst, c, ai) : dst;
}

// One pixel of the clip (`own`, premultiplied) and its halo (`spread`, 0..1 before strength).
std::uint32_t glowPixel(std::uint32_t d, std::uint32_t own, float spread, const Glow& g,
                        float strength, float alpha) {
    const int ownA = opacityOf(own);
    if (ownA == 0 && spread <= 0) return d;
    if (!g.inner) {
        if (ownA == 255 && !g.knockout) return own;
        float a = std::min(1.0f, spread * strength) * alpha;
        // The halo fades as the clip's own coverage grows: at ownA = 51 four fifths of it stay, at
        // 255 none.
        if (g.knockout) a *= 1 - static_cast<float>(ownA) / 255.0f;
        d = tinted(d, g.color, a);
        return g.knockout ? d : raster::overPremultiplied(d, own);
    }
    if (ownA == 0) return d;
    if (!g.knockout) d = raster::overPremultiplied(d, own);
    // Deep inside, the blurred opacity is near 1 and the glow vanishes; near an edge it drops, so
    // the glow grows.
    const float edge = std::min(1.0f, (1 - spread) * strength);
    return tinted(d, g.color, edge * alpha * static_cast<float>(ownA) / 255.0f);
}

}  // namespace

Blur blurFor(const Glow& g, double scaleX, double scaleY) {
    return {boxPixels(g.blurX, scaleX), boxPixels(g.blurY, scaleY), std::clamp(g.quality, 1, 3)};
}

// One pass carries opacity at most width / 2 pixels, and one more is kept spare; width 6 with 3
// passes gives 12.
int reachX(const Blur& b) {
    return b.passes * (b.width / 2 + 1);
}
int reachY(const Blur& b) {
    return b.passes * (b.height / 2 + 1);
}

void composite(const Glow& g, const Blur& blur, const raster::Target& layer,
               const raster::Target& target, std::vector<float>& scratch) {
    const int w = layer.width(), h = layer.height();
    if (w <= 0 || h <= 0) return;
    const std::size_t n = static_cast<std::size_t>(w) * h;
    scratch.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        scratch[i] = static_cast<float>(opacityOf(layer.pixels[i])) / 255.0f;
    }
    // The whole layer is blurred before cutting to the target, since pixels outside the target
    // still add to the halo inside it.
    blurOpacity(scratch.data(), w, h, blur);

    const float strength = static_cast<float>(std::max(0.0, g.strength));
    const float alpha =
        static_cast<float>(std::clamp(g.alpha, 0.0, 1.0)) * static_cast<float>(g.color.a) / 255.0f;
    const int x0 = std::max(layer.left, target.left), x1 = std::min(layer.right, target.right);
    const int y0 = std::max(layer.top, target.top), y1 = std::min(layer.bottom, target.bottom);
    const bool plain = !g.inner && !g.knockout;
    // mix needs an opaque colour; the colour's own alpha is already in `alpha`.
    const std::uint32_t tint = pack(g.color.r, g.color.g, g.color.b, 255);
    const float peak = alpha * 255.0f;
    for (int y = y0; y < y1; ++y) {
        const std::uint32_t* src = layer.row(y) + (x0 - layer.left);
        const float* halo =
            scratch.data() + static_cast<std::ptrdiff_t>(y - layer.top) * w + (x0 - layer.left);
        std::uint32_t* dst = target.row(y) + (x0 - target.left);
        for (int i = 0; i < x1 - x0; ++i) {
            if (!plain) {
                dst[i] = glowPixel(dst[i], src[i], halo[i], g, strength, alpha);
                continue;
            }
            // The usual outer glow: the clip where it is opaque, else its halo under it.
            const int own = opacityOf(src[i]);
            if (own == 255) {
                dst[i] = src[i];
                continue;
            }
            // With alpha 0.5, peak is 127.5, so a saturated halo gives a = 128.
            const int a = static_cast<int>(std::min(1.0f, halo[i] * strength) * peak + 0.5f);
            std::uint32_t d = a > 0 ? raster::mix(dst[i], tint, a) : dst[i];
            dst[i] = own > 0 ? raster::overPremultiplied(d, src[i]) : d;
        }
    }
}

}  // namespace platform::glow
