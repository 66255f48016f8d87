#pragma once
// The application object: the root clip's controller. Its timeline carries the five screens as
// labelled frames ("a1" loader, "a2" play page, "a3" instruction page, "a4" level select page,
// "a5" game screen); it owns the advertising objects, the shell flags and the level objects.
//
// Levels reach the shell through a reference to this object; the shell calls a level only
// through its constructor, SAVE_FUN, soundFun, REMOVE_LIST and FINAL_PAGE_FUN.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "packages/framework/Shell.h"
#include "platform/runtime/clip.h"
#include "platform/runtime/lifetime.h"
#include "platform/runtime/stage.h"
#include "platform/services/ads.h"
#include "platform/services/app.h"
#include "platform/services/services.h"
#include "platform/services/storage.h"

namespace roomescape {

class LevelBase;

class MainClass final : public platform::ScopeOwner, public Shell {
  public:
    MainClass(platform::Stage& stage, platform::Services& services);
    ~MainClass();
    MainClass(const MainClass&) = delete;
    MainClass& operator=(const MainClass&) = delete;

    platform::Stage& stage() override { return stage_; }
    platform::Services& services() override { return services_; }

    // ---- start-up and root screens ----
    void StageInit();
    void handleActivate();
    void onInvoke();
    void GAME_START_FUN();
    void MAIN_LOADER_FUN();
    void loader_FUN1();
    void loader_FUN2();
    void loader_FUN3();
    void loader_FUN4();
    void PLAY_PAGE_FUN();
    void INSTRUCTION_PAGE_FUN();
    void PLAY_FUN(platform::Event& e);
    void NEXT_FUN(platform::Event& e);
    void PrivacyBtnFun(platform::Event& e);
    void rateBtnFun(platform::Event& e);
    void playSound(const std::string& name) override;
    void Main_DisabledFunc() override;
    void Main_EnabledFunc() override;
    void HINT_CHECK_FUN() override;

    platform::ClipRef GAME_MC;
    bool onLoaderStart = false;
    std::array<std::string, 7> WalkIdArr;
    platform::Slot* MAIN_SO = nullptr;
    platform::Slot* sharedObj = nullptr;

    // ---- game screen and level objects ----
    void GAME_PROCESS_FUN();
    void GAMELEVEL_START_FUN();
    void LOADPANCLIP_1();
    // `LEVEL_<k>_FUN`, the script of `StartGameMc`'s label "a<k>": creates level k's object on
    // its clip, by the row of the level table.
    void LEVEL_FUN(int k);
    LevelBase* levelObject(int k) const override;
    // The first of Obj1..Obj6 that is set, the level on the game screen.
    LevelBase* firstLevelObject() const;
    // Nothing of the dropped level runs any more; it is freed once no handler of it can be on
    // the call stack.
    void dropLevelObject(int k) override;

    platform::ClipRef LOADPANCLIP;
    platform::ClipRef GAME_MC_SUB;
    std::array<platform::ClipRef, 7> GAME_MC_SUB_LEVEL;  // `GAME_MC_SUB_LEVEL1`..6 at 1..6
    std::array<std::unique_ptr<LevelBase>, 7> Obj;       // `Obj1`..`Obj6` at 1..6
    int LEVEL_NUM = 0;

    // ---- level select page and level unlocking ----
    void LEVEL_SELECT_PAGE_FUN();
    void SELECT_LEVEL_FUN(platform::Event& e);
    void Ad_Show_Func();
    void Yes_Tween(platform::Event& e);
    void No_Tween(platform::Event& e);
    void Level_next() override;

    std::array<bool, 7> LevelAdShow{};  // `LevelAdShow2`..6 at 2..6
    bool GAME_ONCE = false;

    // ---- end-of-level clip ----
    void GAME_AD_FUN();
    void ADSCLIP_1();
    void ADSCLIP_2();
    void ADS_SUBCLIP_1();
    void ADS_SUBCLIP_2();
    void ADS_SUBCLIP_3();
    void ADS_SUBCLIP_4();
    void PlayGoFun();
    // The exit door's opening at its "a3": shows `nMc`, moves it to "a2" and plays `ins` on from
    // "a2". A level end runs this sequence once: while it runs, and after it has ended the level,
    // a further call changes nothing and answers false, until levelStarted().
    bool startEndSequence() override;
    // The level on the game screen has been started (New or Continue, a new entry): its exit door
    // may start the end-of-level sequence again, and an end step still due from an earlier
    // sequence no longer ends the level.
    void levelStarted() override;
    platform::ClipRef endClip() const override;
    void goHome() override;

    platform::ClipRef ADSCLIP;
    platform::ClipRef ADS_SUBCLIP;
    bool FinalAdShow = false;
    bool ExitAdShow = false;

    // ---- foreground, keys and the exit dialog ----
    void handleDeactivate();
    void onResume();
    void handleKeys(platform::KeyEvent& e);
    void ExitAdFun();
    void ETween1();
    void ETween2(platform::Event& e);
    void ETween3(platform::Event& e);

    bool isBackground = false;
    bool BackPressed = false;
    bool OnLoaderComplete = false;
    bool LoadOnce = false;

    // ---- advertising ----
    void AdServiceSetup();
    void banner_new() override;
    void destroyAd() override;
    void preloadInterstitialAd() override;
    void disposeInterstitial() override;
    void showPendingInterstitial();
    void InterstitialAdFun();
    void preloadRewardAd();
    void showPendingReward();

    bool _setupComplete = false;
    bool _adView = false;        // a banner view was created (the service keeps the view itself)
    bool _interstitial = false;  // the interstitial object exists
    bool _rewardedVideoAd = false;
    std::string _adUnitId, _interstitialUnitId, _rewardedVideoUnitId;
    bool OnAdComplete = false;
    bool addisposed = false;

  private:
    void onAdEvent(const platform::AdEvent& e);
    platform::ClipRef mainloadmc() const;
    platform::ClipRef exitDialog() const;
    bool exitDialogShown() const;
    // The end-of-level clip is running: the game screen shows `nMc` at "a2".
    bool endClipRunning() const;
    // The loader stands between its "a2" and "a3".
    bool loaderWaiting() const;
    // Hands the level its end (REMOVE_LIST, then FINAL_PAGE_FUN) once per sequence `sequence`.
    void endLevel(int sequence);

    platform::Stage& stage_;
    platform::Services& services_;
    std::vector<std::unique_ptr<LevelBase>> retired_;  // dropped, freed at the next level entry

    // The end-of-level sequence: its identity (one more at each start of `ins`), whether its
    // level end has been handed over, and whether a door has started one since the level began.
    int endSequence_ = 0;
    bool endDelivered_ = true;
    bool endSequenceStarted_ = false;
    // The input lock the game last asked for, kept apart from the exit dialog's own unlock.
    bool gameLocked_ = false;
    // The background pause lifted the lock of the animation it paused.
};

}  // namespace roomescape
