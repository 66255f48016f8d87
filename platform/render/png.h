#pragma once
// Saving a canvas as a PNG file (screenshots of the replay program).

#include <string>

#include "platform/render/canvas.h"

namespace platform {

// Writes the canvas to `path`, replacing any file there. On failure returns false and, when
// `error` is given, says why there. Needs no display.
bool writePng(const Canvas& c, const std::string& path, std::string* error = nullptr);

}  // namespace platform
