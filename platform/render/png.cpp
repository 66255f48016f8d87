#include "platform/render/png.h"

#include <SDL.h>
#include <SDL_image.h>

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
    // SDL only reads the pixels here, whatever its signature says.
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(c.pixels.data()), c.width,
                                           c.height, 32, c.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return fail(error, std::string("no surface for the picture: ") + SDL_GetError());
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    if (!ok) return fail(error, "cannot write " + path + ": " + IMG_GetError());
    return true;
}

}  // namespace platform
