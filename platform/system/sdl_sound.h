#pragma once
// The game's sound on the machine's audio device, through SDL's mixer.
//
// Both library sounds are made in code when the sound starts: "Button", a short soft click, and
// "bgSound", a calm loop of a few seconds meant to be repeated without a seam. Sounds mix on their
// own channels and play on the audio thread; play and stopAll only hand work to it and return.
//
// Without an audio device (none present, or SDL cannot open one) the game runs silent: one line
// on the log says so and every play does nothing, apart from the diagnostic for an unknown name.
//
// SdlSound opens SDL's audio subsystem itself; destroy it before the program calls SDL_Quit.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/sound.h"

struct Mix_Chunk;

namespace platform {

constexpr int kClickMillis = 60;
constexpr int kMusicMillis = 8000;

// One library sound as mono 16-bit samples at `sampleRate`, kClickMillis or kMusicMillis long;
// empty for a name outside the library.
std::vector<std::int16_t> synthesiseSound(std::string_view name, int sampleRate);

class SdlSound final : public Sound {
  public:
    SdlSound();
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    void play(std::string_view name, int repeats = 0) override;
    void stopAll() override;

    // False when the game runs silent.
    bool audible() const { return open_; }
    // How many sounds are playing now (0 when silent).
    int playing() const;

  private:
    struct Loaded {
        std::vector<std::int16_t> samples;  // interleaved for the device; the chunk points here
        Mix_Chunk* chunk = nullptr;
    };
    bool openDevice();
    void load(const std::string& name, int rate, int channels);
    void closeDevice();

    bool open_ = false;
    std::map<std::string, Loaded, std::less<>> sounds_;
};

}  // namespace platform
