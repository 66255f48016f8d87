#pragma once
// Helper threads for a short burst of work shared with the thread that asks for them: reading
// the art, today.

#include <cstddef>
#include <functional>

namespace platform {

// Calls `work` on the calling thread and, at the same time, on up to `helpers` helper threads
// (at most kMostHelpers), once on each; returns when every call has returned. `work` shares its
// work out itself (an atomic counter of items, say), must not throw, and must not share work
// itself: calls take turns, so one from inside `work` would wait for ever.
//
// A helper that has not begun by the time the caller's own call returns is left out; fewer
// helpers join when the system has no more to give. Returns how many joined. The helpers end
// once their work is done, and no one waits for that. Calls from several threads take turns.
std::size_t shareWork(std::size_t helpers, const std::function<void()>& work);

inline constexpr std::size_t kMostHelpers = 15;

}  // namespace platform
