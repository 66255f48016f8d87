/*
 * Simulates an ad service with timers on the game's scheduler. Each format has a Unit that goes
 * from created to loaded, and the mode decides whether a load ends in Loaded or Error. Showing a
 * full-screen format uses up its load, then a timed step puts it on screen and deactivates the
 * app, and close() undoes that and reports the end. Results reach the game through the events
 * source, and the window finds the advertisement on show through StandInScreen.
 */
#include "platform/services/ads.h"

#include <functional>

#include "platform/runtime/lifetime.h"
#include "platform/runtime/scheduler.h"
#include "platform/services/app.h"

namespace platform {

namespace {

struct ModeName {
    AdMode mode;
    const char* name;
};
constexpr ModeName kModeNames[] = {
    {AdMode::Absent, "absent"},
    {AdMode::Unserved, "unserved"},
    {AdMode::Empty, "empty"},
    {AdMode::Filled, "filled"},
};

constexpr int kLoadMs = 200;

class StandInAds final : public Ads, public StandInScreen {
  public:
    StandInAds(AdMode mode, Scheduler& scheduler, AppHost& app, int showMs)
        : mode_(mode), scheduler_(scheduler), app_(app), showMs_(showMs) {}

    std::optional<AdFormat> fullScreen() const override { return onShow_; }
    void closeFullScreen() override {
        if (!onShow_) return;
        // The timed close must be cancelled, or it would later activate the app and report
        // Dismissed a second time. The close then runs within this call, not as a separate step.
        scheduler_.cancel(closing_);
        close(*onShow_);
    }

    bool isSupported() const override { return true; }
    bool servesNetwork() const override { return serves(); }
    void initialise() override {
        // The event concerns the whole service; Banner merely fills the format field.
        if (serves()) later(0, [this] { deliver(AdFormat::Banner, AdEventKind::Initialised); });
    }

    bool createBanner(std::string_view unitId) override {
        if (!serves()) return false;
        create(banner_, unitId);
        bannerWanted_ = false;
        return true;
    }
    void loadBanner() override { load(AdFormat::Banner, banner_); }
    // May be asked before the load has finished: the wish is kept and bannerShown() turns true
    // once the load fills. Without a created banner the request is dropped.
    void showBanner() override { bannerWanted_ = banner_.created; }
    void destroyBanner() override {
        destroy(banner_);
        bannerWanted_ = false;
    }
    bool bannerShown() const override { return banner_.loaded && bannerWanted_; }

    bool interstitialsAvailable() const override { return serves(); }
    void createInterstitial(std::string_view unitId) override {
        if (serves()) create(interstitial_, unitId);
    }
    void loadInterstitial() override { load(AdFormat::Interstitial, interstitial_); }
    bool interstitialLoaded() const override { return interstitial_.loaded; }
    void showInterstitial() override { show(AdFormat::Interstitial, interstitial_); }
    void destroyInterstitial() override { destroy(interstitial_); }

    bool rewardedAvailable() const override { return serves(); }
    void createRewarded(std::string_view unitId) override {
        if (serves()) create(rewarded_, unitId);
    }
    void loadRewarded() override { load(AdFormat::Rewarded, rewarded_); }
    bool rewardedLoaded() const override { return rewarded_.loaded; }
    void showRewarded() override { show(AdFormat::Rewarded, rewarded_); }

  private:
    struct Unit {
        bool created = false;
        bool loaded = false;
        TimerId loading = 0;
        std::string id;
    };

    // Absent would pass this test, but makeStandInAds never builds this class for that mode.
    bool serves() const { return mode_ != AdMode::Unserved; }

    TimerId later(int ms, std::function<void()> fn) {
        // Tying the step to the scope's lifetime lets the callbacks capture this and references to
        // the units.
        return scheduler_.after(ms, std::move(fn), scope_.lifetime());
    }
    void deliver(AdFormat format, AdEventKind kind, std::string detail = {}) {
        events.emit(AdEvent{format, kind, std::move(detail)});
    }

    void create(Unit& unit, std::string_view id) {
        destroy(unit);
        unit.created = true;
        unit.id = id;
    }
    void destroy(Unit& unit) {
        // A load on its way refers to this same Unit, so it must be cancelled before the reset, or
        // it would mark the fresh unit as loaded.
        scheduler_.cancel(unit.loading);
        unit = Unit{};
    }

    void load(AdFormat format, Unit& unit) {
        // The unit must have been created, and a second request during a load adds no second
        // event.
        if (!unit.created || scheduler_.pending(unit.loading)) return;
        unit.loading = later(kLoadMs, [this, format, &unit] {
            // Cleared before any event goes out, so that a handler can ask for the next load
            // straight away.
            unit.loading = 0;
            if (mode_ != AdMode::Filled) {
                deliver(format, AdEventKind::Error, "no fill");
                return;
            }
            unit.loaded = true;
            deliver(format, AdEventKind::Loaded, unit.id);
        });
    }

    void show(AdFormat format, Unit& unit) {
        if (!serves()) return;
        if (!unit.loaded) {
            later(0, [this, format] { deliver(format, AdEventKind::FailedToShow, "not loaded"); });
            return;
        }
        // Used up at once, before the Shown step runs, so a second show in the same call chain
        // reports FailedToShow.
        unit.loaded = false;
        later(0, [this, format] {
            // Set before the events, so that their handlers already see the advertisement in
            // fullScreen(). With showMs 1000, a show asked at 500 ms gives Shown at 500 and the
            // close at 1500.
            onShow_ = format;
            deliver(format, AdEventKind::Shown);
            app_.sendDeactivate();
            closing_ = later(showMs_, [this, format] { close(format); });
        });
    }
    // Shared end of a show, reached by the timer or by closeFullScreen(). The state is reset
    // first, so handlers of activate and of the events find nothing on screen. A rewarded video
    // gives its Reward on an early close too.
    void close(AdFormat format) {
        onShow_.reset();
        closing_ = 0;
        app_.sendActivate();
        if (format == AdFormat::Rewarded) deliver(format, AdEventKind::Reward);
        deliver(format, AdEventKind::Dismissed);
    }

    AdMode mode_;
    Scheduler& scheduler_;
    AppHost& app_;
    Unit banner_;
    Unit interstitial_;
    Unit rewarded_;
    bool bannerWanted_ = false;
    int showMs_;
    std::optional<AdFormat> onShow_;
    TimerId closing_ = 0;
    // Being the last member, it is destroyed first, while the units its steps refer to still
    // exist.
    Scope scope_;  // owns every pending step, so that none outlives the ads object
};

}  // namespace

// Matches the exact lower-case name. On failure *out keeps its value, and a null out only checks
// the text.
bool parseAdMode(std::string_view text, AdMode* out) {
    for (const ModeName& m : kModeNames) {
        if (text != m.name) continue;
        if (out) *out = m.mode;
        return true;
    }
    return false;
}

const char* adModeName(AdMode mode) {
    for (const ModeName& m : kModeNames) {
        if (m.mode == mode) return m.name;
    }
    return "absent";
}

// The result keeps references to the scheduler and the app, so both must outlive it.
std::unique_ptr<Ads> makeStandInAds(AdMode mode, Scheduler& scheduler, AppHost& app, int showMs) {
    if (mode == AdMode::Absent) return std::make_unique<NoAds>();
    return std::make_unique<StandInAds>(mode, scheduler, app, showMs);
}

StandInScreen* standInScreen(Ads& ads) {
    // A cast across to an unrelated base, settled by the object's real type; NoAds gives nullptr.
    // The caller does not own the result.
    return dynamic_cast<StandInScreen*>(&ads);
}

}  // namespace platform
