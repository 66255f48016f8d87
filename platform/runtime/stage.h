#pragma once
// The stage: the root clip, the one scheduler, pointer input and the frame tick.
//
// A frame tick runs, in this order:
//  A. the scripts attached to frames their clips already showed, that were pending before the
//     tick began: the one attached last runs first; one attached during this phase waits a tick;
//  B. one frame of every playing clip, in tree order (a parent before its children), over the
//     clips playing when the phase began; a clip moved by code since the last render is not
//     advanced again before it has been rendered once;
//  C. the per-frame callbacks set before the tick began;
//  D. the tweens, brought to the tick's time;
//  E. the render.
// A tick with nothing to do is skipped, so an idle game costs nothing.
//
// Pointer input: the topmost visible thing under the point gets the event, and its ancestors after
// it. Hidden subtrees and subtrees with taps switched off are passed through. A tap is a press and
// a release on the same deepest clip, both while input is unlocked. The input lock is the tap
// switch of the root: not counted, so the next unlock frees it.

#include <functional>
#include <memory>
#include <vector>

#include "platform/runtime/art.h"
#include "platform/runtime/clip.h"
#include "platform/runtime/scheduler.h"

namespace platform {

class Stage {
  public:
    static constexpr double kWidth = 960;
    static constexpr double kHeight = 640;

    Stage(const Library& library, Clock& clock);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    const Library& library() const { return library_; }
    Scheduler& scheduler() { return scheduler_; }
    ClipRef root() const { return ClipRef(root_); }
    // A clip of the library not placed on any frame (tests and tools).
    std::shared_ptr<Clip> instantiate(const ClipDef& def);

    // --- input ---
    void pointerDown(Point stagePoint);
    void pointerUp(Point stagePoint);
    bool pointerIsDown() const { return pointerDown_; }
    // The button the pointer is down on: the nearest clip with the hand cursor at or above the
    // one the press went to, until the release. Null when the press went to no button. A button
    // shows it is pressed by this (the renderer draws it darker); a change of it marks the stage
    // dirty.
    ClipRef pressedButton() const;
    Point pointer() const { return pointer_; }
    bool inputLocked() const;
    void setInputLocked(bool locked);
    // The deepest clip that would take a pointer event at the point, if any.
    // With `ignoringLock`, the answer as if input were unlocked.
    ClipRef hitTest(Point stagePoint, bool ignoringLock = false) const;
    // Called on every release, wherever it lands and whether input is locked or not.
    HandlerKey onAnyRelease(std::function<void(Point)> fn, Lifetime life = {});
    void offAnyRelease(const HandlerKey& key);

    // --- frames ---
    void tick();
    bool hasFrameWork() const;
    // Something waits for time: a frame script pending, a clip playing (looping decorations not
    // counted when `countLoops` is false), a tween running, a per-frame callback set.
    std::size_t pendingScripts() const { return pending_.size(); }
    bool anyClipPlaying(bool countLoops) const;
    std::size_t perFrameCallbacks() const { return enterFrames_.size(); }
    void setRenderer(std::function<void()> render) { render_ = std::move(render); }
    // Something changed on screen since the last render. A program that draws outside the frame
    // tick (after input or a timer) clears it when it has drawn.
    bool dirty() const { return dirty_; }
    void clearDirty() { dirty_ = false; }

  private:
    friend class Clip;
    struct PendingRun {
        std::weak_ptr<Clip> clip;
        int frame;
        std::uint64_t token;
    };

    void adopt(Clip& c);  // a clip just created in the tree
    void markPending(Clip& c, int frame);
    void cancelPending(Clip& c);
    void registerPlaying(Clip& c, bool playing);
    void registerEnterFrame(Clip& c, bool on);
    void registerMoved(Clip& c);
    void clipGone(Clip& c);
    // Children were added, removed or restacked somewhere: the order of the playing clips is to
    // be found again.
    void treeChanged() {
        playingInOrder_ = false;
        ++changes_;
    }
    void markDirty() { dirty_ = true; }
    // Something that decides what the pointer hits changed: a clip's place, size, frame,
    // children, visibility or tap switch.
    void hitsChanged() { ++changes_; }
    void dispatch(EventType type, const std::shared_ptr<Clip>& target, Point p);
    std::shared_ptr<Clip> hit(Point p, bool ignoringLock) const;
    std::shared_ptr<Clip> walkHit(Point p, bool ignoringLock) const;
    static std::vector<int> treeKey(const Clip& c);

    const Library& library_;
    Scheduler scheduler_;
    std::shared_ptr<Clip> root_;
    std::vector<PendingRun> pending_;  // oldest first; the newest runs first
    // Kept in tree order between ticks while the tree and the list are as they were, so that a
    // busy tick costs the same for each clip playing however many play.
    // Handles, not weak pointers: whether there is frame work is asked several times a frame,
    // and a handle looks at its clip without taking a share of it.
    std::vector<ClipRef> playing_;
    bool playingInOrder_ = true;
    std::vector<ClipRef> enterFrames_;
    std::vector<std::weak_ptr<Clip>> moved_;
    struct ReleaseListener {
        HandlerKey key;
        std::function<void(Point)> fn;
        Lifetime life;
    };
    std::vector<ReleaseListener> anyRelease_;
    std::function<void()> render_;
    // The last hit test, kept while nothing that decides hits changes: a tap asks for the same
    // point several times (where it lands, the press, the release) and each asking walks the tree.
    struct LastHit {
        bool valid = false;
        Point point;
        bool ignoringLock = false;
        std::uint64_t changes = 0;
        bool none = false;  // nothing was hit
        std::weak_ptr<Clip> clip;
    };
    mutable LastHit lastHit_;
    std::uint64_t changes_ = 0;
    bool dirty_ = true;
    bool pointerDown_ = false;
    Point pointer_;
    std::weak_ptr<Clip> pressed_;
    std::uint64_t nextPendingToken_ = 0;
    std::uint64_t ticksBegun_ = 0;  // per-frame callbacks set during tick n first run in n + 1
};

}  // namespace platform
