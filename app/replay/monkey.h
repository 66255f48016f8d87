#pragma once
// The monkey: random player input against the game, checking its invariants after every event.
// The same seed gives the same run. Every input it makes is a command of the replay language,
// run by the same runner as a script, so a run up to any event can be written out and replayed.

#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "app/replay/runner.h"
#include "app/replay/session.h"

namespace replay {

struct MonkeyPlan {
    std::uint64_t events = 0;
    std::uint64_t seed = 1;
    // The level to enter first (0: the level select page) ...
    int level = 0;
    // ... or, false, random play from where the scripts run before left the game.
    bool enter = true;
    // What ran before the monkey (the scripts' commands, "base /" at each script's start) and
    // how to run it again: the program and its options; with a data folder of the caller's,
    // that folder's files as the run found them.
    std::vector<std::string> prefix;
    std::string program;
    std::vector<std::string> options;
    bool ownDataDir = false;
    std::map<std::string, std::string> dataFiles;
};

struct MonkeyResult {
    int passed = 0;  // events after which every invariant held
    int failed = 0;  // events after which one did not
};

MonkeyResult runMonkey(Session& session, Runner& runner, const MonkeyPlan& plan, std::ostream& out);

}  // namespace replay
