// roomescape: the game in a window.
//
// The window keeps the stage's shape (960 x 640 and the banner's band below it): a resize is
// answered with the nearest size of that shape, and the stage is drawn at the size it takes in
// the window, filling its part exactly. The mouse's primary button is the pointer; Escape is
// Back, the Menu key and F10 are Menu, F3 is Search; losing focus or being minimised leaves the
// foreground. The loop sleeps until the next frame or timer is due, and draws only when
// something changed, so an idle game costs almost nothing.

#include <SDL.h>  // SDL may wrap main() on some systems

#include "app/window/window.h"
#include "platform/render/renderer.h"

int main(int, char**) {
    return roomescape::runWindow({ROOMESCAPE_ASSETS_DIR, platform::Renderer::kDefaultFontDir});
}
