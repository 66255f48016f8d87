#pragma once
// The game's sound on the machine's audio device, through SDL's mixer.
//
// Both library sounds are made in code: "Button", a short soft click, and "bgSound", a calm loop
// of a few seconds meant to be repeated without a seam. Opening the device and making the music
// take a tenth of a second or more, so they happen on a thread of their own, started by the
// constructor: the game's first frames do not wait for them. A sound asked for before it is ready
// starts when it is, unless stopAll came between. Sounds mix on their own channels and play on the
// audio thread; play and stopAll only hand work to it and return.
//
// Without an audio device (none present, or SDL cannot open one) the game runs silent: one line
// on the log says so and every play does nothing, apart from the diagnostic for an unknown name.
//
// SdlSound opens SDL's audio subsystem itself; destroy it before the program calls SDL_Quit.

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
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

    // Waits until the device is open (or known to be missing) and every sound is made.
    void waitUntilReady();
    // False when the game runs silent. Waits for the device, as waitUntilReady.
    bool audible();
    // How many sounds are playing now, those waiting to be made counted (0 when silent).
    int playing() const;

  private:
    struct Loaded {
        std::vector<std::int16_t> samples;  // interleaved for the device; the chunk points here
        Mix_Chunk* chunk = nullptr;
    };
    struct Request {
        std::string name;
        int repeats;
    };
    void start();  // on the thread
    bool openDevice();
    Loaded make(const std::string& name, int rate, int channels) const;
    void publish(const std::string& name, Loaded sound);
    void closeDevice();

    // Guards everything below, and every call into the mixer.
    mutable std::mutex mutex_;
    std::condition_variable readyChanged_;
    bool ready_ = false;  // the thread has done its work
    bool open_ = false;
    std::map<std::string, Loaded, std::less<>> sounds_;
    std::vector<Request> waiting_;  // asked for before they were made, oldest first
    std::thread starter_;
};

}  // namespace platform
