#pragma once
// What the replay program needs of the game it runs: a way to start it on a stage, and a few
// looks inside that a player cannot see (the save record of the level being played, the game's
// own invariants for the monkey).

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/stage.h"
#include "platform/runtime/value.h"
#include "platform/services/services.h"

namespace replay {

using Record = std::map<std::string, platform::Value, std::less<>>;

class Game {
  public:
    virtual ~Game() = default;
    // The save record of the level object on the game screen, as it would be written now
    // (without writing); nullopt when no level is on the game screen.
    virtual std::optional<Record> levelRecord() const { return std::nullopt; }
    // The app quits as the exit dialog's Yes would: every level object saves, then quit.
    virtual void quitSaving() {}
    // Brings the game to the level select page / into level k, as a player would; false when
    // the game cannot (the monkey then starts wherever the game stands).
    virtual bool goToLevelSelect() { return false; }
    virtual bool enterLevel(int k) {
        (void)k;
        return false;
    }
    // Violations of the game's own invariants, checked by the monkey after every event.
    virtual std::vector<std::string> invariantViolations() const { return {}; }
};

// Creates the game's application object on the stage's root clip, as the app's start does.
using GameFactory =
    std::function<std::unique_ptr<Game>(platform::Stage& stage, platform::Services& services)>;

// The art folder and factory the program was built with.
struct GameBuild {
    std::string artDir;
    GameFactory factory;
};

// The entry point of a replay program: parses the command line and runs.
int replayMain(int argc, char** argv, const GameBuild& build);

}  // namespace replay
