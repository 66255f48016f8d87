// roomescape: the game in a window.
//
// The stage (960 x 640) is drawn offscreen and stretched to the window, in both directions
// (exact fit). The mouse's primary button is the pointer; Escape is Back, the Menu key and F10
// are Menu, F3 is Search; losing focus or being minimised leaves the foreground. The loop sleeps
// until the next frame or timer is due, and draws only when something changed, so an idle game
// costs almost nothing.

#include <SDL.h>  // SDL may wrap main() on some systems

#include "app/window/window.h"
#include "platform/render/renderer.h"

int main(int, char**) {
    return roomescape::runWindow({ROOMESCAPE_ASSETS_DIR, platform::Renderer::kDefaultFontDir});
}
