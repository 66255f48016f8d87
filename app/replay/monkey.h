#pragma once
// The monkey: random player input against the game, checking its invariants after every event.
// The same seed gives the same run.

#include <cstdint>
#include <iosfwd>

#include "app/replay/session.h"

namespace replay {

struct MonkeyResult {
    int passed = 0;  // events after which every invariant held
    int failed = 0;  // events after which one did not
};

MonkeyResult runMonkey(Session& session, std::uint64_t events, std::uint64_t seed, int level,
                       std::ostream& out);

}  // namespace replay
