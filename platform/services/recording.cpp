/*
 * Implements the recording sound and link services and the scripted network, which keep what was
 * asked of them in memory instead of touching the device.
 */
#include <algorithm>
#include <utility>

#include "platform/runtime/diagnostics.h"
#include "platform/services/links.h"
#include "platform/services/network.h"
#include "platform/services/sound.h"

namespace platform {

void RecordingSound::play(std::string_view name, int repeats) {
    if (std::find(library_.begin(), library_.end(), name) == library_.end()) {
        Diagnostics::report("sound: no sound \"" + std::string(name) + "\" in the library");
        return;
    }
    started_.emplace_back(name);
    // Only repeated sounds count as music, so a single click never makes musicPlaying() true.
    if (repeats > 0) music_.emplace_back(name);
}

void RecordingSound::stopAll() {
    ++stops_;
    // The started names stay until they are taken.
    music_.clear();
}

std::vector<std::string> RecordingSound::takeStarted() {
    return std::exchange(started_, {});
}

void RecordingLinks::open(std::string_view url, std::string_view) {
    opened_.emplace_back(url);
}

std::vector<std::string> RecordingLinks::takeOpened() {
    return std::exchange(opened_, {});
}

std::vector<NetworkInterface> ScriptedNetwork::interfaces() const {
    // An empty list here means listing is impossible, not that the interface is down.
    if (!listable_) return {};
    return {{"test0", up_}};
}

void ScriptedNetwork::setUp(bool up) {
    // Setting the same state again raises no event; a real change is stored first, so listeners
    // read the new state.
    if (up == up_) return;
    up_ = up;
    changed.emit();
}

}  // namespace platform
