#pragma once
// One run of the app on a virtual clock, with the test backends of every service. A restart
// quits the app (saving as the exit dialog's Yes does) and starts it again on the same data
// folder, the same clock and the same device (sound, links and network carry over).

#include <memory>
#include <string>
#include <utility>

#include "app/replay/game.h"
#include "platform/runtime/art.h"
#include "platform/runtime/scheduler.h"
#include "platform/runtime/stage.h"
#include "platform/services/ads.h"
#include "platform/services/app.h"
#include "platform/services/links.h"
#include "platform/services/network.h"
#include "platform/services/sound.h"
#include "platform/services/storage.h"

namespace replay {

struct Options {
    std::string dataDir;  // empty: a new temporary folder, removed at exit
    platform::AdMode ads = platform::AdMode::Absent;
    bool networkUp = true;
    std::string screenshotsDir;
};

// A new temporary data folder, removed when this is dropped unless it is handed to a session,
// which then removes it with itself.
class TempDataDir {
  public:
    TempDataDir();  // path() is "" when no folder could be made
    ~TempDataDir();
    TempDataDir(TempDataDir&& other) noexcept : path_(std::exchange(other.path_, {})) {}
    TempDataDir& operator=(TempDataDir&&) = delete;

    const std::string& path() const { return path_; }
    std::string release() { return std::exchange(path_, {}); }

  private:
    std::string path_;
};

class Session {
  public:
    // With no data folder in the options, the session uses `ownDataDir` if given, else makes
    // one; either is removed with the session.
    Session(const platform::Library& art, const Options& options, GameFactory factory,
            std::string ownDataDir = {});
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    void restart();
    // Moves virtual time on to t, running everything due. Once the app has quit nothing runs.
    void advanceTo(platform::Micros t);
    // Runs whatever is due at the present moment (after an input).
    void runDue();
    bool quit() const { return app_->quitRequested(); }

    platform::Stage& stage() { return *stage_; }
    Game& game() { return *game_; }
    platform::VirtualClock& clock() { return clock_; }
    platform::RecordingSound& sound() { return sound_; }
    platform::RecordingLinks& links() { return links_; }
    platform::ScriptedNetwork& network() { return network_; }
    platform::Storage& storage() { return *storage_; }
    platform::AppHost& app() { return *app_; }
    const std::string& dataDir() const { return dataDir_; }
    // Removes the data folder the session made, now: for a program about to exit, which keeps
    // the session to the end rather than free what it built piece by piece. Nothing runs after.
    void end();
    const Options& options() const { return options_; }

  private:
    void start();
    void stop();

    const platform::Library& art_;
    Options options_;
    GameFactory factory_;
    std::string dataDir_;
    bool ownsDataDir_ = false;
    platform::VirtualClock clock_;
    platform::RecordingSound sound_;
    platform::RecordingLinks links_;
    platform::ScriptedNetwork network_;
    std::unique_ptr<platform::FileStorage> storage_;
    std::unique_ptr<platform::AppHost> app_;
    std::unique_ptr<platform::Stage> stage_;
    std::unique_ptr<platform::Ads> ads_;
    std::unique_ptr<platform::Services> services_;
    std::unique_ptr<Game> game_;
};

}  // namespace replay
