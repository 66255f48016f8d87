// The end of a level, the pause in the background and the exit dialog, on the game's own art with
// the stand-in ad network in each of its modes. The exit door is driven as a door drives it.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "packages/level1/Level1.h"
#include "tests/game/game_fixture.h"

namespace {

using platform::AdMode;
using platform::ClipRef;

// The app on a device whose advertising behaves as `mode` says.
struct AdGame {
    // Builds the platform parts first, then the main class on top of them, and starts it with
    // StageInit. No time passes here; each test moves the clock itself.
    explicit AdGame(AdMode mode)
        : ads(platform::makeStandInAds(mode, stage.scheduler(), app)), services{storage, sound,
                                                                                links,   network,
                                                                                *ads,    app} {
        main = std::make_unique<roomescape::MainClass>(stage, services);
        main->StageInit();
    }
    // Members are built in the order they are declared, so this order must stay: the ads need the
    // stage's scheduler and the app, the services need the ads, and main needs the services.
    // Destruction runs the other way, so main goes before the things it uses.
    platform::VirtualClock clock;
    platform::Stage stage{gametest::gameArt(), clock};
    platform::MemoryStorage storage;
    platform::RecordingSound sound;
    platform::RecordingLinks links;
    platform::ScriptedNetwork network;
    platform::AppHost app;
    std::unique_ptr<platform::Ads> ads;
    platform::Services services;
    std::unique_ptr<roomescape::MainClass> main;
};

class ShellEndTest : public ::testing::Test {
  protected:
    void SetUp() override { platform::Diagnostics::reset(); }
    // The game is destroyed before the count is read, so that a complaint raised while it shuts
    // down fails the test as well.
    void TearDown() override {
        game.reset();
        EXPECT_EQ(platform::Diagnostics::count(), 0u) << platform::Diagnostics::last();
    }

    // The helpers below reach everything through `game`, which is null until this call, so a test
    // boots first and picks its ad mode here.
    void boot(AdMode mode) { game = std::make_unique<AdGame>(mode); }
    roomescape::MainClass& main() { return *game->main; }
    platform::Stage& stage() { return game->stage; }
    ClipRef root() { return stage().root(); }

    // Milliseconds become the scheduler's microseconds. With 0 no time passes, but work already
    // due at this moment is run.
    void run(int ms) {
        stage().scheduler().advanceTo(game->clock.now() + ms * platform::Micros{1000});
    }
    // Lets time pass one frame at a time until `done`, at most `ms`.
    bool runUntil(const std::function<bool()>& done, int ms = 10000) {
        // The condition is tested before each step, so one that already holds costs no time. Steps
        // are whole frames: 3000 ms gives up to 89 of them, 3026 ms in all.
        for (int t = 0; t < ms && !done(); t += 34) run(34);
        return done();
    }
    void settle() { gametest::settle(stage()); }
    void tap(const ClipRef& c) { gametest::tapMiddle(stage(), c); }

    // Goes by taps through the pages "a2" and "a3" to "a4". A failed ASSERT in here leaves only
    // this helper, not the test that called it.
    void toLevelSelect() {
        settle();
        ASSERT_EQ(root()->currentLabel(), "a2");
        tap(root()->child("play_btn"));
        tap(root()->child("next_btns"));
        ASSERT_EQ(root()->currentLabel(), "a4");
    }
    // Level 1 entered from the level select page and a new game begun.
    void newGameOfLevel1() {
        // Needs the level select page. The level object is made on the first frame after the tap,
        // and its start page sets up its buttons on the second, so play_btn can be tapped only
        // after both.
        tap(root()->child("L1"));
        run(34);
        ASSERT_NE(main().Obj[1], nullptr);
        run(34);  // its start page runs on the frame after
        tap(levelClip()->child("play_btn"));
        ASSERT_EQ(levelClip()->currentLabel(), "a1");
        run(100);
    }
    void playLevel1() {
        toLevelSelect();
        newGameOfLevel1();
    }
    ClipRef levelClip() { return root()->child("StartGameMc")->child("MainGameMc1"); }
    ClipRef endClip() { return root()->child("nMc"); }
    ClipRef ins() { return endClip()->child("ins"); }
    ClipRef dialog() { return root()->child("ext_level"); }
    // The dialog clip exists all the time and is open when it stands at 0, 0; closed, it is moved
    // elsewhere. Its visible flag would not tell.
    bool dialogShown() { return dialog()->x() == 0 && dialog()->y() == 0; }
    bool onCompletionPage() { return levelClip()->currentLabel() == "FinalPage"; }
    bool interstitialShown() {
        platform::StandInScreen* screen = platform::standInScreen(*game->ads);
        return screen && screen->fullScreen() == platform::AdFormat::Interstitial;
    }

