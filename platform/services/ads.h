#pragma once
// The advertising service: an ad network's banner (adaptive size, bottom centre), interstitial
// and rewarded-video formats. The game never waits for it: it asks whether an advertisement is
// loaded before showing one, and the service's events feed only the diagnostic log.
//
// Without a service on the device (NoAds) every operation does nothing and every question
// answers no.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/event_source.h"

namespace platform {

class AppHost;
class Scheduler;

enum class AdFormat { Banner, Interstitial, Rewarded };
enum class AdEventKind { Initialised, Loaded, Error, Shown, FailedToShow, Dismissed, Reward };

struct AdEvent {
    AdFormat format = AdFormat::Banner;
    AdEventKind kind = AdEventKind::Loaded;
    std::string detail;
};

class Ads {
  public:
    virtual ~Ads() = default;

    // The service as a whole.
    virtual bool isSupported() const = 0;    // a service exists on the device
    virtual bool servesNetwork() const = 0;  // it serves our ad network
    // Sets the service up for our network and starts initialisation; the Initialised event
    // follows when it is ready.
    virtual void initialise() = 0;

    // Banner: a view for a unit id, adaptive size, centred at the bottom. Creating may give no
    // view (false). Destroying again has no further effect.
    virtual bool createBanner(std::string_view unitId) = 0;
    virtual void loadBanner() = 0;
    virtual void showBanner() = 0;
    virtual void destroyBanner() = 0;
    virtual bool bannerShown() const = 0;

    // Interstitial: one object, loaded again into the same object after each show.
    virtual bool interstitialsAvailable() const = 0;
    virtual void createInterstitial(std::string_view unitId) = 0;
    virtual void loadInterstitial() = 0;
    virtual bool interstitialLoaded() const = 0;
    virtual void showInterstitial() = 0;
    virtual void destroyInterstitial() = 0;

    // Rewarded video.
    virtual bool rewardedAvailable() const = 0;
    virtual void createRewarded(std::string_view unitId) = 0;
    virtual void loadRewarded() = 0;
    virtual bool rewardedLoaded() const = 0;
    virtual void showRewarded() = 0;

    EventSource<const AdEvent&> events;
};

// No advertising service on the device.
class NoAds final : public Ads {
  public:
    bool isSupported() const override { return false; }
    bool servesNetwork() const override { return false; }
    void initialise() override {}
    bool createBanner(std::string_view) override { return false; }
    void loadBanner() override {}
    void showBanner() override {}
    void destroyBanner() override {}
    bool bannerShown() const override { return false; }
    bool interstitialsAvailable() const override { return false; }
    void createInterstitial(std::string_view) override {}
    void loadInterstitial() override {}
    bool interstitialLoaded() const override { return false; }
    void showInterstitial() override {}
    void destroyInterstitial() override {}
    bool rewardedAvailable() const override { return false; }
    void createRewarded(std::string_view) override {}
    void loadRewarded() override {}
    bool rewardedLoaded() const override { return false; }
    void showRewarded() override {}
};

// The stand-in ad network, on the game's scheduler:
// - Absent: NoAds;
// - Unserved: a service that does not serve our network (supported, nothing else: no event, no
//   banner view, no format available);
// - Empty: serves; Initialised follows initialise at once (a 0 ms delay); an Error event follows
//   each load 200 ms later and nothing ever fills;
// - Filled: every load fills after 200 ms (Loaded); a shown interstitial or rewarded video takes
//   the foreground for 1000 ms: Shown and the app's deactivate at once, then after 1000 ms the
//   app's activate, Reward (rewarded video only) and Dismissed, in that order. A shown object is
//   no longer loaded; showing one that is not loaded delivers FailedToShow. A banner shows once
//   it is created, loaded and asked to show.
// Events, deactivate and activate are never delivered inside the call that caused them: "at
// once" is a 0 ms delay, so they run as their own step at the same moment, as a device's would.
// A load asked while one is on its way is the same load. Every pending step belongs to the ads
// object: destroying it cancels them.
enum class AdMode { Absent, Unserved, Empty, Filled };
bool parseAdMode(std::string_view text, AdMode* out);
const char* adModeName(AdMode m);

// `showMs`: how long a shown interstitial or rewarded video keeps the foreground.
std::unique_ptr<Ads> makeStandInAds(AdMode mode, Scheduler& scheduler, AppHost& app,
                                    int showMs = 1000);

// What the stand-in has on screen, for the window to draw it; nullptr from an Ads that is not a
// stand-in with a service.
class StandInScreen {
  public:
    // The full-screen advertisement on show, if any.
    virtual std::optional<AdFormat> fullScreen() const = 0;
    // The player closed it (a tap): it ends now as it would at the end of its time.
    virtual void closeFullScreen() = 0;

  protected:
    ~StandInScreen() = default;
};
StandInScreen* standInScreen(Ads& ads);

}  // namespace platform
