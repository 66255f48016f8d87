#include "platform/system/sdl_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/runtime/diagnostics.h"

namespace platform {

namespace {

constexpr std::array<std::string_view, 2> kLibrary = {"Button", "bgSound"};

// Enough for the music and a quick run of clicks on top of it; a click that finds every channel
// busy is lost in the others and not worth stopping one for.
constexpr int kChannels = 16;

constexpr double kTau = 2.0 * std::numbers::pi;

bool inLibrary(std::string_view name) {
    return std::find(kLibrary.begin(), kLibrary.end(), name) != kLibrary.end();
}

std::size_t samplesFor(int millis, int rate) {
    return static_cast<std::size_t>(static_cast<std::int64_t>(rate) * millis / 1000);
}

double midiToHz(int note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// Scales the buffer so that its loudest sample reaches `peak` (of full scale).
std::vector<std::int16_t> toPcm(const std::vector<double>& wave, double peak) {
    double loudest = 0.0;
    for (double s : wave) loudest = std::max(loudest, std::abs(s));
    const double gain = loudest > 0.0 ? peak / loudest : 0.0;
    std::vector<std::int16_t> pcm(wave.size());
    std::transform(wave.begin(), wave.end(), pcm.begin(), [gain](double s) {
        return static_cast<std::int16_t>(std::lround(std::clamp(s * gain, -1.0, 1.0) * 32767.0));
    });
    return pcm;
}

// A soft blip: a sine gliding down an octave-ish under a fast decay, faded to silence at the end
// so that it never ends on a step.
std::vector<double> click(int rate) {
    const std::size_t n = samplesFor(kClickMillis, rate);
    std::vector<double> wave(n);
    const double attack = 0.002;
    const double length = static_cast<double>(n) / rate;
    double phase = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double hz = 700.0 + 500.0 * std::exp(-t / 0.015);
        phase += kTau * hz / rate;
        const double rise = std::min(1.0, t / attack);
        const double fall = std::exp(-t / 0.014) * std::cos(0.5 * std::numbers::pi * t / length);
        wave[i] = std::sin(phase) * rise * fall;
    }
    return wave;
}

// Adds a note to a looping buffer; what runs past the end sounds again from the start, so the
// loop joins without a seam.
void addNote(std::vector<double>& loop, int rate, double start, double hz, double level) {
    const double life = 1.6;   // seconds, tail included
    const double fade = 0.25;  // the end of the tail, eased to nothing
    const std::size_t first = static_cast<std::size_t>(start * rate);
    const std::size_t count = static_cast<std::size_t>(life * rate);
    for (std::size_t k = 0; k < count; ++k) {
        const double t = static_cast<double>(k) / rate;
        const double rise = std::min(1.0, t / 0.012);
        const double late = std::max(0.0, t - (life - fade)) / fade;
        const double tail = 0.5 + 0.5 * std::cos(std::numbers::pi * late);
        const double envelope = rise * std::exp(-t / 0.45) * tail;
        // A little of the second and third harmonic makes it a soft bell rather than a whistle.
        const double p = kTau * hz * t;
        const double tone = std::sin(p) + 0.22 * std::sin(2.0 * p) + 0.06 * std::sin(3.0 * p);
        loop[(first + k) % loop.size()] += level * envelope * tone;
    }
}

// A low pad under each chord, swelling in and out over the chord so chords hand over gently.
void addPad(std::vector<double>& loop, int rate, double start, double length, int root) {
    const std::size_t first = static_cast<std::size_t>(start * rate);
    const std::size_t count = static_cast<std::size_t>(length * rate);
    const double low = midiToHz(root - 12);
    const double fifth = midiToHz(root - 5);
    for (std::size_t k = 0; k < count; ++k) {
        const double t = static_cast<double>(k) / rate;
        const double swell = std::sin(std::numbers::pi * t / length);
        const double tone = std::sin(kTau * low * t) + 0.5 * std::sin(kTau * fifth * t);
        loop[(first + k) % loop.size()] += 0.35 * swell * swell * tone;
    }
}

// Four chords (C, A minor, F, G), each under a slow rising and falling arpeggio.
std::vector<double> music(int rate) {
    struct Chord {
        std::array<int, 4> notes;  // MIDI numbers, low to high
    };
    constexpr std::array<Chord, 4> kChords = {{
        {{60, 64, 67, 72}},
        {{57, 60, 64, 69}},
        {{53, 57, 60, 65}},
        {{55, 59, 62, 67}},
    }};
    constexpr std::array<int, 8> kPattern = {0, 1, 2, 3, 2, 1, 2, 1};
    const double chordLength = kMusicMillis / 1000.0 / kChords.size();
    const double step = chordLength / kPattern.size();

    std::vector<double> loop(samplesFor(kMusicMillis, rate), 0.0);
    for (std::size_t c = 0; c < kChords.size(); ++c) {
        const double start = static_cast<double>(c) * chordLength;
        addPad(loop, rate, start, chordLength, kChords[c].notes[0] - 12);
        for (std::size_t s = 0; s < kPattern.size(); ++s) {
            const int note = kChords[c].notes[static_cast<std::size_t>(kPattern[s])];
            addNote(loop, rate, start + static_cast<double>(s) * step, midiToHz(note), 1.0);
        }
    }
    return loop;
}

}  // namespace

std::vector<std::int16_t> synthesiseSound(std::string_view name, int sampleRate) {
    if (sampleRate <= 0) return {};
    // The music stays well under the click, which has to be heard over it.
    if (name == "Button") return toPcm(click(sampleRate), 0.35);
    if (name == "bgSound") return toPcm(music(sampleRate), 0.2);
    return {};
}

SdlSound::SdlSound() : starter_([this] { start(); }) {}

SdlSound::~SdlSound() {
    starter_.join();
    const std::lock_guard lock(mutex_);
    if (open_) closeDevice();
}

void SdlSound::start() {
    const bool opened = openDevice();
    int rate = 0;
    int channels = 0;
    if (opened) {
        Uint16 format = 0;
        const std::lock_guard lock(mutex_);
        if (Mix_QuerySpec(&rate, &format, &channels) == 0 || format != AUDIO_S16SYS ||
            channels < 1) {
            log("sound: the audio device took an unusable format; the game runs silent");
            closeDevice();
        }
    }
    // The click first: it is made in no time, and a tap may be waiting for it.
    for (std::string_view name : kLibrary) {
        bool open = false;
        {
            const std::lock_guard lock(mutex_);
            open = open_;
        }
        if (!open) break;
        publish(std::string(name), make(std::string(name), rate, channels));
    }
    const std::lock_guard lock(mutex_);
    waiting_.clear();  // silent: what was asked for is dropped
    ready_ = true;
    readyChanged_.notify_all();
}

void SdlSound::waitUntilReady() {
    std::unique_lock lock(mutex_);
    readyChanged_.wait(lock, [this] { return ready_; });
}

bool SdlSound::audible() {
    waitUntilReady();
    const std::lock_guard lock(mutex_);
    return open_;
}

bool SdlSound::openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log(std::string("sound: no audio (") + SDL_GetError() + "); the game runs silent");
        return false;
    }
    const std::lock_guard lock(mutex_);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        log(std::string("sound: cannot open the audio device (") + Mix_GetError() +
            "); the game runs silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    open_ = true;
    return true;
}