    // What the exit door does at its "a2", then its "a3".
    bool openDoor() {
        main().Main_DisabledFunc();
        main().LevelCompletbg = true;
        // True means that this call started a sequence; while one has already been started for
        // this play of the level, the answer is false.
        return main().startEndSequence();
    }
    void runToRequest() {
        // The tests count the 700 ms of the delayed step from this label. The wait ends up to one
        // frame late, so checks near 700 need a margin of 34 ms.
        ASSERT_TRUE(runUntil([&] { return ins()->currentLabel() == "a3"; }));
    }

    std::unique_ptr<AdGame> game;
};

// ---------------------------------------------------------------------------------------------
// The end of a level

struct EndCase {
    // The mode decides which of two ways ends the level, and the flag says which one to expect.
    AdMode mode;
    bool requestPasses;  // the service serves the ad network
};

// The parameter comes through WithParamInterface because ShellEndTest already derives from Test;
// TestWithParam would bring in that base a second time.
class EndSequenceTest : public ShellEndTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndSequenceTest, TheLevelEndsOnceAndStaysOnItsCompletionPage) {
    boot(GetParam().mode);
    playLevel1();
    ASSERT_TRUE(openDoor());
    // The door's lock stays on while the end clip plays; it must be gone once the completion page
    // is up.
    EXPECT_TRUE(stage().inputLocked());
    EXPECT_TRUE(main().FinalAdShow);
    EXPECT_TRUE(endClip()->visible());
    EXPECT_EQ(endClip()->currentLabel(), "a2");
    EXPECT_TRUE(ins()->isPlaying());

    runToRequest();
    // With a request that passes, the delayed step ends the level. Without one, the inner clip has
    // to play to its own end.
    if (GetParam().requestPasses) {
        // The art's inner clip needs longer than 700 ms to its end: the delayed step ends it.
        run(650);
        // Up to 34 ms may have gone before this count began, so at most 684 ms have passed and the
        // 700 are not yet over. The next 100 ms take it past them.
        EXPECT_FALSE(onCompletionPage());
        run(100);
        EXPECT_TRUE(onCompletionPage());
        EXPECT_FALSE(main().FinalAdShow);
    } else {
        ASSERT_TRUE(runUntil([&] { return onCompletionPage(); }, 3000));
        EXPECT_FALSE(stage().inputLocked());
        // The delayed step is what hides the end clip and clears FinalAdShow. It does not run in
        // these modes, so both keep their values.
        EXPECT_TRUE(endClip()->visible());
        EXPECT_TRUE(main().FinalAdShow);  // no passing request has come since
    }
    EXPECT_EQ(endClip()->currentLabel(), "a1");
    // The end clip has no inner clip at "a1", so the lookup gives an unset reference.
    EXPECT_FALSE(ins().isSet());
    // Time goes on to show that nothing left over moves the page or takes the lock again.
    settle();
    EXPECT_TRUE(onCompletionPage());
    EXPECT_FALSE(stage().inputLocked());

    // Nothing still due of this end pulls a game begun again back to the completion page.
    tap(levelClip()->child("again_btn"));
    ASSERT_EQ(levelClip()->currentLabel(), "StartPage");
    settle();
    EXPECT_EQ(levelClip()->currentLabel(), "StartPage");
}

// Two modes end by the inner clip and two by the delayed step, so both branches of the test are
// run.
INSTANTIATE_TEST_SUITE_P(EachAdMode, EndSequenceTest,
                         ::testing::Values(EndCase{AdMode::Absent, false},
                                           EndCase{AdMode::Unserved, false},
                                           EndCase{AdMode::Empty, true},
                                           EndCase{AdMode::Filled, true}),
                         [](const auto& c) { return platform::adModeName(c.param.mode); });

