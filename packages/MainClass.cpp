/*
 * Drives the root clip through the loader (a1), play page (a2), instructions (a3), level select
 * (a4) and game screen (a5), and owns the level objects. Handlers bound to these labels prepare
 * each screen, and taps move the root on. Advertising, the end-of-level clip and the exit dialog
 * cut across the screens and share flags such as GAME_DEACTIVE, isBackground, addisposed and
 * FinalAdShow. Some steps can be reached both by a clip's own end and by a delayed call, so labels
 * and sequence numbers are checked before acting. StageInit hooks up the app events and then binds
 * the screens.
 */
#include "packages/MainClass.h"

#include "packages/constants.h"
#include "packages/framework/LevelBase.h"
#include "packages/framework/bind.h"
#include "packages/levels.h"
#include "platform/runtime/diagnostics.h"
#include "platform/services/links.h"
#include "platform/services/sound.h"

namespace roomescape {

using platform::ClipRef;
using platform::Event;

MainClass::MainClass(platform::Stage& stage, platform::Services& services)
    : stage_(stage), services_(services) {
    // HINT_CHECK_FUN indexes this array by level number, so kWalkthroughs must keep that order:
    // entry 3 is the page for level 3, and entry 0 is not opened.
    for (std::size_t k = 0; k < WalkIdArr.size(); ++k) {
        WalkIdArr[k] = std::string(constants::kWalkthroughs[k]);
    }
    _adUnitId = constants::kBannerUnit;
    _interstitialUnitId = constants::kInterstitialUnit;
    _rewardedVideoUnitId = constants::kRewardedUnit;
    MAIN_SO = &services.storage.open("MAINSHARED");
    GAME_MC = stage.root();
    // The root never plays on by itself: every screen change is an explicit move to a label.
    GAME_MC->stop();
    GAME_MC->setPosition(0, 0);
}

// Defaulted here, where LevelBase is a complete type: the unique_ptrs in Obj and retired_ need
// that to delete the levels.
MainClass::~MainClass() = default;

// ---------------------------------------------------------------------------------------------
// Start-up and root screens

void MainClass::StageInit() {
    auto& app = services_.app;
    app.stage.exactFit = true;
    app.stage.alignTopLeft = true;
    app.activate.add(this, &MainClass::onResume);
    app.stage.gestureInput = true;
    app.activate.add(this, &MainClass::handleActivate);
    app.deactivate.add(this, &MainClass::handleDeactivate);
    app.invoke.add(this, &MainClass::onInvoke);
    app.keyDown.add(this, &MainClass::handleKeys);
    sharedObj = &services_.storage.open("adFreeQAV");
    // Comes before the screens are bound, because the loader's first step already asks for an
    // interstitial.
    AdServiceSetup();
    GAME_START_FUN();
}

void MainClass::handleActivate() {
    services_.app.setKeepAwake(true);
}

void MainClass::onInvoke() {
    // The hook removes itself, so it answers the first invoke and no later one.
    services_.app.invoke.remove(this, &MainClass::onInvoke);
}

void MainClass::GAME_START_FUN() {
    bind(this, GAME_MC,
         {{"a1", &MainClass::MAIN_LOADER_FUN},
          {"a2", &MainClass::PLAY_PAGE_FUN},
          {"a3", &MainClass::INSTRUCTION_PAGE_FUN},
          {"a4", &MainClass::LEVEL_SELECT_PAGE_FUN},
          {"a5", &MainClass::GAME_PROCESS_FUN}});
}

ClipRef MainClass::mainloadmc() const {
    return GAME_MC->child("mainloadmc");
}

void MainClass::MAIN_LOADER_FUN() {
    GAME_MC->gotoAndStop("a1");
    bind(this, mainloadmc(),
         {{"a1", &MainClass::loader_FUN1},
          {"a2", &MainClass::loader_FUN2},
          {"a3", &MainClass::loader_FUN3},
          {"a4", &MainClass::loader_FUN4}});
}

void MainClass::loader_FUN1() {
    preloadInterstitialAd();
    mainloadmc()->gotoAndStop("a1");
    // onLoaderStart is set once the loader is moving, so entering a1 again after that queues no
    // second start.
    if (!onLoaderStart) {
        stage_.scheduler().after(
            1000, [this] { mainloadmc()->gotoAndPlay("a2"); }, lifetime());
    }
}

void MainClass::loader_FUN2() {
    // From here on Back opens the exit dialog instead of quitting at once, and input stays locked
    // until loader_FUN4 or the play page lifts the lock.
    onLoaderStart = true;
    Main_DisabledFunc();
}

void MainClass::loader_FUN3() {
    // The request also starts the 700 ms step to the play page in PlayGoFun. When it is skipped,
    // the loader moves on through loader_FUN4 instead.
    if (!isBackground && !BackPressed && !GAME_DEACTIVE) showPendingInterstitial();
}

void MainClass::loader_FUN4() {
    Main_EnabledFunc();
    disposeInterstitial();
    GAME_MC->gotoAndStop("a2");
    InterstitialAdFun();
}

void MainClass::PLAY_PAGE_FUN() {
    GAME_MC->gotoAndStop("a2");
    disposeInterstitial();
    // Needed here too, since PlayGoFun can bring the root to a2 before loader_FUN4 has run.
    Main_EnabledFunc();
    arm(GAME_MC->child("play_btn"), this, &MainClass::PLAY_FUN);
    arm(GAME_MC->child("rateBtn"), this, &MainClass::rateBtnFun);
}

void MainClass::INSTRUCTION_PAGE_FUN() {
    GAME_MC->gotoAndStop("a3");
    arm(GAME_MC->child("next_btns"), this, &MainClass::NEXT_FUN);
    arm(GAME_MC->child("rateBtn"), this, &MainClass::rateBtnFun);
    arm(GAME_MC->child("PrivacyClip"), this, &MainClass::PrivacyBtnFun);
}

void MainClass::PLAY_FUN(Event& e) {
    playSound("Button");
    e.currentTarget->off(platform::EventType::Tap, this, &MainClass::PLAY_FUN);
    GAME_MC->gotoAndStop("a3");
}

void MainClass::NEXT_FUN(Event& e) {
    services_.sound.stopAll();
    playSound("Button");
    e.currentTarget->off(platform::EventType::Tap, this, &MainClass::NEXT_FUN);
    GAME_MC->gotoAndStop("a4");
}

void MainClass::PrivacyBtnFun(Event&) {
    playSound("Button");
    services_.links.open(constants::kPrivacyPage, "_blank");
}

void MainClass::rateBtnFun(Event&) {
    playSound("Button");
}

void MainClass::playSound(const std::string& name) {
    services_.sound.play(name);
}

// While the exit dialog is open its buttons must answer: a lock asked for meanwhile is only
// recorded, and it takes hold when the dialog closes.
void MainClass::Main_DisabledFunc() {
    gameLocked_ = true;
    if (!exitDialogShown()) stage_.setInputLocked(true);
}
void MainClass::Main_EnabledFunc() {
    gameLocked_ = false;
    stage_.setInputLocked(false);
}

void MainClass::HINT_CHECK_FUN() {
    if (!HINT_PRESSED) return;
    // The flag is spent before the level is checked, so one press opens at most one page, and a
    // press with LEVEL_NUM outside 1 to 6 is dropped.
    HINT_PRESSED = false;
    if (LEVEL_NUM >= 1 && LEVEL_NUM <= 6) {
        services_.links.open(WalkIdArr[static_cast<std::size_t>(LEVEL_NUM)], "_blank");
    }
}

// ---------------------------------------------------------------------------------------------
// Game screen and level objects

void MainClass::GAME_PROCESS_FUN() {
    GAME_MC->gotoAndStop("a5");
    LOADPANCLIP = GAME_MC->child("Loadpan_mc");
    LOADPANCLIP->gotoAndStop("a1");
    bind(this, LOADPANCLIP, {{"a1", &MainClass::LOADPANCLIP_1}});
    // Must be set before GAMELEVEL_START_FUN, which moves this clip to the chosen level and binds
    // the level labels on it.
    GAME_MC_SUB = GAME_MC->child("StartGameMc");
    GAMELEVEL_START_FUN();
    GAME_AD_FUN();
}

void MainClass::LOADPANCLIP_1() {
    LOADPANCLIP->gotoAndStop("a1");
}

void MainClass::GAMELEVEL_START_FUN() {
    GAME_MC->gotoAndStop("a5");
    GAME_MC_SUB->gotoAndStop(LEVEL_NUM);
    for (const LevelRow& row : levelTable()) {
        const std::string label = "a" + std::to_string(row.number);
        // The row's number is copied into the handler, which runs after the loop's reference has
        // gone.
        bindLabel(
            GAME_MC_SUB, label.c_str(), [this, k = row.number] { LEVEL_FUN(k); }, lifetime());
    }
}

// Builds the level anew whenever its label is entered. The clip is looked up after the move to its
// frame, the old object of the same level is retired before the new one is made, and levelStarted
// then resets the end-of-level state.
void MainClass::LEVEL_FUN(int k) {
    const LevelRow& row = levelRow(k);
    GAME_MC_SUB->gotoAndStop("a" + std::to_string(k));
    ClipRef levelClip = GAME_MC_SUB->child(row.clip);
    GAME_MC_SUB_LEVEL[static_cast<std::size_t>(k)] = levelClip;
    // This runs from a frame tick, never inside a handler of a retired level: those can go.
    retired_.clear();
    dropLevelObject(k);
    Obj[static_cast<std::size_t>(k)] = row.create(*this, levelClip);
    levelStarted();
}

LevelBase* MainClass::levelObject(int k) const {
    return k >= 1 && k <= 6 ? Obj[static_cast<std::size_t>(k)].get() : nullptr;
}

// Scans upwards, so with slots 2 and 5 filled it gives level 2. With none filled it gives null,
// which the callers test for.
LevelBase* MainClass::firstLevelObject() const {
    for (int k = 1; k <= 6; ++k) {
        if (LevelBase* l = levelObject(k)) return l;
    }
    return nullptr;
}

// Takes a level out of play without deleting it, since the call may come from inside one of that
// level's own handlers. Its scope ends at once and the move leaves the slot null, but the object
// lives on in retired_ until the next LEVEL_FUN clears the list.
void MainClass::dropLevelObject(int k) {
    if (k < 1 || k > 6) return;
    std::unique_ptr<LevelBase>& slot = Obj[static_cast<std::size_t>(k)];
    if (!slot) return;
    slot->scope().end();
    retired_.push_back(std::move(slot));
}

void MainClass::goHome() {
    GAME_MC->gotoAndStop("a4");
}

ClipRef MainClass::endClip() const {
    return GAME_MC->child("nMc");
}

// ---------------------------------------------------------------------------------------------
// Level select page and level unlocking

void MainClass::LEVEL_SELECT_PAGE_FUN() {
    GAME_MC->gotoAndStop("a4");
    preloadRewardAd();
    GAME_STARTED = false;
    if (!GAME_ONCE) {
        GAME_ONCE = true;
        banner_new();
    }
    if (addisposed) {
        addisposed = false;
        preloadInterstitialAd();
    }
    for (int k = 1; k <= 6; ++k) {
        ClipRef button = GAME_MC->child("L" + std::to_string(k));
        button->setHandCursor(true);
        // The button carries its level number, so one handler serves all six. Frame 1 shows an
        // open level and frame 2 a locked one; level 1 is open whatever LevelAdShow says.
        button->setProp("num", k);
        button->gotoAndStop(k == 1 || LevelAdShow[static_cast<std::size_t>(k)] ? 1 : 2);
        arm(button, this, &MainClass::SELECT_LEVEL_FUN);
    }
}

void MainClass::SELECT_LEVEL_FUN(Event& e) {
    LEVEL_NUM = static_cast<int>(e.currentTarget->prop("num").asInt());
    if (LEVEL_NUM == 1) {
        GAME_MC->gotoAndStop("a5");
    } else if (LEVEL_NUM >= 2 && LEVEL_NUM <= 6) {
        // A locked level leaves the root on a4, but LEVEL_NUM already names it, and Yes_Tween
        // relies on that. Tapping L3 while LevelAdShow[3] is false sets LEVEL_NUM to 3 and opens
        // the dialog.
        if (!LevelAdShow[static_cast<std::size_t>(LEVEL_NUM)]) {
            Ad_Show_Func();
        } else {
            GAME_MC->gotoAndStop("a5");
        }
    }
}

void MainClass::Ad_Show_Func() {
    ClipRef dialog = GAME_MC->child("level_ad");
    // The dialog is parked at y -800 and shown by moving it to 0; either answer moves it back.
    dialog->setPosition(0, 0);
    Main_EnabledFunc();
    ClipRef yes = dialog->child("levelYes");
    ClipRef no = dialog->child("levelNo");
    yes->setHandCursor(true);
    no->setHandCursor(true);
    preloadRewardAd();
    arm(yes, this, &MainClass::Yes_Tween);
    arm(no, this, &MainClass::No_Tween);
}

void MainClass::Yes_Tween(Event& e) {
    const int k = LEVEL_NUM;
    // If the page has been left or the level is already open, Yes does no more than close the
    // dialog.
    if (GAME_MC->currentLabel() == "a4" && k >= 2 && k <= 6 &&
        !LevelAdShow[static_cast<std::size_t>(k)]) {
        showPendingReward();
        // Locks input for the 300 ms until the step below, so that no other level is picked
        // meanwhile.
        Main_DisabledFunc();
        // The level opens whatever the video did.
        stage_.scheduler().after(
            300,
            [this, k] {
                LevelAdShow[static_cast<std::size_t>(k)] = true;
                // The page may have been left meanwhile; then it shows the level open next time.
                if (ClipRef b = GAME_MC->child("L" + std::to_string(LEVEL_NUM))) b->gotoAndStop(1);
                Main_EnabledFunc();
            },
            lifetime());
    }
    GAME_MC->child("level_ad")->setPosition(0, -800);
    e.currentTarget->off(platform::EventType::Tap, this, &MainClass::Yes_Tween);
}

void MainClass::No_Tween(Event& e) {
    GAME_MC->child("level_ad")->setPosition(0, -800);
    e.currentTarget->off(platform::EventType::Tap, this, &MainClass::No_Tween);
}

void MainClass::Level_next() {
    GAME_MC->gotoAndStop("a4");
}

// ---------------------------------------------------------------------------------------------
// End-of-level sequence

void MainClass::GAME_AD_FUN() {
    ADSCLIP = GAME_MC->child("nMc");
    ADSCLIP->gotoAndStop("a1");
    bind(this, ADSCLIP, {{"a1", &MainClass::ADSCLIP_1}, {"a2", &MainClass::ADSCLIP_2}});
}

void MainClass::ADSCLIP_1() {
    ADSCLIP->gotoAndStop("a1");
}

void MainClass::ADSCLIP_2() {
    ADSCLIP->gotoAndStop("a2");
    ADS_SUBCLIP = ADSCLIP->child("ins");
    bind(this, ADS_SUBCLIP,
         {{"a1", &MainClass::ADS_SUBCLIP_1},
          {"a2", &MainClass::ADS_SUBCLIP_2},
          {"a3", &MainClass::ADS_SUBCLIP_3},
          {"a4", &MainClass::ADS_SUBCLIP_4}});
}

void MainClass::ADS_SUBCLIP_1() {
    ADS_SUBCLIP->gotoAndStop("a1");
}

void MainClass::ADS_SUBCLIP_2() {
    // Opens a new sequence. The higher number makes delayed steps of an earlier one stop matching,
    // and clearing endDelivered_ lets one trigger end the level.
    Main_DisabledFunc();
    FinalAdShow = true;
    ++endSequence_;
    endDelivered_ = false;
    ADS_SUBCLIP->gotoAndPlay("a2");
}

void MainClass::ADS_SUBCLIP_3() {
    // A request that goes through leads by way of PlayGoFun to endLevel after 700 ms. If it is
    // skipped, ADS_SUBCLIP_4 ends the level when the clip gets there.
    if (!isBackground && !BackPressed && !GAME_DEACTIVE) showPendingInterstitial();
}

void MainClass::ADS_SUBCLIP_4() {
    Main_EnabledFunc();
    ADS_SUBCLIP->gotoAndStop("a4");
    ADSCLIP->gotoAndStop("a1");
    endLevel(endSequence_);
    InterstitialAdFun();
}

bool MainClass::startEndSequence() {
    // Repeated calls for the same level leave the running clip alone; levelStarted allows the next
    // sequence.
    if (endSequenceStarted_) return false;
    endSequenceStarted_ = true;
    ClipRef endClip = GAME_MC->child("nMc");
    endClip->setVisible(true);
    // Entering "a2" takes `ins`, which exists only there, before `ins` is started.
    endClip->gotoAndStop("a2");
    ADS_SUBCLIP->gotoAndPlay("a2");
    return true;
}

void MainClass::levelStarted() {
    endSequenceStarted_ = false;
    // Starts as true so that a step left over from the previous level cannot end this one.
    // ADS_SUBCLIP_2 clears it when this level's own sequence begins.
    endDelivered_ = true;
}

void MainClass::endLevel(int sequence) {
    // The two end triggers of a sequence both come; only the first ends the level, and neither
    // may end a game begun after it.
    if (sequence != endSequence_ || endDelivered_) return;
    // Marked before the level is called, so a trigger arriving during its closing steps is turned
    // away.
    endDelivered_ = true;
    if (LevelBase* level = levelObject(LEVEL_NUM)) {
        level->REMOVE_LIST();
        level->FINAL_PAGE_FUN();
    }
}

// A true result also means that ADS_SUBCLIP is set, so callers use it without a further test.
bool MainClass::endClipRunning() const {
    if (GAME_MC->currentLabel() != "a5") return false;
    const ClipRef endClip = GAME_MC->child("nMc");
    return endClip && endClip->currentLabel() == "a2" && ADS_SUBCLIP;
}

bool MainClass::loaderWaiting() const {
    if (GAME_MC->currentLabel() != "a1") return false;
    const ClipRef loader = mainloadmc();
    return loader && loader->currentLabel() == "a2";
}

void MainClass::PlayGoFun() {
    const std::string screen = GAME_MC->currentLabel();
    // The loader: the play page follows 700 ms after the request, unless the loader's own end
    // got there first, and only while the root still shows the loader (it must never pull the
    // player back from a later page).
    if (screen == "a1" && onLoaderStart && mainloadmc()->currentLabel() == "a3") {
        stage_.scheduler().after(
            700,
            [this] {
                OnAdComplete = false;
                OnLoaderComplete = false;
                if (GAME_MC->currentLabel() == "a1") GAME_MC->gotoAndStop("a2");
            },
            lifetime());
    }
    if (screen == "a5" && FinalAdShow) {
        // Copied now for comparison later: if sequence 4 schedules this step and sequence 5 begins
        // within the 700 ms, 4 no longer equals 5 and the step stops early.
        const int sequence = endSequence_;
        stage_.scheduler().after(
            700,
            [this, sequence] {
                OnAdComplete = false;
                // A step outlived by a newer sequence leaves that one's clip alone.
                if (sequence != endSequence_) return;
                if (ClipRef endClip = GAME_MC->child("nMc")) {
                    endClip->gotoAndStop("a1");
                    endClip->setVisible(false);
                }
                FinalAdShow = false;
                endLevel(sequence);
            },
            lifetime());
    }
    if (screen == "a5" && ExitAdShow) {
        ExitAdShow = false;
        OnAdComplete = false;
        stage_.scheduler().after(
            700, [this] { ETween1(); }, lifetime());
    }
}

// ---------------------------------------------------------------------------------------------
// Foreground, keys and the exit dialog

void MainClass::handleDeactivate() {
    GAME_DEACTIVE = true;
    disposeInterstitial();
    if (endClipRunning()) ADS_SUBCLIP->stop();
    if (loaderWaiting()) {
        // Records that the loader was stopped here, so that onResume knows to play it on.
        OnLoaderComplete = true;
        mainloadmc()->stop();
    }
    if (GAME_MC->currentLabel() == "a5") {
        // Progress is saved on leaving, since the system may end a background app without further
        // notice.
        if (LevelBase* level = firstLevelObject()) level->SAVE_FUN();
        services_.sound.stopAll();
    }
}

void MainClass::onResume() {
    // Coming back from an interstitial shown on Back finds the exit dialog open: the game stays
    // paused behind it until No.
    GAME_DEACTIVE = exitDialogShown();
    isBackground = false;
    BackPressed = false;
    if (endClipRunning()) ADS_SUBCLIP->play();
    const std::string screen = GAME_MC->currentLabel();
    // While the end clip runs nothing is fetched here, because ADS_SUBCLIP_4 does that itself
    // through InterstitialAdFun.
    if (screen == "a5" && !endClipRunning() && addisposed && !LevelCompletbg) {
        addisposed = false;
        preloadInterstitialAd();
    }
    if (screen == "a1" && OnLoaderComplete) {
        OnLoaderComplete = false;
        mainloadmc()->play();
    }
    if (screen == "a5" && GAME_STARTED) {
        // Everything is silenced before soundFun, so that nothing still playing overlaps what the
        // level starts.
        services_.sound.stopAll();
        if (LevelBase* level = firstLevelObject()) level->soundFun();
    }
}

void MainClass::handleKeys(platform::KeyEvent& e) {
    if (!onLoaderStart) {
        if (e.key == platform::Key::Back) services_.app.requestQuit();
        return;
    }
    if (e.key == platform::Key::Other) return;
    // Keeps the system from closing the app on Back, as the exit dialog now decides that.
    e.preventDefault();
    destroyAd();
    ExitAdFun();
}

void MainClass::ExitAdFun() {
    BackPressed = true;
    if (GAME_MC->currentLabel() == "a5" && !LevelCompletbg && !FinalAdShow) {
        ExitAdShow = true;
        showPendingInterstitial();
        // A request that passed has taken the marker and opens the dialog later. One that could
        // not pass would leave Back dead in the level: the dialog opens now, as on other screens.
        if (!ExitAdShow) return;
        ExitAdShow = false;
        // A further Back with the dialog open ends here: ETween1 has set isBackground, so the
        // request was refused and the marker is still set.
        if (exitDialogShown()) return;
    }
    disposeInterstitial();
    ETween1();
}

ClipRef MainClass::exitDialog() const {
    return GAME_MC->child("ext_level");
}

// The dialog's position is its state: (0, 0) is open and (0, -800) closed. Input locking and
// onResume depend on it, so an open dialog must stand exactly at the origin.
bool MainClass::exitDialogShown() const {
    const ClipRef dialog = exitDialog();
    return dialog.isSet() && dialog->x() == 0 && dialog->y() == 0;
}

void MainClass::ETween1() {
    const std::string screen = GAME_MC->currentLabel();
    if (screen == "a1") {
        // Remembers that the loader was stopped for the dialog, so that No can play it on.
        LoadOnce = true;
        mainloadmc()->stop();
    }
    if (endClipRunning()) ADS_SUBCLIP->stop();
    if (screen == "a5") {
        if (LevelBase* level = firstLevelObject()) level->SAVE_FUN();
        services_.sound.stopAll();
    }
    // Either of these flags makes showPendingInterstitial refuse, so no advertisement covers the
    // open dialog.
    isBackground = true;
    GAME_DEACTIVE = true;
    services_.sound.stopAll();
    ClipRef dialog = exitDialog();
    dialog->setPosition(0, 0);
    // Whatever lock was on, the dialog must answer; the game's own lock is kept for its close.
    stage_.setInputLocked(false);
    arm(dialog->child("exYes"), this, &MainClass::ETween2);
    arm(dialog->child("exNo"), this, &MainClass::ETween3);
}

void MainClass::ETween2(Event& e) {
    isBackground = false;
    onLoaderStart = false;
    BackPressed = false;
    e.currentTarget->off(platform::EventType::Tap, this, &MainClass::ETween2);
    exitDialog()->setPosition(0, -800);
    if (GAME_MC->currentLabel() == "a5") {
        // Each filled slot is saved before the quit request, while the level objects still exist.
        for (int k = 1; k <= 6; ++k) {
            if (LevelBase* level = levelObject(k)) level->SAVE_FUN();
        }
    }
    services_.app.requestQuit();
}

void MainClass::ETween3(Event& e) {
    // Cleared before the clips play on, since loader_FUN3 and ADS_SUBCLIP_3 skip their
    // interstitial while one of these is set.
    GAME_DEACTIVE = false;
    isBackground = false;
    BackPressed = false;
    const std::string screen = GAME_MC->currentLabel();
    // The key took the banner away.
    if (screen == "a4" || screen == "a5") banner_new();
    if (screen == "a5" && !endClipRunning() && addisposed && !LevelCompletbg) {
        addisposed = false;
        preloadInterstitialAd();
    }
    if (screen == "a1" && LoadOnce) {
        LoadOnce = false;
        mainloadmc()->play();
    }
    if (endClipRunning()) ADS_SUBCLIP->play();
    e.currentTarget->off(platform::EventType::Tap, this, &MainClass::ETween3);
    exitDialog()->setPosition(0, -800);
    // Input goes back to what the game last asked for: an animation or a delayed step that
    // locked it finishes and lifts the lock itself.
    stage_.setInputLocked(gameLocked_);
    // No restarts no music: it waits for the level's own sound switch, home dialog or return.
}

// ---------------------------------------------------------------------------------------------
// Advertising

void MainClass::AdServiceSetup() {
    auto& ads = services_.ads;
    if (!ads.isSupported() || !ads.servesNetwork()) return;
    // The listener goes in before initialise, so that the Initialised event, which completes the
    // setup, is not missed.
    ads.events.add(this, &MainClass::onAdEvent);
    ads.initialise();
}

void MainClass::onAdEvent(const platform::AdEvent& e) {
    // The service's events change nothing in the game, but its initialisation opens the
    // advertising placements.
    if (e.kind == platform::AdEventKind::Initialised && !_setupComplete) {
        _setupComplete = true;
        preloadInterstitialAd();
        preloadRewardAd();
    }
}

void MainClass::banner_new() {
    auto& ads = services_.ads;
    if (!ads.isSupported() || !_setupComplete) return;
    if (!ads.createBanner(_adUnitId)) return;
    // Set only after a successful creation; until then destroyAd does nothing.
    _adView = true;
    ads.loadBanner();
    ads.showBanner();
}

void MainClass::destroyAd() {
    if (_adView) services_.ads.destroyBanner();
}

void MainClass::preloadInterstitialAd() {
    auto& ads = services_.ads;
    if (!ads.isSupported() || !ads.interstitialsAvailable()) return;
    // Creation happens once and loading on each call. disposeInterstitial clears _interstitial,
    // after which the next call creates a new one.
    if (!_interstitial) {
        ads.createInterstitial(_interstitialUnitId);
        _interstitial = true;
    }
    ads.loadInterstitial();
}

void MainClass::disposeInterstitial() {
    // Set even when there was nothing to destroy: it means that a fresh interstitial is due, and
    // the places that test it clear it and preload.
    addisposed = true;
    OnAdComplete = true;
    if (services_.ads.servesNetwork() && _interstitial) {
        services_.ads.destroyInterstitial();
        _interstitial = false;
    }
}

void MainClass::showPendingInterstitial() {
    // A refusal returns before PlayGoFun, so no delayed step is scheduled. The loader and the end
    // clip then go on by their own frames, and ExitAdFun notices by its marker.
    if (!services_.ads.servesNetwork() || isBackground || GAME_DEACTIVE) return;
    if (_interstitial && services_.ads.interstitialLoaded()) services_.ads.showInterstitial();
    OnAdComplete = true;
    // Called even when nothing was loaded, so the game goes on without an advertisement.
    PlayGoFun();
}

void MainClass::InterstitialAdFun() {
    Main_EnabledFunc();
    if (OnAdComplete) {
        OnAdComplete = false;
        preloadInterstitialAd();
    }
    if (addisposed) {
        addisposed = false;
        preloadInterstitialAd();
    }
}

void MainClass::preloadRewardAd() {
    auto& ads = services_.ads;
    if (!ads.isSupported() || !ads.rewardedAvailable()) return;
    if (!_rewardedVideoAd) {
        ads.createRewarded(_rewardedVideoUnitId);
        _rewardedVideoAd = true;
    }
    ads.loadRewarded();
}

void MainClass::showPendingReward() {
    // A video that has not loaded yet is passed over without waiting for it.
    if (_rewardedVideoAd && services_.ads.rewardedLoaded()) services_.ads.showRewarded();
}

}  // namespace roomescape
