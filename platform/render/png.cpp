#include "platform/render/png.h"

#include <png.h>

namespace platform {

namespace {

bool fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}

}  // namespace

bool writePng(const Canvas& c, const std::string& path, std::string* error) {
    if (c.width <= 0 || c.height <= 0 ||
        c.pixels.size() != static_cast<std::size_t>(c.width) * c.height) {
        return fail(error, "the canvas has no picture of its size");
    }
    // The canvas's bytes are already R, G, B, A in memory, rows with no padding: the PNG's own
    // order, so they go out as they are.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(c.width);
    image.height = static_cast<png_uint_32>(c.height);
    image.format = PNG_FORMAT_RGBA;
    const bool ok = png_image_write_to_file(&image, path.c_str(), 0, c.pixels.data(), c.width * 4,
                                            nullptr) != 0;
    if (!ok) {
        const std::string why = image.message;
        png_image_free(&image);
        return fail(error, "cannot write " + path + ": " + why);
    }
    return true;
}

}  // namespace platform