TEST_F(ShellEndTest, WhenTheInnerClipEndsFirstTheLateStepEndsNoNewGame) {
    boot(AdMode::Empty);
    playLevel1();
    ASSERT_TRUE(openDoor());
    runToRequest();
    // As art whose inner clip reaches its end within the 700 ms.
    ins()->gotoAndPlay(ins()->frameOf("a4") - 1);
    run(68);
    ASSERT_TRUE(onCompletionPage());
    EXPECT_FALSE(stage().inputLocked());
    // Still set, because the late step that clears it has yet to run.
    EXPECT_TRUE(main().FinalAdShow);

    tap(levelClip()->child("again_btn"));
    tap(levelClip()->child("play_btn"));
    ASSERT_EQ(levelClip()->currentLabel(), "a1");
    // Together with the 68 ms above this passes the 700, so the late step falls inside the new
    // game.
    run(700);
    // The late step does its own part only.
    EXPECT_FALSE(main().FinalAdShow);
    EXPECT_FALSE(endClip()->visible());
    EXPECT_EQ(levelClip()->currentLabel(), "a1");
    EXPECT_TRUE(main().GAME_STARTED);
}

TEST_F(ShellEndTest, ADoorStartsOneSequenceUntilTheLevelStartsAgain) {
    boot(AdMode::Absent);
    playLevel1();
    ASSERT_TRUE(openDoor());
    run(500);
    // Keeping the frame shows that the refused call neither restarts nor moves the running clip.
    const int frame = ins()->currentFrame();
    EXPECT_FALSE(main().startEndSequence());
    EXPECT_EQ(ins()->currentFrame(), frame);
    EXPECT_TRUE(ins()->isPlaying());

    ASSERT_TRUE(runUntil([&] { return onCompletionPage(); }));
    // Reaching the completion page does not free the door; only starting the level again does.
    EXPECT_FALSE(main().startEndSequence());
    EXPECT_EQ(endClip()->currentLabel(), "a1");
    EXPECT_TRUE(onCompletionPage());

    // A new entry into the level starts it again.
    tap(levelClip()->child("NextLevel"));
    ASSERT_EQ(root()->currentLabel(), "a4");
    newGameOfLevel1();
    EXPECT_TRUE(openDoor());
    EXPECT_EQ(endClip()->currentLabel(), "a2");
}

// ---------------------------------------------------------------------------------------------
// The background

TEST_F(ShellEndTest, TheBackgroundPausesTheLoadersWaitAndTheReturnPlaysItOn) {
    boot(AdMode::Absent);
    // The loader's wait begins at "a2" of its clip, and only from there on can it be paused.
    ASSERT_TRUE(runUntil([&] { return root()->child("mainloadmc")->currentLabel() == "a2"; }));
    run(100);
    game->app.sendDeactivate();
    // Read after the pause has begun, so any later movement is the clip running in the background.
    const int frame = root()->child("mainloadmc")->currentFrame();
    run(3000);
    EXPECT_EQ(root()->child("mainloadmc")->currentFrame(), frame);
    // The flag stands for a loader that was stopped in its wait and must be played on. The return
    // uses it up.
    EXPECT_TRUE(main().OnLoaderComplete);
    game->app.sendActivate();
    EXPECT_TRUE(stage().inputLocked());  // the loader's own lock, until its end
    EXPECT_FALSE(main().OnLoaderComplete);
    settle();
    EXPECT_EQ(root()->currentLabel(), "a2");
}

TEST_F(ShellEndTest, TheLoaderIsNotPausedBeforeItsWaitAndRequestsNothingWhileAway) {
    boot(AdMode::Filled);
    game->app.sendDeactivate();
    ASSERT_TRUE(runUntil([&] { return root()->currentLabel() == "a2"; }));
    // This mode can show an interstitial, so its absence means that none was asked for while the
    // app was away.
    EXPECT_FALSE(interstitialShown());
    game->app.sendActivate();
    settle();
    EXPECT_EQ(root()->currentLabel(), "a2");
}

TEST_F(ShellEndTest, TheBackgroundOnThePagesOnlyMarksThePause) {
    boot(AdMode::Empty);
    settle();
    for (const char* screen : {"a2", "a3", "a4"}) {
        SCOPED_TRACE(screen);
        // The page is entered by its label and not by taps, which lets one game visit all three in
        // turn.
        root()->gotoAndStop(screen);
        game->app.sendDeactivate();
        EXPECT_TRUE(main().GAME_DEACTIVE);
        EXPECT_TRUE(main().addisposed);
        EXPECT_FALSE(stage().inputLocked());
        game->app.sendActivate();
        EXPECT_FALSE(main().GAME_DEACTIVE);
        EXPECT_EQ(root()->currentLabel(), screen);
    }
    EXPECT_EQ(game->storage.files.count("LEVEL1"), 0u);  // nothing to save off the game screen
}

