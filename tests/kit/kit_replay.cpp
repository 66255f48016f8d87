// kit-replay: the replay program on the game's shell, with the kit's fixture level in level 1's
// place (tests/kit/levels.cpp) and its art in place of level 1's (gathered at build time).

#include "app/replay/game_adapter.h"

int main(int argc, char** argv) {
    return replay::replayMain(argc, argv, {KIT_ART_DIR, &replay::makeGameAdapter});
}
