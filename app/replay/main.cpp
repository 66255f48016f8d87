// roomescape-replay: the game headless on a virtual clock, played by scripts.

#include "app/replay/game_adapter.h"

int main(int argc, char** argv) {
    return replay::replayMain(argc, argv, {ROOMESCAPE_ASSETS_DIR, &replay::makeGameAdapter});
}
