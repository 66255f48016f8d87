// Level 1 while it is played and when it ends, on the game's own art: the countdown and the
// score under every pause, the sound, home and hint buttons, the no-network pause and pop-up,
// and the completion page with its three ways on.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "packages/MainClass.h"
#include "packages/level1/Level1.h"
#include "tests/game/game_fixture.h"

namespace {

using platform::ClipRef;
using roomescape::MainClass;

// The score's ceiling, from which the saturation test counts back.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// The recording sound, with the order of starts and stops kept: what is heard is what was
// started after the last stop.
class SoundLog final : public platform::Sound {
  public:
    // The name is copied into the log, as the view may not outlive the call. The repeat count goes
    // only to the inner recorder.
    void play(std::string_view name, int repeats) override {
        inner.play(name, repeats);
        log_.emplace_back(name);
    }
    void stopAll() override {
        inner.stopAll();
        log_.emplace_back("stop");
    }
    // Hands over the log and empties it, so each expectation covers only what sounded since the
    // last take().
    std::vector<std::string> take() { return std::exchange(log_, {}); }
    // Whether music plays now, which take() doesn't affect.
    bool music() const { return inner.musicPlaying(); }

    platform::RecordingSound inner;

  private:
    std::vector<std::string> log_;
};

using Log = std::vector<std::string>;

// Runs the whole app on a virtual clock with recorded sound and links and a scripted network.
// Tests press the real buttons, move time with run(), and read the result from the clips, the
// level's counters and the stored record.
class Lifecycle : public ::testing::Test {
  protected:
    // Diagnostics are shared by the whole process, so reports left by an earlier test must go
    // before the app is built.
    void SetUp() override {
        platform::Diagnostics::reset();
        main = std::make_unique<MainClass>(stage, services);
        main->StageInit();
    }
    // The app goes first, while the stage and services it uses still exist, so that anything
    // reported during its destruction is counted too.
    void TearDown() override {
        main.reset();
        EXPECT_EQ(platform::Diagnostics::count(), 0u) << platform::Diagnostics::last();
    }

    // Moves the clock on by ms from where it stands, so successive calls add up: run(999) then
    // run(1) ends on the full second. No real time passes.
    void run(int ms) { stage.scheduler().advanceTo(clock.now() + ms * platform::Micros{1000}); }
    void settle() { gametest::settle(stage); }
    void tap(const ClipRef& c) { gametest::tapMiddle(stage, c); }
    ClipRef root() { return stage.root(); }

    // Level 1's start page, entered from the level select page.
    void enterLevel() {
        // A test that has left the level is already on the level select page, labelled a4, and
        // must not look for the buttons of the opening pages.
        if (root()->currentLabel() != "a4") {
            settle();
            tap(root()->child("play_btn"));
            tap(root()->child("next_btns"));
        }
        tap(root()->child("L1"));
        run(68);  // the level object comes a frame after the game screen, its start page next
        ASSERT_NE(main->Obj[1], nullptr);
        ASSERT_EQ(level().GAME_LEVEL->currentLabel(), "StartPage");
    }
    // New on level 1; the set-up's timers then tick at whole seconds from now.
    void newGame() {
        enterLevel();
        tap(lc("play_btn"));
        ASSERT_EQ(level().GAME_LEVEL->currentLabel(), "a1");
        ASSERT_FALSE(stage.inputLocked());
        // Drops the sounds of getting here, so a test's first take() starts with its own first
        // action.
        sound.take();
    }

    // Needs a live level: once Home or Next has dropped it, Obj[1] is null and this must not be
    // called.
    roomescape::LevelBase& level() { return *main->Obj[1]; }
    ClipRef lc(const char* name) { return level().GAME_LEVEL->child(name); }
    ClipRef in(const char* panel, const char* name) { return lc(panel)->child(name); }
    std::string text(const char* name) { return lc(name)->text(); }
    // Looks at the stored files themselves, so a slot that New or the completion page has cleared
    // counts as not saved.
    bool saved() { return storage.files.count("LEVEL1") > 0; }

