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

#include "platform/runtime/clip.h"
#include "platform/runtime/lifetime.h"
#include "platform/runtime/stage.h"
#include "platform/services/ads.h"
#include "platform/services/app.h"
#include "platform/services/services.h"
#include "platform/services/storage.h"

namespace roomescape {

class LevelBase;
class Level1;
class Level2;
class Level3;
class Level4;
class Level5;
class Level6;

class MainClass : public platform::ScopeOwner {
  public:
    MainClass(platform::Stage& stage, platform::Services& services);
    ~MainClass();
    MainClass(const MainClass&) = delete;
    MainClass& operator=(const MainClass&) = delete;

    platform::Stage& stage() { return stage_; }
    platform::Services& services() { return services_; }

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
    void playSound(const std::string& name);
    void Main_DisabledFunc();
    void Main_EnabledFunc();
    void HINT_CHECK_FUN();

    platform::ClipRef GAME_MC;
    bool onLoaderStart = false;
    std::array<std::string, 7> WalkIdArr;
    platform::Slot* MAIN_SO = nullptr;
    platform::Slot* sharedObj = nullptr;

    // ---- game screen and level objects ----
    void GAME_PROCESS_FUN();
    void GAMELEVEL_START_FUN();
    void LOADPANCLIP_1();
    void LEVEL_1_FUN();
    void LEVEL_2_FUN();
    void LEVEL_3_FUN();
    void LEVEL_4_FUN();
    void LEVEL_5_FUN();
    void LEVEL_6_FUN();
    // Obj<k> as the common base; nullptr when none.
    LevelBase* levelObject(int k) const;
    // The first of Obj1..Obj6 that is set, the level on the game screen.
    LevelBase* firstLevelObject() const;
    // Drops Obj<k> (Home or Next from that level): nothing of it runs any more, and it is freed
    // once no handler of it can be on the call stack.
    void dropLevelObject(int k);

    platform::ClipRef LOADPANCLIP;
    platform::ClipRef GAME_MC_SUB;
    std::array<platform::ClipRef, 7> GAME_MC_SUB_LEVEL;  // `GAME_MC_SUB_LEVEL1`..6 at 1..6
    std::unique_ptr<Level1> Obj1;
    std::unique_ptr<Level2> Obj2;
    std::unique_ptr<Level3> Obj3;
    std::unique_ptr<Level4> Obj4;
    std::unique_ptr<Level5> Obj5;
    std::unique_ptr<Level6> Obj6;
    int LEVEL_NUM = 0;

    // Shell flags shared with the levels.
    bool GAME_STARTED = false;
    bool HINT_PRESSED = false;
    bool HOME_PRESSED = false;
    bool MUTE_PRESSED = false;
    bool GAME_DEACTIVE = false;
    bool gameInterPause = false;
    std::array<bool, 7> GAME_LEVEL_END{};  // `GAME_LEVEL1_END`..6 at 1..6
    bool LevelCompletbg = false;

    // ---- level select page and level unlocking ----
    void LEVEL_SELECT_PAGE_FUN();
    void SELECT_LEVEL_FUN(platform::Event& e);
    void Ad_Show_Func();
    void Yes_Tween(platform::Event& e);
    void No_Tween(platform::Event& e);
    void Level_next();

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
    bool startEndSequence();
    // The level on the game screen has been started (New or Continue, a new entry): its exit door
    // may start the end-of-level sequence again, and an end step still due from an earlier
    // sequence no longer ends the level.
    void levelStarted();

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
    void banner_new();
    void destroyAd();
    void preloadInterstitialAd();
    void disposeInterstitial();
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
    template <class L>
    void createLevel(int k, std::unique_ptr<L>& slot);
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
    // The background pause lifted the lock of the animation it paused.
};

}  // namespace roomescape