TEST_F(ShellEndTest, TheBackgroundSavesAndSilencesALevelAndTheReturnRestartsIt) {
    boot(AdMode::Empty);
    playLevel1();
    run(2000);
    ASSERT_TRUE(game->sound.musicPlaying());
    // A score set by hand is easy to recognise in the saved record below.
    main().Obj[1]->Score = 777;
    game->app.sendDeactivate();
    EXPECT_EQ(main().Obj[1]->LEVEL_SO->get("Score")->asInt(), 777);
    EXPECT_FALSE(game->sound.musicPlaying());
    // The countdown and the score are both held, since time spent in the background must not count
    // as play.
    const auto countdown = main().Obj[1]->TIMECNT;
    run(3000);
    EXPECT_EQ(main().Obj[1]->Score, 777);
    EXPECT_EQ(main().Obj[1]->TIMECNT, countdown);
    game->app.sendActivate();
    EXPECT_TRUE(game->sound.musicPlaying());
    run(2000);
    EXPECT_GT(main().Obj[1]->Score, 777);
}

TEST_F(ShellEndTest, TheBackgroundPausesTheEndOfLevelClip) {
    boot(AdMode::Absent);
    playLevel1();
    ASSERT_TRUE(openDoor());
    run(500);
    game->app.sendDeactivate();
    const int frame = ins()->currentFrame();
    run(5000);
    EXPECT_EQ(ins()->currentFrame(), frame);
    EXPECT_FALSE(onCompletionPage());
    game->app.sendActivate();
    EXPECT_TRUE(ins()->isPlaying());
    // The lock belongs to the end sequence, so the return must leave it on. It goes with the
    // completion page, as it does without a pause.
    EXPECT_TRUE(stage().inputLocked());
    ASSERT_TRUE(runUntil([&] { return onCompletionPage(); }));
    EXPECT_FALSE(stage().inputLocked());
}

// ---------------------------------------------------------------------------------------------
// Keys and the exit dialog

TEST_F(ShellEndTest, MenuAndSearchBeforeTheLoadersWaitAreLeftToTheSystem) {
    boot(AdMode::Absent);
    for (platform::Key k : {platform::Key::Menu, platform::Key::Search}) {
        // False means the game did not take the key, so the system may act on it.
        EXPECT_FALSE(game->app.sendKey(k));
        EXPECT_FALSE(game->app.quitRequested());
        EXPECT_FALSE(dialogShown());
    }
}

TEST_F(ShellEndTest, BackInTheLoadersWaitPausesItUntilNo) {
    boot(AdMode::Filled);
    ASSERT_TRUE(runUntil([&] { return root()->child("mainloadmc")->currentLabel() == "a2"; }));
    EXPECT_TRUE(game->app.sendKey(platform::Key::Back));
    EXPECT_TRUE(dialogShown());
    EXPECT_FALSE(interstitialShown());
    // The loader's lock is lifted while the dialog is open, or its buttons could not be tapped.
    EXPECT_FALSE(stage().inputLocked());
    const int frame = root()->child("mainloadmc")->currentFrame();
    run(3000);
    EXPECT_EQ(root()->child("mainloadmc")->currentFrame(), frame);
    tap(dialog()->child("exNo"));
    EXPECT_FALSE(dialogShown());
    EXPECT_TRUE(root()->child("mainloadmc")->isPlaying());
    settle();
    EXPECT_EQ(root()->currentLabel(), "a2");
}

TEST_F(ShellEndTest, BackInALevelWithoutAdvertisingOpensTheDialogAtOnce) {
    boot(AdMode::Absent);
    playLevel1();
    EXPECT_TRUE(game->app.sendKey(platform::Key::Back));
    // No time has passed since the key, so the dialog opened within the call and waited for no
    // advertisement.
    EXPECT_TRUE(dialogShown());
    EXPECT_FALSE(main().ExitAdShow);
    // The same key press has also saved the level and stopped its music, before either answer is
    // given.
    EXPECT_GT(main().Obj[1]->LEVEL_SO->size(), 0u);
    EXPECT_FALSE(game->sound.musicPlaying());
    // Again with the dialog open: nothing more.
    EXPECT_TRUE(game->app.sendKey(platform::Key::Menu));
    EXPECT_TRUE(dialogShown());
    EXPECT_FALSE(main().ExitAdShow);

    tap(dialog()->child("exNo"));
    EXPECT_FALSE(dialogShown());
    EXPECT_FALSE(main().GAME_DEACTIVE);
    EXPECT_FALSE(stage().inputLocked());
    EXPECT_FALSE(game->sound.musicPlaying());  // until the level's own sound switch
    const auto score = main().Obj[1]->Score;
    run(2000);
    EXPECT_GT(main().Obj[1]->Score, score);
}