SdlSound::Loaded SdlSound::make(const std::string& name, int rate, int channels) const {
    const std::vector<std::int16_t> mono = synthesiseSound(name, rate);
    Loaded sound;
    sound.samples.reserve(mono.size() * static_cast<std::size_t>(channels));
    for (std::int16_t s : mono) sound.samples.insert(sound.samples.end(), channels, s);
    return sound;
}

void SdlSound::publish(const std::string& name, Loaded made) {
    const std::lock_guard lock(mutex_);
    Loaded& sound = sounds_[name];
    sound = std::move(made);
    const auto bytes = static_cast<Uint32>(sound.samples.size() * sizeof(std::int16_t));
    sound.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(sound.samples.data()), bytes);
    if (!sound.chunk) {
        log("sound: cannot load " + name + " (" + Mix_GetError() + "); it stays silent");
    }
    std::erase_if(waiting_, [&](const Request& r) {
        if (r.name != name) return false;
        if (sound.chunk) Mix_PlayChannel(-1, sound.chunk, r.repeats);
        return true;
    });
}

void SdlSound::closeDevice() {
    // The device goes first, so the audio thread no longer reads the buffers being let go.
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    for (auto& [name, sound] : sounds_) {
        if (sound.chunk) Mix_FreeChunk(sound.chunk);  // the samples stay ours
    }
    sounds_.clear();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

void SdlSound::play(std::string_view name, int repeats) {
    if (!inLibrary(name)) {
        Diagnostics::report("sound: no sound \"" + std::string(name) + "\" in the library");
        return;
    }
    // A negative count would mean "forever" to the mixer; the game means at least once.
    repeats = std::max(0, repeats);
    const std::lock_guard lock(mutex_);
    auto it = sounds_.find(name);
    if (it == sounds_.end()) {
        if (!ready_) waiting_.push_back({std::string(name), repeats});
        return;
    }
    if (open_ && it->second.chunk) Mix_PlayChannel(-1, it->second.chunk, repeats);
}

void SdlSound::stopAll() {
    const std::lock_guard lock(mutex_);
    waiting_.clear();
    if (open_) Mix_HaltChannel(-1);
}

int SdlSound::playing() const {
    const std::lock_guard lock(mutex_);
    const int waiting = static_cast<int>(waiting_.size());
    return open_ ? Mix_Playing(-1) + waiting : waiting;
}

}  // namespace platform
