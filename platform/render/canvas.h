#pragma once
// A picture of the stage, as the window shows it and as a screenshot saves it.
//
// `pixels` holds width x height pixels, row by row from the top-left, with no padding between
// rows. Each pixel is four bytes in memory in the order R, G, B, A (SDL_PIXELFORMAT_RGBA32: on a
// little-endian machine the std::uint32_t reads 0xAABBGGRR). Use pack() and unpack() rather than
// shifting by hand. What the renderer draws is opaque: every alpha byte is 255.

#include <bit>
#include <cstdint>
#include <vector>

#include "platform/runtime/art.h"

namespace platform {

namespace pixel {
constexpr bool kLittle = std::endian::native == std::endian::little;
constexpr int kShiftR = kLittle ? 0 : 24;
constexpr int kShiftG = kLittle ? 8 : 16;
constexpr int kShiftB = kLittle ? 16 : 8;
constexpr int kShiftA = kLittle ? 24 : 0;
}  // namespace pixel

constexpr std::uint32_t pack(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    return std::uint32_t{r} << pixel::kShiftR | std::uint32_t{g} << pixel::kShiftG |
           std::uint32_t{b} << pixel::kShiftB | std::uint32_t{a} << pixel::kShiftA;
}
constexpr std::uint32_t pack(Color c) {
    return pack(c.r, c.g, c.b, c.a);
}
constexpr Color unpack(std::uint32_t p) {
    return {static_cast<std::uint8_t>(p >> pixel::kShiftR),
            static_cast<std::uint8_t>(p >> pixel::kShiftG),
            static_cast<std::uint8_t>(p >> pixel::kShiftB),
            static_cast<std::uint8_t>(p >> pixel::kShiftA)};
}

struct Canvas {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    // The pixel at column x, row y (both in range).
    Color at(int x, int y) const { return unpack(pixels[static_cast<std::size_t>(y) * width + x]); }
};

}  // namespace platform
