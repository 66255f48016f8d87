#pragma once
// The game as the replay program runs it: the shell on the stage, with whatever level table
// the program is linked with (the game's own, or a test's).

#include <memory>

#include "app/replay/game.h"

namespace replay {

std::unique_ptr<Game> makeGameAdapter(platform::Stage& stage, platform::Services& services);

}  // namespace replay
