/*
 * Keeps two separate tallies, each a counter with its latest message, and sends every reported
 * line to one replaceable sink, or to standard error while that sink is empty.
 */
#include "platform/runtime/diagnostics.h"

#include <cstdio>

namespace platform {

namespace {
std::uint64_t gCount = 0;
std::string gLast;
std::uint64_t gSetAside = 0;
std::string gLastSetAside;
LogSink gSink;
}  // namespace

std::uint64_t Diagnostics::count() {
    return gCount;
}
const std::string& Diagnostics::last() {
    return gLast;
}
// Leaves the sink in place, so a captured log goes on being captured.
void Diagnostics::reset() {
    gCount = 0;
    gLast.clear();
    gSetAside = 0;
    gLastSetAside.clear();
}
void Diagnostics::report(std::string_view what) {
    ++gCount;
    gLast.assign(what);
    log(what);
}

std::uint64_t Diagnostics::setAsideCount() {
    return gSetAside;
}
const std::string& Diagnostics::lastSetAside() {
    return gLastSetAside;
}
void Diagnostics::reportSetAside(std::string_view what) {
    ++gSetAside;
    gLastSetAside.assign(what);
    log(what);
}

void log(std::string_view line) {
    if (gSink) {
        gSink(line);
        return;
    }
    // A string_view need not end in a null byte, so its length is passed as the precision.
    std::fprintf(stderr, "roomescape: %.*s\n", static_cast<int>(line.size()), line.data());
}

LogSink setLogSink(LogSink sink) {
    LogSink old = std::move(gSink);
    gSink = std::move(sink);
    return old;
}

}  // namespace platform
