#include "app/replay/game.h"

// Until the game's classes exist, the replay program runs the art alone.
int main(int argc, char** argv) {
    return replay::replayMain(argc, argv, {ROOMESCAPE_ASSETS_DIR, {}});
}
