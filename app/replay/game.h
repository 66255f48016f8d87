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

// What the monkey found wrong after an event, and, when the game can say it in the replay
// language, a check that held before that event and fails after it.
struct Violation {
    std::string what;
    std::string check;
};

class Game {
  public:
    virtual ~Game() = default;
    // The save record of the level object on the game screen, as it would be written now
    // (without writing), or its key `only` alone when one is named (empty when the level has
    // no such key); nullopt when no level is on the game screen.
    virtual std::optional<Record> levelRecord(std::string_view only) const {
        (void)only;
        return std::nullopt;
    }
    // The app quits as the exit dialog's Yes would: every level object saves, then quit.
    virtual void quitSaving() {}
    // The next command (in the replay language) that brings the game from where it stands to
    // where random play starts: level k's game screen, continued when its start page offers
    // Continue, or the level select page for k = 0. nullopt once there, or when the game
    // cannot get there. The monkey runs these as a script of its own, so a run can be replayed.
    virtual std::optional<std::string> stepToStart(int k) {
        (void)k;
        return std::nullopt;
    }
    // The level on the game screen, 0 when none.
    virtual int levelInPlay() const { return 0; }
    // How much more (or less) often than an ordinary one an armed clip is tapped by the monkey,
    // in a run that keeps to level `level` (0: to none): the buttons that throw the run's
    // progress away (New over a saved game, leaving the level, quitting) are worth little.
    // 1 by default; 0 never.
    virtual double tapWeight(const platform::ClipRef& clip, int level) const {
        (void)clip;
        (void)level;
        return 1;
    }
    // Violations of the game's own invariants, checked by the monkey after every event: what
    // must hold at any moment ...
    virtual std::vector<std::string> invariantViolations() const { return {}; }
    // ... and what must hold from one event to the next (flags never cleared within a game,
    // every record written since the last call loads). The first call of a game only takes
    // note of where it stands.
    virtual std::vector<Violation> changeViolations() { return {}; }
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
