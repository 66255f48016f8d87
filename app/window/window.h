#pragma once
#include <string>

namespace roomescape {

struct WindowConfig {
    std::string artDir;
    std::string fontDir;
};

// Runs the game in a window until it quits or the window is closed; the exit status.
int runWindow(const WindowConfig& config);

}  // namespace roomescape