TEST_F(ShellEndTest, BackInALevelShowsAnInterstitialThenTheDialogAndYesSavesAndQuits) {
    boot(AdMode::Filled);
    playLevel1();
    run(1000);
    EXPECT_TRUE(game->app.sendKey(platform::Key::Back));
    EXPECT_FALSE(dialogShown());
    // The request is queued by the key and served only when the scheduler runs. Running for 0 ms
    // is enough, so no time is lost from the count below.
    run(0);
    EXPECT_TRUE(interstitialShown());
    // The dialog follows the key after a delay: still closed at 650 ms, open at 750 ms.
    run(650);
    EXPECT_FALSE(dialogShown());
    run(100);
    EXPECT_TRUE(dialogShown());
    run(1000);  // the advertisement closes; the dialog stays
    EXPECT_FALSE(interstitialShown());
    EXPECT_TRUE(dialogShown());

    // Changed after the save made by the Back key, so finding 4321 proves that Yes saves again
    // before it quits.
    main().Obj[1]->Score = 4321;
    tap(dialog()->child("exYes"));
    EXPECT_TRUE(game->app.quitRequested());
    EXPECT_FALSE(dialogShown());
    EXPECT_EQ(main().Obj[1]->LEVEL_SO->get("Score")->asInt(), 4321);
    // The slot could hold the value in memory alone; looking into the stored text shows that it
    // was written out.
    EXPECT_NE(game->storage.files.at("LEVEL1").find("4321"), std::string::npos);
}

TEST_F(ShellEndTest, BackDuringTheEndOfLevelClipPausesItAtOnceAndNoResumesIt) {
    boot(AdMode::Filled);
    playLevel1();
    ASSERT_TRUE(openDoor());
    run(500);
    EXPECT_TRUE(game->app.sendKey(platform::Key::Back));
    EXPECT_TRUE(dialogShown());
    EXPECT_FALSE(stage().inputLocked());
    const int frame = ins()->currentFrame();
    run(3000);
    // After 3000 ms there is still no interstitial, although this mode has one to show: the end
    // sequence is paused without it.
    EXPECT_FALSE(interstitialShown());
    EXPECT_EQ(ins()->currentFrame(), frame);
    tap(dialog()->child("exNo"));
    EXPECT_TRUE(ins()->isPlaying());
    ASSERT_TRUE(runUntil([&] { return onCompletionPage(); }));
}

TEST_F(ShellEndTest, BackOnTheCompletionPageOpensTheDialogWithoutAnInterstitial) {
    boot(AdMode::Filled);
    playLevel1();
    ASSERT_TRUE(openDoor());
    ASSERT_TRUE(runUntil([&] { return onCompletionPage(); }));
    settle();
    EXPECT_TRUE(game->app.sendKey(platform::Key::Search));
    // Inside a level this same step would bring up the interstitial, so the dialog alone shows
    // that the page is treated differently.
    run(0);
    EXPECT_TRUE(dialogShown());
    EXPECT_FALSE(interstitialShown());
    tap(dialog()->child("exNo"));
    EXPECT_FALSE(dialogShown());
    EXPECT_TRUE(onCompletionPage());
}

TEST_F(ShellEndTest, BackOnTheLevelSelectPageTakesTheBannerAndNoBringsANewOne) {
    boot(AdMode::Filled);
    toLevelSelect();
    run(300);
    ASSERT_TRUE(game->ads->bannerShown());
    EXPECT_TRUE(game->app.sendKey(platform::Key::Back));
    // The banner goes within the key call. After No a new one must be requested, which is why time
    // has to pass before it is seen again.
    EXPECT_FALSE(game->ads->bannerShown());
    EXPECT_TRUE(dialogShown());
    tap(dialog()->child("exNo"));
    run(300);
    EXPECT_TRUE(game->ads->bannerShown());
    EXPECT_FALSE(dialogShown());
    EXPECT_EQ(root()->currentLabel(), "a4");
}

}  // namespace
