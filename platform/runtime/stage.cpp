/*
 * Drives a tree of clips from two sides: the scheduler, which calls tick while hasFrameWork finds
 * something to do, and the pointer calls. Clips report a pending script, a start of playing, a
 * per-frame callback or a move through the mark and register functions, which list them and wake
 * the scheduler; the tick then works the lists off and drops stale entries. Pointer calls find a
 * target through a remembered hit test and send events from it up to the root. Scripts and
 * listeners may change the tree or the lists while they run, so the loops that call them go over
 * snapshots and check each entry again before using it.
 */
#include "platform/runtime/stage.h"

#include <algorithm>

#include "platform/runtime/diagnostics.h"

namespace platform {

Stage::Stage(const Library& library, Clock& clock) : library_(library), scheduler_(clock) {
    const ClipDef* rootDef = library.root();
    root_ = std::make_shared<Clip>(this, rootDef ? *rootDef : Library::emptyDef(), nullptr);
    // Must follow make_shared: until a shared pointer owns the clip, weak_from_this is empty, so
    // the clip could not be listed from inside its own constructor.
    adopt(*root_);
    scheduler_.setFrameDriver([this] { tick(); }, [this] { return hasFrameWork(); });
}

Stage::~Stage() {
    // Everything still on stage leaves it; nothing runs any more, removal callbacks included.
    root_->detach();
    for (auto& w : playing_) {
        if (auto c = w.lock()) c->stage_ = nullptr;
    }
}

// The stage's lists take no share of the clip, so the caller's pointer has to keep it alive.
std::shared_ptr<Clip> Stage::instantiate(const ClipDef& def) {
    auto c = std::make_shared<Clip>(this, def, nullptr);
    adopt(*c);
    return c;
}

void Stage::adopt(Clip& c) {
    if (c.playing_) registerPlaying(c, true);
}

// ---------------------------------------------------------------------------------------------
// Bookkeeping

void Stage::markPending(Clip& c, int frame) {
    scheduler_.wake();
    // A clip has at most one pending run. Marking it again drops the old entry and puts the new
    // one at the end, so it counts as the newest.
    cancelPending(c);
    c.pendingToken_ = ++nextPendingToken_;
    pending_.push_back({c.weak_from_this(), frame, c.pendingToken_});
}

void Stage::cancelPending(Clip& c) {
    if (c.pendingToken_ == 0) return;
    const auto token = c.pendingToken_;
    // Zeroing the token also stops a run that tick has already swapped out of pending_, where the
    // erase below cannot find it: tick compares tokens before it runs anything.
    c.pendingToken_ = 0;
    std::erase_if(pending_, [&](const PendingRun& r) { return r.token == token; });
}

// Stopping a clip leaves its entry for the next tick to drop. The listed flag stays set until
// then, so a stop followed by a play does not list the clip twice.
void Stage::registerPlaying(Clip& c, bool playing) {
    scheduler_.wake();
    if (playing && !c.listedPlaying_) {
        c.listedPlaying_ = true;
        playing_.push_back(c.ref());
        playingInOrder_ = false;
    }
}

void Stage::registerEnterFrame(Clip& c, bool on) {
    scheduler_.wake();
    if (on && !c.listedEnterFrame_) {
        c.listedEnterFrame_ = true;
        enterFrames_.push_back(c.ref());
    }
}

void Stage::registerMoved(Clip& c) {
    scheduler_.wake();
    if (!c.listedMoved_) {
        c.listedMoved_ = true;
        moved_.push_back(c.weak_from_this());
    }
    markDirty();
}

void Stage::clipGone(Clip& c) {
    cancelPending(c);
    // With the press forgotten, a release over whatever now lies at that point cannot become a
    // tap.
    if (pressed_.lock().get() == &c) pressed_.reset();
}

// ---------------------------------------------------------------------------------------------
// The frame tick

namespace {

// Drops the entries of a clip list that no longer qualify; returns the live ones.
template <class Keep>
std::vector<std::shared_ptr<Clip>> compact(std::vector<ClipRef>& list, bool Clip::*flag, Keep keep) {
    // The result owns its clips, so a script run from it cannot destroy one still to be visited,
    // and additions to the list do not disturb the caller's loop.
    std::vector<std::shared_ptr<Clip>> live;
    live.reserve(list.size());
    std::erase_if(list, [&](const ClipRef& r) {
        auto c = r.lock();
        if (c && c->alive() && keep(*c)) {
            live.push_back(std::move(c));
            return false;
        }
        // Cleared together with the entry; otherwise a clip that qualifies again later would pass
        // for listed and never be added.
        if (c) (*c).*flag = false;
        return true;
    });
    return live;
}

}  // namespace

// The child indexes on the way from the root down. The first child of the root's third child gets
// {2, 0}; its parent's {2} is a prefix of that and sorts before it, which puts parents first. A
// clip without a parent has an empty key.
std::vector<int> Stage::treeKey(const Clip& c) {
    std::vector<int> key;
    for (const Clip* k = &c; k->parent_; k = k->parent_) {
        const auto& sib = k->parent_->children_;
        for (std::size_t i = 0; i < sib.size(); ++i) {
            if (sib[i].get() == k) key.push_back(static_cast<int>(i));
        }
    }
    std::reverse(key.begin(), key.end());
    return key;
}

bool Stage::anyClipPlaying(bool countLoops) const {
    return std::any_of(playing_.begin(), playing_.end(), [&](const ClipRef& r) {
        return r.isSet() && r->playing_ && (countLoops || !r->def_->loop);
    });
}

bool Stage::hasFrameWork() const {
    if (!pending_.empty() || !moved_.empty() || scheduler_.runningTweens() > 0) return true;
    // The lists are cleaned only by the tick: a clip stopped or a callback cleared since then
    // must not cost another tick.
    return anyClipPlaying(true) ||
           std::any_of(enterFrames_.begin(), enterFrames_.end(), [](const ClipRef& r) {
               return r.isSet() && r->enterFrame_ && r->enterFrame_->life.alive();
           });
}

void Stage::tick() {
    ++ticksBegun_;
    // A. Pending runs of scripts attached to the frame their clip shows, newest first.
    if (!pending_.empty()) {
        std::vector<PendingRun> due;
        // Scripts attached while these run go into the emptied pending_ and so wait for the next
        // tick.
        due.swap(pending_);
        for (auto it = due.rbegin(); it != due.rend(); ++it) {
            auto c = it->clip.lock();
            if (!c || !c->alive_ || c->pendingToken_ != it->token) continue;
            // Cleared before the script runs, so that a run the script itself marks for this clip
            // keeps its new token. A clip that has since gone to another frame loses the run.
            c->pendingToken_ = 0;
            if (c->frame_ == it->frame) c->runFrameScript(it->frame);
        }
    }

    // B. Playing clips, parents before children.
    if (!playing_.empty()) {
        auto clips =
            compact(playing_, &Clip::listedPlaying_, [](const Clip& c) { return c.playing_; });
        if (!playingInOrder_ && clips.size() > 1) {
            std::vector<std::pair<std::vector<int>, std::shared_ptr<Clip>>> ordered;
            ordered.reserve(clips.size());
            // std::move is only a cast here: the pointer moves when the pair is built, after
            // treeKey has read the clip.
            for (auto& c : clips) ordered.emplace_back(treeKey(*c), std::move(c));
            std::stable_sort(ordered.begin(), ordered.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            clips.clear();
            playing_.clear();
            for (auto& [k, c] : ordered) {
                playing_.push_back(ClipRef(c));
                clips.push_back(std::move(c));
            }
        }
        // Dropping clips keeps the others in order; one added, or a change to the tree, does not.
        playingInOrder_ = true;
        // The order flag is already set, so a tree change made by a script in this loop clears it
        // and the next tick sorts again. A script may also stop or remove a clip further on, hence
        // the checks.
        for (auto& c : clips) {
            if (!c->alive_ || !c->playing_ || c->movedByCode_) continue;
            // With 3 frames a clip goes 1, 2, 3, then back to 1 if it loops; otherwise it stays on
            // 3 and the next tick stops it. A looping clip of one frame is stopped too, so it does
            // not keep the ticks coming.
            if (c->frame_ < c->def_->frames) {
                c->enterFrame(c->frame_ + 1);
            } else if (c->def_->loop && c->def_->frames > 1) {
                c->enterFrame(1);
            } else {
                c->setPlaying(false);
            }
        }
    }

    // C. Per-frame callbacks set before this tick.
    if (!enterFrames_.empty()) {
        auto clips = compact(enterFrames_, &Clip::listedEnterFrame_,
                             [](const Clip& c) { return c.enterFrame_.has_value(); });
        for (auto& c : clips) {
            if (!c->alive_ || !c->enterFrame_ || c->enterFrameFrom_ > ticksBegun_) continue;
            if (!c->enterFrame_->life.alive()) {
                // The entry itself leaves the list at the next tick, when compact finds no
                // callback.
                c->enterFrame_.reset();
                continue;
            }
            Script fn = c->enterFrame_->fn;  // it may clear itself while it runs
            fn();
        }
    }

    // D. Tweens.
    scheduler_.advanceTweens(scheduler_.now());

    // E. Render.
    if (render_ && dirty_) render_();
    dirty_ = false;
    // Released only after the render. A clip that code put on frame 5 between ticks is held at 5
    // through phase B, drawn, and goes to 6 in the next tick.
    for (auto& w : moved_) {
        if (auto c = w.lock()) {
            c->movedByCode_ = false;
            c->listedMoved_ = false;
        }
    }
    moved_.clear();
}

// ---------------------------------------------------------------------------------------------
// Input

bool Stage::inputLocked() const {
    return !root_->tapsEnabled_;
}
void Stage::setInputLocked(bool locked) {
    root_->tapsEnabled_ = !locked;
    // The lock decides what a hit finds, so the remembered answer must not outlive a change of it.
    hitsChanged();
}

std::shared_ptr<Clip> Stage::hit(Point p, bool ignoringLock) const {
    LastHit& last = lastHit_;
    if (last.valid && last.changes == changes_ && last.ignoringLock == ignoringLock &&
        last.point.x == p.x && last.point.y == p.y) {
        // A miss is remembered by its own flag, since an empty weak pointer could also mean a clip
        // that has died.
        if (last.none) return nullptr;
        // A clip that left the tree counted as a change; this is only a second guard.
        if (auto c = last.clip.lock(); c && c->alive_) return c;
    }
    auto found = walkHit(p, ignoringLock);
    last = {true, p, ignoringLock, changes_, found == nullptr, found};
    return found;
}

std::shared_ptr<Clip> Stage::walkHit(Point p, bool ignoringLock) const {
    struct Walk {
        bool ignoringLock;
        const Clip* root;
        Clip* visit(Clip& c, Point parentSpace) const {
            if (!c.visible_) return nullptr;
            // Only the root's switch is excused by ignoringLock; a switch further down still hides
            // its subtree.
            if (!c.tapsEnabled_ && !(ignoringLock && &c == root)) return nullptr;
            // Most clips are only moved: the point comes into them without a matrix to invert.
            Point local;
            if (c.onlyMoved()) {
                // A point at (100, 50) over a clip placed at (30, 20) becomes (70, 30).
                local = {parentSpace.x - c.x_, parentSpace.y - c.y_};
            } else {
                const Matrix m = c.localMatrix();
                if (!m.invertible()) return nullptr;
                local = m.inverted().apply(parentSpace);
            }
            // A miss here skips the whole subtree, so the bounds have to cover the children as
            // well as the clip's own shapes.
            if (!c.localBounds().contains(local)) return nullptr;
            // Last child first, because later children lie in front; the clip's own shapes come
            // after them all, as they lie behind.
            for (auto it = c.children_.rbegin(); it != c.children_.rend(); ++it) {
                if (Clip* h = visit(**it, local)) return h;
            }
            const auto& shapes = c.def_->shapes;
            for (auto it = shapes.rbegin(); it != shapes.rend(); ++it) {
                if (it->span.contains(c.frame_) && it->contains(local)) return &c;
            }
            return nullptr;
        }
    };
    Clip* found = Walk{ignoringLock, root_.get()}.visit(*root_, p);
    return found ? found->shared_from_this() : nullptr;
}

ClipRef Stage::hitTest(Point stagePoint, bool ignoringLock) const {
    return ClipRef(hit(stagePoint, ignoringLock));
}

void Stage::dispatch(EventType type, const std::shared_ptr<Clip>& target, Point p) {
    // The path and its listeners are fixed when the event is dispatched: a listener added by a
    // handler waits for the next event, also on an ancestor; one removed meanwhile, or whose clip
    // left the tree, is skipped.
    struct Call {
        std::shared_ptr<Clip> clip;
        Clip::Listener listener;
    };
    std::vector<Call> calls;
    for (Clip* c = target.get(); c; c = c->parent_) {
        // Each listener is copied, so its function stays valid even if a handler removes it while
        // it runs.
        for (const auto& l : c->listeners_) {
            if (l.type == type) calls.push_back({c->shared_from_this(), l});
        }
    }
    Event e{type, ClipRef(target), {}, p};
    for (auto& [c, l] : calls) {
        if (!c->alive_ || !l.life.alive() || !c->hasListener(type, l.key)) continue;
        e.currentTarget = ClipRef(c);
        l.fn(e);
    }
}

ClipRef Stage::pressedButton() const {
    if (!pointerDown_) return {};
    const auto pressed = pressed_.lock();
    for (Clip* c = pressed.get(); c && c->alive_; c = c->parent_) {
        if (c->handCursor_) return c->ref();
    }
    return {};
}

void Stage::pointerDown(Point p) {
    pointer_ = p;
    // Asked before pressed_ changes: a second press without a release may take the pressed look
    // from one button and give it to another.
    const bool hadButton = pressedButton().isSet();
    pointerDown_ = true;
    pressed_.reset();
    if (hadButton) markDirty();
    // A press under the lock leaves pressed_ empty, so its release makes no tap even if input is
    // unlocked in between.
    if (inputLocked()) return;
    auto target = hit(p, false);
    if (!target) return;
    pressed_ = target;
    if (pressedButton().isSet()) markDirty();
    dispatch(EventType::Press, target, p);
}

void Stage::pointerUp(Point p) {
    pointer_ = p;
    // Must come before pointerDown_ is cleared, after which pressedButton answers null.
    if (pressedButton().isSet()) markDirty();
    pointerDown_ = false;
    auto pressed = pressed_.lock();
    pressed_.reset();
    {
        // A copy, as a listener may add or remove others: one added now waits for the next
        // release, one removed is caught by its key.
        auto listeners = anyRelease_;
        for (auto& l : listeners) {
            const bool still =
                std::any_of(anyRelease_.begin(), anyRelease_.end(),
                            [&](const ReleaseListener& r) { return r.key == l.key; });
            if (still && l.life.alive()) l.fn(p);
        }
        std::erase_if(anyRelease_, [](const ReleaseListener& r) { return !r.life.alive(); });
    }
    // Checked after the listeners above, which may themselves have switched the lock.
    if (inputLocked()) return;
    auto target = hit(p, false);
    if (!target) return;
    dispatch(EventType::Release, target, p);
    // Checked again because the Release handlers may have removed the clip or locked input; either
    // one cancels the tap.
    if (pressed && pressed == target && target->alive_ && !inputLocked()) {
        dispatch(EventType::Tap, target, p);
    }
}

// The entry goes with offAnyRelease, or at the first release after its lifetime has ended.
HandlerKey Stage::onAnyRelease(std::function<void(Point)> fn, Lifetime life) {
    HandlerKey key = HandlerKey::fresh();
    anyRelease_.push_back({key, std::move(fn), life});
    return key;
}

void Stage::offAnyRelease(const HandlerKey& key) {
    std::erase_if(anyRelease_, [&](const ReleaseListener& r) { return r.key == key; });
}

}  // namespace platform
