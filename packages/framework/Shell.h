#pragma once
// What a level sees of the game shell: the shell's flags and the handful of operations a level
// calls. The framework knows the shell only through this interface; `MainClass` implements it.

#include <array>
#include <string>

#include "platform/runtime/clip.h"

namespace platform {
class Stage;
struct Services;
}  // namespace platform

namespace roomescape {

class LevelBase;

// The flags the shell shares with the level on the game screen. Arrays of levels are indexed
// by the level's number, 1..6 (entry 0 is unused).
struct ShellFlags {
    bool GAME_STARTED = false;
    bool HINT_PRESSED = false;
    bool HOME_PRESSED = false;
    bool MUTE_PRESSED = false;
    bool GAME_DEACTIVE = false;
    bool gameInterPause = false;
    std::array<bool, 7> GAME_LEVEL_END{};  // `GAME_LEVEL1_END`..`GAME_LEVEL6_END` at 1..6
    bool LevelCompletbg = false;
};

class Shell : public ShellFlags {
  public:
    virtual platform::Stage& stage() = 0;
    virtual platform::Services& services() = 0;

    // The input lock a level asks for. While the exit dialog is open the dialog keeps input
    // free; the level's last lock or unlock is what input goes back to when the dialog closes.
    virtual void Main_DisabledFunc() = 0;
    virtual void Main_EnabledFunc() = 0;

    // The click of the shell's own buttons: heard whatever the level's effects switch says.
    virtual void playSound(const std::string& name) = 0;
    virtual void HINT_CHECK_FUN() = 0;  // opens the walkthrough of the level on show
    virtual void Level_next() = 0;      // on to the level select page, from the completion page
    virtual void preloadInterstitialAd() = 0;
    virtual void disposeInterstitial() = 0;
    virtual void destroyAd() = 0;
    virtual void banner_new() = 0;

    // The level on the game screen has been started (New, Continue or a new entry).
    virtual void levelStarted() = 0;
    // An exit door's "a3": the end-of-level sequence starts, once per level end; false when one
    // is already running or has ended this level.
    virtual bool startEndSequence() = 0;
    // The end-of-level clip `nMc` of the game screen.
    virtual platform::ClipRef endClip() const = 0;
    // Home from a level: the root goes to the level select page.
    virtual void goHome() = 0;

    // `Obj<k>`: the level object the shell holds for level k, or nullptr.
    virtual LevelBase* levelObject(int k) const = 0;
    // Drops `Obj<k>` (Home or Next from that level): nothing of it runs any more.
    virtual void dropLevelObject(int k) = 0;

  protected:
    Shell() = default;
    ~Shell() = default;
    Shell(const Shell&) = default;
    Shell& operator=(const Shell&) = default;
};

}  // namespace roomescape
