/*
 * Builds the app's services and game around one data folder and drives them by moving a virtual
 * clock. The constructor settles the folder, then start() builds the objects that stop() drops, so
 * a restart replaces those while the clock, sound, links and network stay. The accessors and time
 * methods dereference those objects, so they need a started session.
 */
#include "app/replay/session.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace replay {

namespace {

std::string makeDataDir() {
    std::error_code ec;
    const auto tmp = std::filesystem::temp_directory_path(ec);
    if (ec) return {};
    std::string pattern = (tmp / "roomescape-replay-XXXXXX").string();
    // mkdtemp fills in the X's in place, so pattern then holds the real path.
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

void removeDataDir(const std::string& dir) {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

}  // namespace

TempDataDir::TempDataDir() : path_(makeDataDir()) {}

TempDataDir::~TempDataDir() {
    if (!path_.empty()) removeDataDir(path_);
}

Session::Session(const platform::Library& art, const Options& options, GameFactory factory,
                 std::string ownDataDir)
    : art_(art), options_(options), factory_(std::move(factory)), network_(options.networkUp) {
    dataDir_ = options.dataDir;
    if (dataDir_.empty()) {
        dataDir_ = ownDataDir.empty() ? makeDataDir() : std::move(ownDataDir);
        ownsDataDir_ = !dataDir_.empty();
    }
    start();
}

Session::~Session() {
    // The storage goes before the folder it was opened on is removed.
    stop();
    end();
}

void Session::end() {
    if (ownsDataDir_) removeDataDir(dataDir_);
    ownsDataDir_ = false;
}

// Later objects hold references to earlier ones, so stop() drops them in reverse.
void Session::start() {
    storage_ = std::make_unique<platform::FileStorage>(dataDir_);
    app_ = std::make_unique<platform::AppHost>();
    stage_ = std::make_unique<platform::Stage>(art_, clock_);
    ads_ = platform::makeStandInAds(options_.ads, stage_->scheduler(), *app_);
    services_ = std::make_unique<platform::Services>(
        platform::Services{*storage_, sound_, links_, network_, *ads_, *app_});
    game_ = factory_ ? factory_(*stage_, *services_) : std::make_unique<Game>();
}

void Session::stop() {
    game_.reset();
    services_.reset();
    ads_.reset();
    stage_.reset();
    app_.reset();
    storage_.reset();
}

void Session::restart() {
    if (!quit()) game_->quitSaving();
    stop();
    start();
}

void Session::advanceTo(platform::Micros t) {
    // Step from one due moment to the next, so that nothing runs after the app asked to quit.
    auto& scheduler = stage_->scheduler();
    while (!quit()) {
        const auto due = scheduler.nextDue();
        if (!due || *due > t) break;
        // An overdue moment leaves the clock alone, so time doesn't run backwards. From 0 to t = 7
        // with work due at 5 and 9, the clock stops at 5, runs that, then ends at 7.
        if (*due > clock_.now()) clock_.set(*due);
        scheduler.runDue();
    }
    if (clock_.now() < t) clock_.set(t);
}

void Session::runDue() {
    if (!quit()) stage_->scheduler().runDue();
}

}  // namespace replay
