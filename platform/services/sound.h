#pragma once
// Sound by library name: the click "Button" and the music "bgSound".

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Sound {
  public:
    virtual ~Sound() = default;
    // Starts the sound from its beginning and plays it 1 + `repeats` times. Sounds mix; starting
    // one does not stop another. An unknown name does nothing (one diagnostic).
    virtual void play(std::string_view name, int repeats = 0) = 0;
    // Stops every sound that is playing, the ones just started included.
    virtual void stopAll() = 0;
};

// Remembers what was started, for tests and the replay program. A sound with repeats is music:
// it counts as playing until stopAll.
class RecordingSound final : public Sound {
  public:
    // The library the game's art ships; a name outside it is not started (one diagnostic).
    explicit RecordingSound(std::vector<std::string> library = {"Button", "bgSound"})
        : library_(std::move(library)) {}
    void play(std::string_view name, int repeats = 0) override;
    void stopAll() override;
    // Names started since the last take, in order; taking clears the list.
    std::vector<std::string> takeStarted();
    const std::vector<std::string>& started() const { return started_; }
    bool musicPlaying() const { return !music_.empty(); }
    int stops() const { return stops_; }

  private:
    std::vector<std::string> library_;
    std::vector<std::string> started_;
    std::vector<std::string> music_;
    int stops_ = 0;
};

}  // namespace platform