    // Members are built in this order and destroyed in reverse: the stage needs the clock, the
    // services need everything listed before them, and main comes last because it uses both the
    // stage and the services.
    platform::VirtualClock clock;
    platform::Stage stage{gametest::gameArt(), clock};
    platform::MemoryStorage storage;
    SoundLog sound;
    platform::RecordingLinks links;
    platform::ScriptedNetwork network;
    platform::NoAds ads;
    platform::AppHost app;
    platform::Services services{storage, sound, links, network, ads, app};
    std::unique_ptr<MainClass> main;
};

// ---------------------------------------------------------------------------------------------
// The countdown and the score

TEST_F(Lifecycle, BothCountOnceASecondFromTheSetUpAndTheCountdownNeverShowsZero) {
    newGame();
    run(999);
    EXPECT_EQ(text("TimeTxt"), "480");  // the art's values until the first tick
    EXPECT_EQ(text("Scoretxt"), "0");
    run(1);
    EXPECT_EQ(text("TimeTxt"), "479");
    EXPECT_EQ(text("Scoretxt"), "7");
    // That makes 60 ticks. Both numbers are 420 by coincidence: 480 - 60 for the countdown and 7 *
    // 60 for the score.
    run(59'000);
    EXPECT_EQ(level().TIMECNT, 420);
    EXPECT_EQ(level().Score, 420);
    // The 479th tick brings the countdown to 1 and the 480th puts it back to 480 instead of 0,
    // while the score goes on to 3360.
    for (int s = 61; s <= 480; ++s) {
        run(1000);
        ASSERT_GE(level().TIMECNT, 1) << s;
    }
    EXPECT_EQ(text("TimeTxt"), "480");
    EXPECT_EQ(level().Score, 7 * 480);
    EXPECT_EQ(text("Scoretxt"), std::to_string(7 * 480));
}

// Each flag is held for three seconds from the middle of a second and then released. Ticks that
// fall due meanwhile are lost, not made up for, and the next one keeps its old place in the
// second.
TEST_F(Lifecycle, EveryPauseFlagStopsBothCountsAndNoneShiftsTheirRhythm) {
    const std::vector<std::pair<const char*, bool MainClass::*>> raised = {
        {"HINT_PRESSED", &MainClass::HINT_PRESSED}, {"GAME_DEACTIVE", &MainClass::GAME_DEACTIVE},
        {"HOME_PRESSED", &MainClass::HOME_PRESSED}, {"gameInterPause", &MainClass::gameInterPause},
        {"MUTE_PRESSED", &MainClass::MUTE_PRESSED}, {"GAME_STARTED", &MainClass::GAME_STARTED},
    };
    newGame();
    run(500);  // half-way between two ticks
    for (const auto& [name, flag] : raised) {
        SCOPED_TRACE(name);
        // Five flags pause when raised; GAME_STARTED is the reverse and pauses when lowered. So
        // `paused` is the value that stops the counts, and its opposite lets them go on.
        const bool paused = flag != &MainClass::GAME_STARTED;
        const std::int32_t score = level().Score;
        const std::int32_t count = level().TIMECNT;
        (*main).*flag = paused;
        run(3000);
        EXPECT_EQ(level().Score, score);
        EXPECT_EQ(level().TIMECNT, count);
        (*main).*flag = !paused;
        // The flag was released half-way through a second, so 500 ms remain. A timer started anew
        // on release would need a full 1000.
        run(499);
        EXPECT_EQ(level().Score, score);
        run(1);  // the tick comes on the second it always came on
        EXPECT_EQ(level().Score, score + 7);
        EXPECT_EQ(level().TIMECNT, count - 1);
        // Back to the middle of a second, where the next flag starts.
        run(500);
    }
}

// Writes the countdown directly, as a restored record could leave it, instead of playing 479
// seconds. The tick at 1000 ms turns 1 into 480, and the following one comes a whole second later.
TEST_F(Lifecycle, ACountdownRestoredAtOneStartsAgainAt480OnAFreshSecond) {
    newGame();
    run(500);
    level().TIMECNT = 1;
    run(500);
    EXPECT_EQ(level().TIMECNT, 480);
    EXPECT_EQ(text("TimeTxt"), "480");
    run(999);
    EXPECT_EQ(level().TIMECNT, 480);
    run(1);
    EXPECT_EQ(level().TIMECNT, 479);
    // From 479, three ticks of one timer give 476; a second timer left running beside it would
    // give 473.
    run(3000);  // one countdown still, not two
    EXPECT_EQ(level().TIMECNT, 476);
}

// A tick adds 7 but stops at the limit: from kMax - 8 the sum still fits and gives kMax - 1, from
// kMax - 7 it lands exactly on kMax, and from kMax - 3 it would pass it by 4 and is held there.
TEST_F(Lifecycle, TheScoreStopsAtTheLargest32BitValue) {
    const std::vector<std::pair<std::int32_t, std::int32_t>> cases = {
        {kMax - 8, kMax - 1}, {kMax - 7, kMax}, {kMax - 3, kMax}, {kMax, kMax}};
    newGame();
    // Half-way between ticks, so each run(1000) below holds exactly one tick and the score is
    // never written at the moment of one.
    run(500);
    for (const auto& [before, after] : cases) {
        level().Score = before;
        run(1000);
        EXPECT_EQ(level().Score, after) << before;
        EXPECT_EQ(text("Scoretxt"), std::to_string(after));
    }
}

// ---------------------------------------------------------------------------------------------
// The sound panel, the home dialog and the hint

TEST_F(Lifecycle, TheSoundPanelPausesAndItsSwitchesTurnMusicAndClicksOffAndOn) {
    newGame();
    EXPECT_TRUE(sound.music());
    tap(lc("MUTE_BTN"));
    EXPECT_TRUE(lc("MuteMc")->visible());
    EXPECT_TRUE(main->MUTE_PRESSED);
    EXPECT_EQ(sound.take(), Log{"Button"});
    // The music switch makes no click of its own: turning it off logs only a stop, and turning it
    // on a stop and a new start. Frame 2 of a switch shows it off, frame 1 on.
    tap(in("MuteMc", "bg_snd"));
    EXPECT_TRUE(level().bg_mut);
    EXPECT_FALSE(sound.music());
    EXPECT_EQ(in("MuteMc", "bg_snd")->currentFrame(), 2);
    tap(in("MuteMc", "bg_snd"));
    EXPECT_EQ(in("MuteMc", "bg_snd")->currentFrame(), 1);
    EXPECT_EQ(sound.take(), (Log{"stop", "stop", "bgSound"}));  // from its beginning
    tap(in("MuteMc", "e_snd"));
    EXPECT_TRUE(level().ef_mut);
    EXPECT_EQ(in("MuteMc", "e_snd")->currentFrame(), 2);
    run(3000);
    EXPECT_EQ(level().Score, 0);  // the open panel holds the count
    tap(in("MuteMc", "cls"));
    EXPECT_FALSE(lc("MuteMc")->visible());
    EXPECT_FALSE(main->MUTE_PRESSED);
    // The home dialog is used here to sound two buttons that normally click. With effects off only
    // the restart of the music is left in the log.
    tap(lc("HOME_BTN"));
    tap(in("HomeMc", "hmeNoBtn"));
    EXPECT_EQ(sound.take(), (Log{"stop", "bgSound"}));  // effects off: no clicks
    tap(lc("MUTE_BTN"));
    tap(in("MuteMc", "rateBtn"));
    tap(in("MuteMc", "e_snd"));
    EXPECT_FALSE(level().ef_mut);
    EXPECT_EQ(sound.take(), Log{"Button"});  // the rate button clicks whatever the switch
    // The panel was opened again and not closed, so the count is still held.
    run(1000);
    EXPECT_EQ(level().Score, 0);
}

// No on the home dialog ends the pause in both halves of the test; only the music differs. With
// the switch off, the log must hold neither a stop nor a start, just the two clicks.
TEST_F(Lifecycle, HomeNoRestartsTheMusicOnlyWhileItIsSwitchedOn) {
    newGame();
    tap(lc("HOME_BTN"));
    EXPECT_TRUE(lc("HomeMc")->visible());
    EXPECT_TRUE(main->HOME_PRESSED);
    run(2000);
    EXPECT_EQ(level().Score, 0);
    tap(in("HomeMc", "hmeNoBtn"));
    EXPECT_FALSE(lc("HomeMc")->visible());
    EXPECT_FALSE(main->HOME_PRESSED);
    // The music stops the click and starts again from its beginning.
    EXPECT_EQ(sound.take(), (Log{"Button", "Button", "stop", "bgSound"}));

    tap(lc("MUTE_BTN"));
    tap(in("MuteMc", "bg_snd"));
    tap(in("MuteMc", "cls"));
    // Being asked to play must not override the switch.
    level().soundFun();  // as the shell does when the app comes back during play
    EXPECT_FALSE(sound.music());
    sound.take();
    tap(lc("HOME_BTN"));
    tap(in("HomeMc", "hmeNoBtn"));
    EXPECT_EQ(sound.take(), (Log{"Button", "Button"}));
    EXPECT_FALSE(sound.music());
}

// Follows a level from leaving it to continuing it: the record is written, the level object
// destroyed, its timers and network listener silenced, and a new object then picks the counts up
// from the record.
TEST_F(Lifecycle, HomeYesSavesTheMomentStopsEverythingAndDropsTheLevel) {
    newGame();
    // Five ticks and a half second: the countdown goes from 480 to 475 and the score to 5 * 7 =
    // 35, the values expected in the record.
    run(5500);
    tap(lc("MUTE_BTN"));
    tap(in("MuteMc", "bg_snd"));
    tap(in("MuteMc", "e_snd"));
    tap(in("MuteMc", "cls"));
    tap(lc("HOME_BTN"));
    sound.take();
    tap(in("HomeMc", "hmeYesBtn"));
    EXPECT_EQ(main->Obj[1], nullptr);
    EXPECT_EQ(root()->currentLabel(), "a4");
    EXPECT_FALSE(main->GAME_STARTED);
    EXPECT_FALSE(main->HOME_PRESSED);
    EXPECT_EQ(sound.take(), Log{"stop"});  // effects off; nothing sounds on
    platform::Slot& slot = storage.open("LEVEL1");
    ASSERT_TRUE(saved());
    EXPECT_EQ(*slot.get("TIMECNT"), platform::Value(475));
    EXPECT_EQ(*slot.get("Score"), platform::Value(35));

    // The level left answers nothing any more: no tick, no network check.
    const std::string record = storage.files["LEVEL1"];
    // A listener left behind would raise the pause flag at once, and a timer left behind would
    // tick in the five seconds that follow.
    network.setUp(false);
    run(5000);
    EXPECT_FALSE(main->gameInterPause);
    network.setUp(true);
    EXPECT_EQ(storage.files["LEVEL1"], record);

    // Entered again: switches on, Continue offered, and the counts go on from the record.
    enterLevel();
    // Both switches were off when the level was left. They aren't carried over to the new level
    // object, which starts with both on.
    EXPECT_FALSE(level().bg_mut);
    EXPECT_FALSE(level().ef_mut);
    EXPECT_EQ(lc("loadbtn")->currentFrame(), 1);
    tap(lc("loadbtn"));
    EXPECT_TRUE(sound.music());
    // One tick on from the record: 475 becomes 474 and 35 becomes 42.
    run(1000);
    EXPECT_EQ(text("TimeTxt"), "474");
    EXPECT_EQ(text("Scoretxt"), "42");
}

// The tap falls between two ticks, so the tick due at the full second shows that opening the link
// neither pauses the count nor shifts it.
TEST_F(Lifecycle, TheHintClicksEvenWithEffectsOffOpensTheWalkthroughAndPausesNothing) {
    newGame();
    level().ef_mut = true;
    run(500);
    tap(lc("HINT_BTN"));
    EXPECT_EQ(sound.take(), Log{"Button"});
    ASSERT_EQ(links.opened().size(), 1u);
    // The list of links is indexed by level number, so level 1 reads entry 1.
    EXPECT_EQ(links.opened()[0], main->WalkIdArr[1]);
    EXPECT_FALSE(main->HINT_PRESSED);
    EXPECT_FALSE(lc("watch_vid")->visible());
    run(500);
    EXPECT_EQ(level().Score, 7);
}

// ---------------------------------------------------------------------------------------------
// The network check

TEST_F(Lifecycle, ALossPausesAtOnceAndThePopUpFollowsASecondLaterUntilTheConnectionReturns) {
    // The loss comes at 500 ms and the pop-up at 1500. The flag is up before any time has run, so
    // the counts stop with the loss itself, while the music plays on until the pop-up shows.
    newGame();
    run(500);
    network.setUp(false);
    EXPECT_TRUE(main->gameInterPause);
    run(999);
    EXPECT_FALSE(lc("popUp")->visible());
    EXPECT_TRUE(sound.music());
    run(1);
    EXPECT_TRUE(lc("popUp")->visible());
    EXPECT_FALSE(sound.music());
    // The pop-up covers only its own panel: the level's buttons beside it still take taps.
    const platform::Rect home = lc("HOME_BTN")->stageBounds();
    // The topmost clip at that point may be a part inside the button, so the search climbs through
    // the parents until it meets the button or runs out.
    const ClipRef hit = stage.hitTest({(home.left + home.right) / 2, (home.top + home.bottom) / 2});
    bool onHome = false;
    for (ClipRef c = hit; c.isSet(); c = c->parent()) onHome = onHome || c == lc("HOME_BTN");
    EXPECT_TRUE(onHome);
    run(3000);
    EXPECT_EQ(level().Score, 0);

    sound.take();
    network.setUp(true);
    EXPECT_FALSE(lc("popUp")->visible());
    EXPECT_FALSE(main->gameInterPause);
    EXPECT_EQ(sound.take(), (Log{"stop", "bgSound"}));
    // The connection returns at 4500 ms, so the first tick of the game comes at 5000, on the
    // second it would have had without the loss.
    run(500);
    EXPECT_EQ(level().Score, 7);
}

TEST_F(Lifecycle, AConnectionBackWithinTheSecondShowsNoPopUpAndLeavesTheMusic) {
    newGame();
    network.setUp(false);
    run(400);
    network.setUp(true);
    // Runs well past the moment the pop-up was due, so one merely delayed, not cancelled, would
    // show up here.
    run(2000);
    EXPECT_FALSE(lc("popUp")->visible());
    EXPECT_TRUE(sound.music());
    EXPECT_FALSE(main->gameInterPause);
}

// On the start page nothing is being counted, and the loss leaves the flag down. New must look at
// the connection itself, since no further change is reported. The pause then comes before the
// first tick, and the score stays 0.
TEST_F(Lifecycle, TheStartPageIgnoresALossAndTheSetUpThenFindsIt) {
    enterLevel();
    network.setUp(false);
    EXPECT_FALSE(main->gameInterPause);
    tap(lc("play_btn"));
    EXPECT_TRUE(main->gameInterPause);
    run(1000);
    EXPECT_TRUE(lc("popUp")->visible());
    EXPECT_EQ(level().Score, 0);
}

// Two ticks have passed when the connection goes, so the record must hold 14. The second spent
// waiting for the pop-up adds nothing.
TEST_F(Lifecycle, OkOnThePopUpSavesTheLevelThenQuits) {
    newGame();
    run(2500);
    network.setUp(false);
    run(1000);
    ASSERT_FALSE(saved());  // New cleared the slot
    sound.take();
    tap(in("popUp", "okBtn"));
    EXPECT_EQ(sound.take(), Log{"Button"});
    EXPECT_TRUE(app.quitRequested());
    ASSERT_TRUE(saved());
    EXPECT_EQ(*storage.open("LEVEL1").get("Score"), platform::Value(14));
}

// ---------------------------------------------------------------------------------------------
// The end of play and the completion page

class CompletionPage : public Lifecycle {
  protected:
    // Play for a few seconds, then end as the door and the end-of-level sequence do: the door
    // raises the shell's flag and locks input, the sequence ends play and shows the page.
    void finish(int runs = 1) {
        // Three ticks fit in the 3.5 seconds, so the tests built on this expect a score of 21.
        newGame();
        run(3500);
        main->LevelCompletbg = true;
        level().DisabledFunc();
        // More than one run repeats the ending on a page that already shows, to prove that the
        // result and the buttons' handlers don't pile up.
        for (int i = 0; i < runs; ++i) {
            level().REMOVE_LIST();
            level().FINAL_PAGE_FUN();
        }
        sound.take();
    }

    // What a player or a later step could notice about the page, gathered so that two moments
    // compare in one step. The defaulted comparison covers each field. state() fills them by
    // position, so a new field must be added in the same place in both.
    struct State {
        std::string label, total, nMcLabel;
        bool nMcShown, homeShown, locked, started, ended, completbg, music;
        std::size_t slotSize;
        std::int32_t count, score;
        roomescape::Record record;
        bool operator==(const State&) const = default;
    };
    State state() {
        const ClipRef nMc = root()->child("nMc");
        return {level().GAME_LEVEL->currentLabel(),
                text("total_txt"),
                nMc->currentLabel(),
                nMc->visible(),
                lc("HomeMc")->visible(),
                stage.inputLocked(),
                main->GAME_STARTED,
                main->GAME_LEVEL_END[1],
                main->LevelCompletbg,
                sound.music(),
                storage.open("LEVEL1").size(),
                level().TIMECNT,
                level().Score,
                level().saveRecord()};
    }
};

// Ends play without showing the page, to see what REMOVE_LIST does alone. Since it also lowers
// GAME_STARTED, which by itself would hold the counts, the flag is raised again to tell a removed
// timer from a paused one.
TEST_F(CompletionPage, EndingPlayStopsTheCountsTheSlotsAndTheSound) {
    newGame();
    run(1500);
    level().REMOVE_LIST();
    EXPECT_FALSE(main->GAME_STARTED);
    EXPECT_FALSE(sound.music());
    for (int k = 1; k <= level().GAME_Total; ++k) {
        EXPECT_FALSE(level().slot(k)->handCursor()) << k;
        EXPECT_FALSE(level().slot(k)->hasListeners(platform::EventType::Press)) << k;
    }
    main->GAME_STARTED = true;  // even so, no timer is left to tick
    run(3000);
    EXPECT_EQ(level().Score, 7);
    EXPECT_EQ(level().TIMECNT, 479);
}

// The page resets the level but keeps the score: the countdown is back at 480, the room at 1 and
// the inventory empty, while 21 stays on show. That state must survive repeated calls and the
// passing of time.
TEST_F(CompletionPage, ThePageEndsInOneStateWhateverTheNumberOfRuns) {
    finish(1);
    const State once = state();
    EXPECT_EQ(once.label, "FinalPage");
    EXPECT_EQ(once.total, "21");
    EXPECT_EQ(once.score, 21);
    EXPECT_EQ(once.count, 480);
    EXPECT_EQ(once.nMcLabel, "a1");
    EXPECT_TRUE(once.nMcShown);
    EXPECT_FALSE(once.homeShown);
    EXPECT_FALSE(once.locked);
    EXPECT_FALSE(once.started);
    EXPECT_TRUE(once.ended);
    EXPECT_TRUE(once.completbg);
    EXPECT_FALSE(once.music);
    EXPECT_EQ(once.slotSize, 0u);
    EXPECT_EQ(once.record.at("CFRAME"), platform::Value(1));
    EXPECT_EQ(once.record.at("GAME_Arr"), platform::Value(platform::Value::List{}));

    level().REMOVE_LIST();  // a late call while the page shows
    level().FINAL_PAGE_FUN();
    EXPECT_EQ(state(), once);
    level().FINAL_PAGE_FUN();
    EXPECT_EQ(state(), once);
    // No timer and no delayed step may be left over from the ending.
    run(5000);
    EXPECT_EQ(state(), once);

    sound.take();
    // A handler registered again by each of the runs above would log several clicks for this one
    // tap.
    tap(lc("rateBtn"));  // one tap, one run of its handler
    EXPECT_EQ(sound.take(), Log{"Button"});
    tap(lc("HOME_BTN"));
    EXPECT_EQ(sound.take(), Log{"Button"});
}

// Play again keeps the level object, unlike Next and Home, and resets its counts. With the slot
// cleared there is nothing to continue, so loadbtn stands on frame 2. The completion flag stays up
// on the start page until New lowers it.
TEST_F(CompletionPage, PlayAgainShowsTheStartPageWithOnlyNewAndNoClick) {
    finish(2);
    roomescape::LevelBase* same = main->Obj[1].get();
    tap(lc("again_btn"));
    EXPECT_EQ(main->Obj[1].get(), same);
    EXPECT_EQ(level().GAME_LEVEL->currentLabel(), "StartPage");
    EXPECT_EQ(lc("loadbtn")->currentFrame(), 2);
    EXPECT_EQ(level().Score, 0);
    EXPECT_EQ(level().TIMECNT, 480);
    EXPECT_TRUE(main->LevelCompletbg);
    EXPECT_TRUE(main->GAME_LEVEL_END[1]);
    EXPECT_EQ(sound.take(), Log{"stop"});
    run(3000);
    EXPECT_EQ(level().Score, 0);
    tap(lc("play_btn"));  // New starts the counts again
    EXPECT_FALSE(main->LevelCompletbg);
    run(2000);
    EXPECT_EQ(level().Score, 14);
}

TEST_F(CompletionPage, NextClicksAfterTheStopAndLeavesForTheLevelSelectPage) {
    finish(2);
    // Raised by hand to show that leaving by Next lowers it, as a flag left up would pause the
    // next level entered.
    main->HOME_PRESSED = true;
    tap(lc("NextLevel"));
    // The stop must come before the click, or it would cut the click off.
    EXPECT_EQ(sound.take(), (Log{"stop", "Button"}));
    EXPECT_EQ(main->Obj[1], nullptr);
    EXPECT_EQ(root()->currentLabel(), "a4");
    EXPECT_FALSE(main->HOME_PRESSED);
    EXPECT_FALSE(main->GAME_STARTED);
    // The page has cleared the slot and Next doesn't write it again, whereas Yes on the home
    // dialog does.
    EXPECT_FALSE(saved());
    network.setUp(false);  // the level left does not pause
    EXPECT_FALSE(main->gameInterPause);
}

// Yes saves here just as it does during play, so a finished level gets a record again: the reset
// room and countdown together with the final score of 21.
TEST_F(CompletionPage, HomeNoPlaysTheMusicOnThePageAndYesSavesTheResetStateWithTheScore) {
    finish(2);
    tap(lc("HOME_BTN"));
    tap(in("HomeMc", "hmeNoBtn"));
    EXPECT_TRUE(sound.music());
    EXPECT_FALSE(lc("HomeMc")->visible());
    tap(lc("HOME_BTN"));
    tap(in("HomeMc", "hmeYesBtn"));
    EXPECT_EQ(main->Obj[1], nullptr);
    EXPECT_EQ(root()->currentLabel(), "a4");
    ASSERT_TRUE(saved());
    platform::Slot& slot = storage.open("LEVEL1");
    EXPECT_EQ(*slot.get("Score"), platform::Value(21));
    EXPECT_EQ(*slot.get("TIMECNT"), platform::Value(480));
    EXPECT_EQ(*slot.get("CFRAME"), platform::Value(1));
}

// Here the end-of-level clip itself ends play and brings up the page; the test calls neither
// REMOVE_LIST nor FINAL_PAGE_FUN. The second round shows that Play again and New leave everything
// ready for another ending.
TEST_F(CompletionPage, TheDoorsEndOfLevelSequenceEndsOnThePageAndPlayAgainCanEndOnceMore) {
    newGame();
    for (int game = 1; game <= 2; ++game) {
        SCOPED_TRACE(game);
        run(2500);
        // What an exit door does when it opens.
        main->LevelCompletbg = true;
        level().DisabledFunc();
        const ClipRef nMc = root()->child("nMc");
        nMc->setVisible(true);
        nMc->gotoAndStop("a2");
        main->ADS_SUBCLIP->gotoAndPlay("a2");
        settle();
        EXPECT_EQ(level().GAME_LEVEL->currentLabel(), "FinalPage");
        // Play counts on while the end-of-level clip runs, and stops with its end.
        const std::int32_t score = level().Score;
        // Two ticks gave 14 before the door opened, so a higher score proves that the counts went
        // on during the clip. The exact value depends on the clip's length and is left open.
        EXPECT_GT(score, 14);
        EXPECT_EQ(text("total_txt"), std::to_string(score));
        run(3000);
        EXPECT_EQ(level().Score, score);
        EXPECT_TRUE(main->GAME_LEVEL_END[1]);
        EXPECT_FALSE(stage.inputLocked());
        EXPECT_FALSE(saved());
        EXPECT_FALSE(sound.music());
        // Starts the next round from a score of 0, so the same bound of 14 holds again.
        tap(lc("again_btn"));
        tap(lc("play_btn"));
    }
}

// The network check outlives the end of play, so the pause and the pop-up work on the page too.
// The difference lies in the return: during play it restarts the music, here it must leave the
// page silent.
TEST_F(CompletionPage, ALossOnThePageShowsThePopUpAndItsReturnBringsNoMusic) {
    finish(1);
    network.setUp(false);
    EXPECT_TRUE(main->gameInterPause);
    run(1000);
    EXPECT_TRUE(lc("popUp")->visible());
    network.setUp(true);
    EXPECT_FALSE(lc("popUp")->visible());
    EXPECT_FALSE(main->gameInterPause);
    EXPECT_FALSE(sound.music());
}

}  // namespace
