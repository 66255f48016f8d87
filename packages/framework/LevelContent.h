#pragma once
// The base of every level's class: the level kit with the level's own member functions as its
// scripts and taps, so that a level's tables name them directly.

#include <initializer_list>
#include <utility>
#include <vector>

#include "packages/framework/LevelBase.h"
#include "packages/framework/bind.h"

namespace roomescape {

template <class L>
class LevelContent : public LevelBase {
  public:
    using Step = void (L::*)();
    using Tap = void (L::*)(platform::Event&);
    using Steps = std::initializer_list<std::pair<const char*, Step>>;

    // A spot written by hand (`Z_<k>_FUN<n>`): spot k of scene n, stored in `field`
    // (`Z_<k>_CLIP<n>`), with its scene view `Z_<k>_CLIP<n>_FUN_1` and close-up `_FUN_2`.
    struct Spot {
        int scene;
        int k;
        platform::ClipRef L::*field;
        Step sceneView;
        Step closeUp;
    };
    // An inspection window written by hand: window w's states (`IN_WIN_<w>_FUN_<s>`).
    struct Window {
        int window;
        std::vector<std::pair<const char*, Step>> states;
    };
    // A scene's rows, or the level's windows: every spot and window of the level is one row of
    // one of these tables, written by hand or of a kind the kit knows.
    struct Rows {
        std::vector<Spot> spots = {};
        std::vector<UseReward> uses = {};  // with scene 0: windows
        std::vector<DialLock> locks = {};
        std::vector<Window> windows = {};
    };

  protected:
    LevelContent(Shell& shell, platform::ClipRef levelClip, const LevelData& data)
        : LevelBase(shell, std::move(levelClip), data) {}

    L& self() { return static_cast<L&>(*this); }

    Script step(Step fn) {
        return [this, fn] { (self().*fn)(); };
    }
    States states(Steps steps) { return states<Steps>(steps); }

    template <class Pairs>
    States states(const Pairs& steps) {
        States out;
        for (const auto& [label, fn] : steps) out.emplace_back(label, step(fn));
        return out;
    }

    // Registers the rows (kept by reference: they are the level's static tables).
    void addRows(const Rows& rows) {
        for (const Spot& r : rows.spots) {
            addSpot(r.scene, r.k, &(self().*r.field), step(r.sceneView), step(r.closeUp));
        }
        for (const UseReward& r : rows.uses) addUseReward(r);
        for (const DialLock& r : rows.locks) addDialLock(r);
        for (const Window& w : rows.windows) addWindow(w.window, states(w.states));
    }

    using LevelBase::bindStates;
    void bindStates(const platform::ClipRef& clip, Steps steps) {
        LevelBase::bindStates(clip, states(steps));
    }
    using LevelBase::showCloseUp;
    void showCloseUp(const platform::ClipRef& spot, int k, Steps steps) {
        LevelBase::showCloseUp(spot, k, states(steps));
    }
    // The tap on a sub-view's `clickmc`, made by the level's own tap handler `handler`.
    void openSubView(platform::Event& e, Tap handler, bool downPress) {
        LevelBase::openSubView(
            e.currentTarget, downPress,
            [this, handler](const platform::ClipRef& click) { disarm(click, &self(), handler); });
    }
};

}  // namespace roomescape
