/*
 * Exercises the event source and the scripted or recording versions of the network, sound, links
 * and ads, judging each by what it delivers, in what order, and what it leaves behind. The ad
 * tests run on virtual time: a call queues work on the scheduler, at() moves the clock, and
 * handlers registered by the fixture append lines stamped in milliseconds, which take() hands over
 * and clears. Foreground changes of the app go into the same list, so their order relative to ad
 * events is checked too. Diagnostics keeps one shared count, so the tests that assert on it reset
 * it first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/diagnostics.h"
#include "platform/runtime/event_source.h"
#include "platform/runtime/scheduler.h"
#include "platform/services/ads.h"
#include "platform/services/app.h"
#include "platform/services/links.h"
#include "platform/services/network.h"
#include "platform/services/sound.h"

using namespace platform;

namespace {

using Lines = std::vector<std::string>;

// ---------------------------------------------------------------------------------------------
// Event sources

struct Counter {
    int calls = 0;
    void hit() { ++calls; }
};

// ScopeOwner supplies the scope() whose end drops the handlers added for this object. Counter has
// none, so its handler has to be removed by hand.
struct Owned : ScopeOwner {
    int calls = 0;
    void hit() { ++calls; }
};

class EventSourceTest : public ::testing::Test {
  protected:
    void SetUp() override { Diagnostics::reset(); }
};

// Object and member function together identify a named handler, so adding the pair again changes
// nothing. A closure has no such identity and is added each time: one named handler and two
// closures make the size of 3.
TEST_F(EventSourceTest, NamedHandlerIsThereOnceAClosureEveryTime) {
    EventSource<> source;
    Counter named;
    source.add(&named, &Counter::hit);
    source.add(&named, &Counter::hit);
    int closureCalls = 0;
    const auto closure = [&] { ++closureCalls; };
    source.add(closure);
    source.add(closure);
    EXPECT_EQ(source.size(), 3u);

    source.emit();
    EXPECT_EQ(named.calls, 1);
    EXPECT_EQ(closureCalls, 2);

    // Removal finds the handler by the same pair and leaves both closures alone, hence 1 and 4
    // calls after the second emit.
    source.remove(&named, &Counter::hit);
    source.emit();
    EXPECT_EQ(named.calls, 1);
    EXPECT_EQ(closureCalls, 4);
    EXPECT_EQ(Diagnostics::count(), 0u);
}

// Of the four handlers present at emit(1), the first removes the second, ends the scope of the
// third and adds a fifth. The two taken away must stay silent in that same delivery, while the
// added one waits for the next.
TEST_F(EventSourceTest, ChangesDuringDeliveryTakeEffectAsPromised) {
    EventSource<int> source;
    Lines calls;
    // Declared ahead of the handlers because the first one captures it by reference. Its key is
    // filled in later, by an add that has to come second so that the removal happens before that
    // handler's turn.
    HandlerKey removed;
    Scope ended;
    bool first = true;
    source.add([&](int n) {
        calls.push_back("first " + std::to_string(n));
        // Keeps the changes to the first delivery; without it emit(2) would add yet another
        // closure.
        if (!first) return;
        first = false;
        source.remove(removed);
        ended.end();
        source.add([&](int m) { calls.push_back("added " + std::to_string(m)); });
    });
    removed = source.add([&](int n) { calls.push_back("removed " + std::to_string(n)); });
    source.add([&](int n) { calls.push_back("ended " + std::to_string(n)); }, ended.lifetime());
    source.add([&](int n) { calls.push_back("last " + std::to_string(n)); });

    source.emit(1);
    source.emit(2);
    // The handler added last also runs last, so "added 2" follows "last 2".
    EXPECT_EQ(calls, (Lines{"first 1", "last 1", "first 2", "last 2", "added 2"}));
    EXPECT_EQ(Diagnostics::count(), 0u);
}

// No lifetime is passed to add() here: the source takes it from the owner. A size of 0 shows that
// the entry is gone and not merely skipped.
TEST_F(EventSourceTest, NamedHandlerEndsWithItsOwnersScope) {
    EventSource<> source;
    Owned owner;
    source.add(&owner, &Owned::hit);
    source.emit();
    owner.scope().end();
    source.emit();
    EXPECT_EQ(owner.calls, 1);
    EXPECT_EQ(source.size(), 0u);
    EXPECT_FALSE(source.has(&owner, &Owned::hit));
    EXPECT_EQ(Diagnostics::count(), 0u);
}

// ---------------------------------------------------------------------------------------------
// Network, sound, links

TEST(ScriptedNetworkTest, ChangeIsDeliveredAfterTheStateChangedAndOnlyOnAChange) {
    Diagnostics::reset();
    ScriptedNetwork network;
    ASSERT_TRUE(network.canList());
    ASSERT_EQ(network.interfaces().size(), 1u);
    EXPECT_EQ(network.interfaces()[0].name, "test0");
    EXPECT_TRUE(network.interfaces()[0].active);

    std::vector<bool> seen;
    // Reads the state from inside the handler, so a recorded false proves that the interface was
    // already down when the event came.
    network.changed.add([&] { seen.push_back(network.interfaces().at(0).active); });
    // The network starts up, so the first call changes nothing and neither does the repeated
    // false. Of four calls two are changes, which gives {false, true}.
    network.setUp(true);
    network.setUp(false);
    network.setUp(false);
    network.setUp(true);
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));

    // Losing the ability to list empties the interfaces without raising the event. The handler
    // must not run here, since it would look for an interface at index 0 and there is none.
    network.setListable(false);
    EXPECT_FALSE(network.canList());
    EXPECT_TRUE(network.interfaces().empty());
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_FALSE(ScriptedNetwork(false).interfaces().at(0).active);
    EXPECT_EQ(Diagnostics::count(), 0u);
}

TEST(RecordingSoundTest, MusicPlaysUntilEverythingStops) {
    Diagnostics::reset();
    RecordingSound sound;
    sound.play("Button");
    EXPECT_FALSE(sound.musicPlaying()) << "a click is not music";
    sound.play("bgSound", 2147483647);
    EXPECT_TRUE(sound.musicPlaying());
    // Stopping ends the music, and the click played afterwards does not bring it back.
    sound.stopAll();
    sound.play("Button");
    EXPECT_FALSE(sound.musicPlaying());
    EXPECT_EQ(sound.stops(), 1);
    // The record keeps every accepted start in order, including those stopped since. Taking it
    // empties it, which the next check relies on.
    EXPECT_EQ(sound.takeStarted(), (Lines{"Button", "bgSound", "Button"}));
    EXPECT_TRUE(sound.started().empty());
    EXPECT_EQ(Diagnostics::count(), 0u);
}

// Names are matched with their case: "button" is not "Button". The call costs one diagnostic and
// leaves neither a record nor music.
TEST(RecordingSoundTest, AnUnknownNameStartsNothing) {
    Diagnostics::reset();
    RecordingSound sound;
    sound.play("button", 3);
    EXPECT_EQ(Diagnostics::count(), 1u);
    EXPECT_TRUE(sound.started().empty());
    EXPECT_FALSE(sound.musicPlaying());
}

// The second argument of open() does not show up in the record; the addresses alone come back, in
// order, and taking them clears the list.
TEST(RecordingLinksTest, RemembersLinksUntilTaken) {
    RecordingLinks links;
    links.open("https://example.org/page/privacy-policy.html");
    links.open("https://example.org/walkthrough/1", "_blank");
    EXPECT_EQ(links.takeOpened(), (Lines{"https://example.org/page/privacy-policy.html",
                                         "https://example.org/walkthrough/1"}));
    EXPECT_TRUE(links.opened().empty());
}

// ---------------------------------------------------------------------------------------------
// The stand-in ad network

const char* formatName(AdFormat f) {
    switch (f) {
        case AdFormat::Banner:
            return "Banner";
        case AdFormat::Interstitial:
            return "Interstitial";
        case AdFormat::Rewarded:
            return "Rewarded";
    }
    // Reached by a value outside the named enumerators. Leaving out a default label lets compilers
    // warn when a new enumerator has no case.
    return "?";
}

// These spellings become part of the expected lines in the tests below, so changing one means
// changing those as well.
const char* kindName(AdEventKind k) {
    switch (k) {
        case AdEventKind::Initialised:
            return "Initialised";
        case AdEventKind::Loaded:
            return "Loaded";
        case AdEventKind::Error:
            return "Error";
        case AdEventKind::Shown:
            return "Shown";
        case AdEventKind::FailedToShow:
            return "FailedToShow";
        case AdEventKind::Dismissed:
            return "Dismissed";
        case AdEventKind::Reward:
            return "Reward";
    }
    return "?";
}

// Every ad event and every foreground change, as "MS what", in the order they came.
class AdsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Diagnostics::reset();
        app.activate.add([this] { note("activate"); });
        app.deactivate.add([this] { note("deactivate"); });
    }
    // Initialised belongs to no ad format, so its line carries the kind alone. The closure writes
    // into the fixture; each test holds the result in a local variable, which is gone before the
    // fixture's members are.
    std::unique_ptr<Ads> make(AdMode mode) {
        auto ads = makeStandInAds(mode, scheduler, app);
        ads->events.add([this](const AdEvent& e) {
            note(e.kind == AdEventKind::Initialised
                     ? std::string("Initialised")
                     : std::string(formatName(e.format)) + " " + kindName(e.kind));
        });
        return ads;
    }
    // Takes a point in time, not a step: at(100) followed by at(199) moves 99 ms. Calling it with
    // the present time still delivers what is due now, which is how the tests collect events
    // queued by a call. The scheduler counts microseconds, so 500 becomes 500000.
    void at(int ms) { scheduler.advanceTo(Micros{ms} * 1000); }
    // What came since the last look.
    Lines take() { return std::exchange(seen, {}); }

    // The scheduler is built on the clock, so the clock has to be declared first.
    VirtualClock clock;
    Scheduler scheduler{clock};
    AppHost app;
    Lines seen;

  private:
    void note(const std::string& what) {
        // Back from microseconds to whole milliseconds: 1500000 is written as "1500".
        seen.push_back(std::to_string(scheduler.now() / 1000) + " " + what);
    }
};

TEST(AdModeTest, NamesRoundTripAndNothingElseParses) {
    for (AdMode m : {AdMode::Absent, AdMode::Unserved, AdMode::Empty, AdMode::Filled}) {
        // For Absent the variable already holds the right answer, so there the returned true is
        // what carries the check.
        AdMode parsed = AdMode::Absent;
        ASSERT_TRUE(parseAdMode(adModeName(m), &parsed)) << adModeName(m);
        EXPECT_EQ(parsed, m);
    }
    EXPECT_STREQ(adModeName(AdMode::Unserved), "unserved");
    for (const char* bad : {"", "Filled", "filled ", "none", "full"}) {
        // Starts from a value that a failed parse must leave untouched. The bad names show that
        // case and a trailing space both matter.
        AdMode parsed = AdMode::Empty;
        EXPECT_FALSE(parseAdMode(bad, &parsed)) << bad;
        EXPECT_EQ(parsed, AdMode::Empty);
    }
}

// Unserved reports itself as supported and Absent does not, but neither serves a network. Both
// must accept the whole set of calls without an event, a delay or a foreground change.
TEST_F(AdsTest, WithoutAServedNetworkNothingHappens) {
    for (AdMode mode : {AdMode::Absent, AdMode::Unserved}) {
        SCOPED_TRACE(adModeName(mode));
        auto ads = make(mode);
        EXPECT_EQ(ads->isSupported(), mode == AdMode::Unserved);
        EXPECT_FALSE(ads->servesNetwork());
        ads->initialise();
        EXPECT_FALSE(ads->createBanner("banner"));
        ads->loadBanner();
        ads->showBanner();
        ads->createInterstitial("inter");
        ads->loadInterstitial();
        ads->showInterstitial();
        ads->createRewarded("reward");
        ads->loadRewarded();
        ads->showRewarded();
        ads->destroyBanner();
        ads->destroyInterstitial();
        // Checked before time moves, since a delay queued by mistake would no longer be pending
        // once it had run. In the second round the clock already stands at 5000, so this check
        // matters even more there.
        EXPECT_EQ(scheduler.pendingDelays(), 0u);
        at(5000);
        EXPECT_TRUE(take().empty());
        EXPECT_FALSE(ads->bannerShown());
        EXPECT_FALSE(ads->interstitialsAvailable());
        EXPECT_FALSE(ads->interstitialLoaded());
        EXPECT_FALSE(ads->rewardedAvailable());
        EXPECT_FALSE(ads->rewardedLoaded());
        EXPECT_TRUE(app.active());
    }
    EXPECT_EQ(Diagnostics::count(), 0u);
}

// Available and loaded are separate answers: this network offers both full-screen formats, yet no
// load ever fills.
TEST_F(AdsTest, EmptyNetworkInitialisesButNeverFills) {
    auto ads = make(AdMode::Empty);
    EXPECT_TRUE(ads->isSupported());
    EXPECT_TRUE(ads->servesNetwork());
    EXPECT_TRUE(ads->interstitialsAvailable());
    EXPECT_TRUE(ads->rewardedAvailable());
    ads->initialise();
    EXPECT_TRUE(take().empty()) << "delivered inside the call";
    at(0);
    EXPECT_EQ(take(), Lines{"0 Initialised"});

    // A load is answered 200 ms after it was asked for: the one from 0 at 200, the two from 100 at
    // 300. Equal times keep the order of the calls, so Rewarded comes before Banner.
    ads->createInterstitial("inter");
    ads->loadInterstitial();
    at(100);
    ads->createRewarded("reward");
    ads->loadRewarded();
    EXPECT_TRUE(ads->createBanner("banner"));
    ads->loadBanner();
    ads->showBanner();
    at(1000);
    EXPECT_EQ(take(), (Lines{"200 Interstitial Error", "300 Rewarded Error", "300 Banner Error"}));
    EXPECT_FALSE(ads->interstitialLoaded());
    EXPECT_FALSE(ads->rewardedLoaded());
    EXPECT_FALSE(ads->bannerShown());

    // Showing without a fill reports the failure at the present time, 1000, and the app stays in
    // the foreground.
    ads->showInterstitial();
    ads->showRewarded();
    at(3000);
    EXPECT_EQ(take(), (Lines{"1000 Interstitial FailedToShow", "1000 Rewarded FailedToShow"}));
    EXPECT_TRUE(app.active());
    EXPECT_EQ(Diagnostics::count(), 0u);
}

// Member pointers let one test body drive both full-screen formats. The events at the end differ:
// Rewarded has a Reward between the return to the foreground and Dismissed.
struct FullScreenCase {
    const char* name;
    void (Ads::*create)(std::string_view);
    void (Ads::*load)();
    bool (Ads::*loaded)() const;
    void (Ads::*show)();
    Lines closing;
};

class FilledFullScreen : public AdsTest, public ::testing::WithParamInterface<FullScreenCase> {};

TEST_P(FilledFullScreen, TakesTheForegroundForASecondThenLoadsAgain) {
    const FullScreenCase& c = GetParam();
    const std::string f = c.name;
    auto ads = make(AdMode::Filled);
    Ads& a = *ads;
    (a.*c.create)("unit");
    (a.*c.load)();
    // Asking again at 100 must neither restart the load nor double it. A restart would fill at 300
    // instead of 200, and a second load would add a second line.
    at(100);
    (a.*c.load)();  // the same load, still on its way
    at(199);
    EXPECT_FALSE((a.*c.loaded)());
    at(200);
    EXPECT_TRUE((a.*c.loaded)());
    EXPECT_EQ(take(), Lines{"200 " + f + " Loaded"});

    at(500);
    (a.*c.show)();
    EXPECT_FALSE((a.*c.loaded)()) << "a shown advertisement is used up";
    EXPECT_TRUE(take().empty()) << "delivered inside the call";
    at(500);
    EXPECT_EQ(take(), (Lines{"500 " + f + " Shown", "500 deactivate"}));
    EXPECT_FALSE(app.active());
    // The advertisement was shown at 500 and stays for 1000 ms, so 1499 is the last moment before
    // it closes.
    at(1499);
    EXPECT_TRUE(take().empty());
    at(1500);
    EXPECT_EQ(take(), c.closing);
    EXPECT_TRUE(app.active());

    (a.*c.show)();
    (a.*c.load)();
    // The show finds the earlier advertisement used up and fails at once. The load asked for right
    // after it is unaffected and fills at 1500 + 200 = 1700.
    at(2000);
    EXPECT_EQ(take(), (Lines{"1500 " + f + " FailedToShow", "1700 " + f + " Loaded"}));
    EXPECT_TRUE((a.*c.loaded)());
    EXPECT_EQ(Diagnostics::count(), 0u);
}

// The name becomes part of the test's name, where GoogleTest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Formats, FilledFullScreen,
                         ::testing::Values(FullScreenCase{"Interstitial",
                                                          &Ads::createInterstitial,
                                                          &Ads::loadInterstitial,
                                                          &Ads::interstitialLoaded,
                                                          &Ads::showInterstitial,
                                                          {"1500 activate",
                                                           "1500 Interstitial Dismissed"}},
                                           FullScreenCase{"Rewarded",
                                                          &Ads::createRewarded,
                                                          &Ads::loadRewarded,
                                                          &Ads::rewardedLoaded,
                                                          &Ads::showRewarded,
                                                          {"1500 activate", "1500 Rewarded Reward",
                                                           "1500 Rewarded Dismissed"}}),
                         [](const auto& p) { return std::string(p.param.name); });

// The failed show at 100 neither cancels nor delays the load begun at 0, which still fills at 200.
TEST_F(AdsTest, ShowingBeforeTheFillFailsAndLeavesTheLoadGoing) {
    auto ads = make(AdMode::Filled);
    ads->createInterstitial("inter");
    ads->loadInterstitial();
    at(100);
    ads->showInterstitial();
    at(300);
    EXPECT_EQ(take(), (Lines{"100 Interstitial FailedToShow", "200 Interstitial Loaded"}));
    EXPECT_TRUE(app.active());
    EXPECT_TRUE(ads->interstitialLoaded());
    EXPECT_EQ(Diagnostics::count(), 0u);
}

TEST_F(AdsTest, FilledBannerShowsOnceLoadedAndDestroysIdempotently) {
    auto ads = make(AdMode::Filled);
    ads->loadBanner();
    ads->showBanner();
    at(500);
    EXPECT_TRUE(take().empty()) << "no view was created";

    ASSERT_TRUE(ads->createBanner("banner"));
    // The wish to show is remembered: the load asked for at 500 fills at 700, and the banner
    // appears then without another call. Banners report Loaded but no Shown.
    ads->showBanner();
    ads->loadBanner();
    at(699);
    EXPECT_FALSE(ads->bannerShown());
    at(700);
    EXPECT_TRUE(ads->bannerShown());
    EXPECT_EQ(take(), Lines{"700 Banner Loaded"});

    ads->destroyBanner();
    ads->destroyBanner();
    EXPECT_FALSE(ads->bannerShown());
    ads->showBanner();
    EXPECT_FALSE(ads->bannerShown());

    // A view destroyed while its load is on the way never fills.
    ASSERT_TRUE(ads->createBanner("banner"));
    // Asked for at 700, this would fill at 900; the view is destroyed at 800, and neither an event
    // nor a delay may remain.
    ads->loadBanner();
    at(800);
    ads->destroyBanner();
    at(2000);
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(scheduler.pendingDelays(), 0u);
    EXPECT_EQ(Diagnostics::count(), 0u);
}

// At 200 an interstitial is on screen, due to close at 1200, and a rewarded load is due at 400.
// Destroying the ads has to drop both, since their delays would otherwise call into an object that
// is gone.
TEST_F(AdsTest, DestroyingTheAdsCancelsEverythingTheyStarted) {
    auto ads = make(AdMode::Filled);
    ads->createInterstitial("inter");
    ads->loadInterstitial();
    ads->createRewarded("reward");
    at(200);
    ads->showInterstitial();
    ads->loadRewarded();
    at(200);
    EXPECT_EQ(take(),
              (Lines{"200 Interstitial Loaded", "200 Interstitial Shown", "200 deactivate"}));
    ads.reset();
    EXPECT_EQ(scheduler.pendingDelays(), 0u);
    at(5000);
    // Empty also means that no "activate" follows the earlier "deactivate".
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(Diagnostics::count(), 0u);
}

}  // namespace
