// A level while it is played and when it ends: the countdown and the score, the sound, home and
// hint buttons, the network check, the end of play and the completion page.

#include <cstdint>
#include <limits>
#include <string>

#include "packages/framework/LevelBase.h"
#include "packages/framework/bind.h"
#include "platform/runtime/stage.h"
#include "platform/services/app.h"
#include "platform/services/network.h"
#include "platform/services/services.h"
#include "platform/services/sound.h"
#include "platform/services/storage.h"

namespace roomescape {

using platform::ClipRef;
using platform::Event;

namespace {

constexpr int kTickMs = 1000;
constexpr std::int32_t kCountdownStart = 480;
constexpr std::int32_t kScorePerSecond = 7;
constexpr std::int32_t kScoreCap = std::numeric_limits<std::int32_t>::max();
// "Without end in practice": the music repeats as often as a 32-bit count allows.
constexpr int kMusicRepeats = std::numeric_limits<std::int32_t>::max();
constexpr int kNoNetworkPopUpMs = 1000;

}  // namespace

// ---------------------------------------------------------------------------------------------
// Timers and score

void LevelBase::startTimers() {
    // A level object never runs two pairs, whatever path led to a second set-up.
    stopTimers();
    platform::Scheduler& time = app_.stage().scheduler();
    gid = time.every(
        kTickMs, [this] { gametimer(); }, lifetime());
    tInt = time.every(
        kTickMs, [this] { timerFun(); }, lifetime());
}

void LevelBase::stopTimers() {
    platform::Scheduler& time = app_.stage().scheduler();
    time.cancel(gid);
    time.cancel(tInt);
}

bool LevelBase::counting() const {
    const Shell& a = app_;
    return a.GAME_STARTED && !a.HINT_PRESSED && !a.GAME_DEACTIVE && !a.HOME_PRESSED &&
           !a.gameInterPause && !a.MUTE_PRESSED;
}

void LevelBase::timerFun() {
    if (!counting()) return;
    TIMECNT = TIMECNT - 1;
    if (TIMECNT <= 0) {
        TIMECNT = kCountdownStart;
        // A fresh interval from this tick: the next one still comes a second later.
        platform::Scheduler& time = app_.stage().scheduler();
        time.cancel(tInt);
        tInt = time.every(
            kTickMs, [this] { timerFun(); }, lifetime());
    }
    levelChild("TimeTxt")->setText(std::to_string(TIMECNT));
}

void LevelBase::gametimer() {
    if (!counting()) return;
    Score = Score > kScoreCap - kScorePerSecond ? kScoreCap : Score + kScorePerSecond;
    levelChild("Scoretxt")->setText(std::to_string(Score));
}

// ---------------------------------------------------------------------------------------------
// In-level buttons and sound

void LevelBase::HINT_HOME_FUN() {
    const ClipRef mute = levelChild("MuteMc");
    const ClipRef home = levelChild("HomeMc");
    arm(levelChild("MUTE_BTN"), this, &LevelBase::MUTE_CLICK_FUN);
    arm(mute->child("bg_snd"), this, &LevelBase::bg_snd_FUN);
    arm(mute->child("e_snd"), this, &LevelBase::e_snd_FUN);
    arm(mute->child("cls"), this, &LevelBase::cls_FUN);
    arm(mute->child("rateBtn"), this, &LevelBase::rateBtnFun);
    arm(levelChild("HOME_BTN"), this, &LevelBase::HOME_CLICK_FUN);
    arm(home->child("hmeYesBtn"), this, &LevelBase::HOME_YES_FUN);
    arm(home->child("hmeNoBtn"), this, &LevelBase::HOME_NO_FUN);
    arm(levelChild("HINT_BTN"), this, &LevelBase::HINT_CLICK_FUN);
    INTERNETCHECKFUN();
    isConnectionOn();
}

void LevelBase::soundFun() {
    if (bg_mut) return;
    platform::Sound& sound = app_.services().sound;
    sound.stopAll();
    sound.play("bgSound", kMusicRepeats);
}

void LevelBase::playSound1(const std::string& name) {
    if (!ef_mut) app_.services().sound.play(name);
}

void LevelBase::MUTE_CLICK_FUN(Event&) {
    playSound1("Button");
    app_.MUTE_PRESSED = true;
    levelChild("MuteMc")->setVisible(true);
}

void LevelBase::cls_FUN(Event&) {
    playSound1("Button");
    app_.MUTE_PRESSED = false;
    levelChild("MuteMc")->setVisible(false);
}

void LevelBase::bg_snd_FUN(Event&) {
    const ClipRef knob = levelChild("MuteMc")->child("bg_snd");
    if (!bg_mut) {
        bg_mut = true;
        app_.services().sound.stopAll();
        knob->gotoAndStop(2);
    } else {
        bg_mut = false;
        knob->gotoAndStop(1);
        soundFun();
    }
}

void LevelBase::e_snd_FUN(Event&) {
    ef_mut = !ef_mut;
    levelChild("MuteMc")->child("e_snd")->gotoAndStop(ef_mut ? 2 : 1);
}

void LevelBase::HOME_CLICK_FUN(Event&) {
    playSound1("Button");
    app_.HOME_PRESSED = true;
    levelChild("HomeMc")->setVisible(true);
}

void LevelBase::HOME_YES_FUN(Event&) {
    playSound1("Button");
    app_.services().sound.stopAll();
    SAVE_FUN();
    stopTimers();
    levelChild("HomeMc")->setVisible(false);
    app_.HOME_PRESSED = false;
    app_.GAME_STARTED = false;
    app_.dropLevelObject(levelNumber());
    // Last: the move takes the level clip off the stage.
    app_.goHome();
}

void LevelBase::HOME_NO_FUN(Event&) {
    playSound1("Button");
    soundFun();
    app_.HOME_PRESSED = false;
    levelChild("HomeMc")->setVisible(false);
}

void LevelBase::HINT_CLICK_FUN(Event&) {
    // The hint clicks even with effects off, and its pause is over within the tap.
    playSound("Button");
    app_.HINT_PRESSED = true;
    app_.HINT_CHECK_FUN();
    levelChild("watch_vid")->setVisible(false);
}

// ---------------------------------------------------------------------------------------------
// Network check

namespace {

// The start page carries no pop-up: there it is hidden already and never shown.
void showPopUp(const ClipRef& level, bool on) {
    if (const ClipRef popUp = level->child("popUp")) popUp->setVisible(on);
}

}  // namespace

void LevelBase::INTERNETCHECKFUN() {
    const ClipRef popUp = levelChild("popUp");
    popUp->setVisible(false);
    const ClipRef ok = popUp->child("okBtn");
    ok->setHandCursor(true);
    ok->on(platform::EventType::Tap, this, &LevelBase::okBtnFun);
    app_.services().network.changed.add(this, &LevelBase::onNetwork_ChangeHandler);
}

void LevelBase::isConnectionOn() {
    const platform::Network& net = app_.services().network;
    if (net.canList()) {
        for (const platform::NetworkInterface& i : net.interfaces()) {
            hasWifi = i.active;
            if (hasWifi) break;
        }
    }
    if (hasWifi) {
        showPopUp(GAME_LEVEL, false);
        if (app_.gameInterPause) {
            app_.gameInterPause = false;
            app_.destroyAd();
            app_.banner_new();
            if (app_.GAME_STARTED) soundFun();
        }
        return;
    }
    if (GAME_LEVEL->currentFrame() < 2) return;
    app_.gameInterPause = true;
    app_.stage().scheduler().after(
        kNoNetworkPopUpMs,
        [this] {
            // A check that found the connection meanwhile has lifted the pause.
            if (!app_.gameInterPause) return;
            app_.services().sound.stopAll();
            showPopUp(GAME_LEVEL, true);
        },
        lifetime());
}

void LevelBase::onNetwork_ChangeHandler() {
    isConnectionOn();
}

void LevelBase::okBtnFun(Event&) {
    playSound1("Button");
    // A quit never loses progress: every level the shell holds is saved first.
    for (int k = 1; k <= 6; ++k) {
        if (LevelBase* level = app_.levelObject(k)) level->SAVE_FUN();
    }
    app_.services().app.requestQuit();
}

// ---------------------------------------------------------------------------------------------
// Level end and completion page

void LevelBase::REMOVE_LIST() {
    stopTimers();
    app_.GAME_STARTED = false;
    // On the completion page the panel is gone, and with it every slot's handler.
    if (levelChild("PAN_MC").isSet()) {
        for (int k = 1; k <= GAME_Total; ++k) {
            const ClipRef s = slot(k);
            s->setHandCursor(false);
            s->off(platform::EventType::Press, this, &LevelBase::pannalscontentclicks);
        }
    }
    app_.services().sound.stopAll();
}

void LevelBase::FINAL_PAGE_FUN() {
    // Entering the page runs this same script to its end before the move returns.
    GAME_LEVEL->gotoAndStop("FinalPage");
    app_.GAME_LEVEL_END[at(levelNumber())] = true;
    app_.LevelCompletbg = true;
    app_.disposeInterstitial();
    EnabledFunc();
    const ClipRef endClip = app_.endClip();
    endClip->gotoAndStop("a1");
    endClip->setVisible(true);
    const ClipRef home = levelChild("HomeMc");
    home->setVisible(false);
    levelChild("total_txt")->setText(std::to_string(Score));
    TIMECNT = kCountdownStart;
    RESET_FUN();
    LEVEL_SO->clear();
    stopTimers();
    app_.services().sound.stopAll();
    arm(levelChild("again_btn"), this, &LevelBase::AGAINBTN_FUN);
    arm(levelChild("HOME_BTN"), this, &LevelBase::HOME_CLICK_FUN);
    arm(home->child("hmeYesBtn"), this, &LevelBase::HOME_YES_FUN);
    arm(home->child("hmeNoBtn"), this, &LevelBase::HOME_NO_FUN);
    arm(levelChild("rateBtn"), this, &LevelBase::rateBtnFun);
    arm(levelChild("NextLevel"), this, &LevelBase::NextLevelFun);
}

void LevelBase::AGAINBTN_FUN(Event&) {
    RESET_FUN();
    TIMECNT = kCountdownStart;
    Score = 0;
    LEVEL_SO->clear();
    stopTimers();
    app_.services().sound.stopAll();
    GAME_LEVEL->gotoAndStop("StartPage");
}

void LevelBase::NextLevelFun(Event&) {
    RESET_FUN();
    TIMECNT = kCountdownStart;
    Score = 0;
    LEVEL_SO->clear();
    stopTimers();
    app_.services().sound.stopAll();
    // After the stop, so that it is heard.
    playSound1("Button");
    app_.HOME_PRESSED = false;
    app_.GAME_STARTED = false;
    app_.dropLevelObject(levelNumber());
    app_.Level_next();
}

}  // namespace roomescape
