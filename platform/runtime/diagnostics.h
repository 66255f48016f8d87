#pragma once
// The diagnostic log and the count of operations that found nothing to act on.
//
// Game code never sees these: an operation on a clip that is gone, a move to a label the art does
// not have, a frame out of range, all do nothing and are counted here. (A child looked up by a
// name it does not show is simply none: game code tests for that.) Tests assert the
// count stays zero; the programs print the log on standard error.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

struct Diagnostics {
    // Operations that found nothing to act on (gone clip, missing label, ...).
    static std::uint64_t count();
    static const std::string& last();  // the message of the latest counted diagnostic
    static void reset();
    // Counts a diagnostic and writes it to the log.
    static void report(std::string_view what);

    // Saved records the game found unusable and set aside. Counted apart from the above: a test
    // may plant such a record on purpose, but a run that meets one it did not plant (the
    // monkey's) has found a fault in what the game writes.
    static std::uint64_t setAsideCount();
    static const std::string& lastSetAside();
    // Counts a record set aside and writes the line to the log.
    static void reportSetAside(std::string_view what);
};

// One line on the diagnostic log. The sink defaults to standard error; tests may capture it.
void log(std::string_view line);
using LogSink = std::function<void(std::string_view)>;
// Returns the previous sink. An empty sink restores standard error.
LogSink setLogSink(LogSink sink);

}  // namespace platform
