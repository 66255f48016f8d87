#pragma once
// Clips: the nodes of the display tree.
//
// A clip shows one frame of its symbol at a time (frames 1..totalFrames), has at most one script
// per frame attached by code, children placed per frame span, a transform, visibility, a glow
// filter, the hand-cursor and tab flags, a tap switch for its subtree, free properties and
// listeners for press, release and tap.
//
// The rules every state machine of the game relies on:
// - A move ordered by code (gotoAndStop, gotoAndPlay, nextFrame, prevFrame) sets the frame, then
//   removes the children whose span does not hold the new frame and creates the ones arriving,
//   then runs the new frame's script, all before it returns. Moves nest.
// - Moving to the frame already shown runs nothing and rebuilds nothing (gotoAndPlay there only
//   starts playing).
// - A script attached to the frame the clip already shows runs once on the next frame tick; that
//   pending run is dropped when the clip changes frame or leaves the tree first.
// - A clip created by its parent's move starts stopped on frame 1 (the art may mark decorations
//   as autoplay); a playing clip stops on its last frame unless the art marks it looping.
//
// Clips are reached through ClipRef, a weak handle. Every operation on a clip that has left the
// tree, or through a null handle, does nothing, returns a neutral value (frame 0, empty label, no
// child) and is counted as a diagnostic.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/art.h"
#include "platform/runtime/geometry.h"
#include "platform/runtime/lifetime.h"
#include "platform/runtime/value.h"

namespace platform {

class Clip;
class Stage;

class ClipRef {
  public:
    ClipRef() = default;
    ClipRef(std::nullptr_t) {}
    explicit ClipRef(const std::shared_ptr<Clip>& c) : p_(c), clip_(c.get()) {}

    // Never null: a null or gone handle answers through an inert clip that does nothing.
    Clip* operator->() const;
    Clip& operator*() const { return *operator->(); }
    // Set = refers to a clip that is still in the tree.
    bool isSet() const;
    explicit operator bool() const { return isSet(); }
    std::shared_ptr<Clip> lock() const { return p_.lock(); }

    // Identity: the same clip (a gone clip stays equal to itself; null equals null).
    friend bool operator==(const ClipRef& a, const ClipRef& b) {
        return !a.p_.owner_before(b.p_) && !b.p_.owner_before(a.p_);
    }

  private:
    friend class Clip;
    ClipRef(std::weak_ptr<Clip> p, Clip* c) : p_(std::move(p)), clip_(c) {}

    // The clip is used through the pointer while the weak one says it is there: looking costs
    // a read, where taking a share of it to look would cost two atomic updates.
    std::weak_ptr<Clip> p_;
    Clip* clip_ = nullptr;
};

enum class EventType { Press, Release, Tap };

struct Event {
    EventType type = EventType::Tap;
    ClipRef target;         // the deepest clip under the pointer
    ClipRef currentTarget;  // the clip carrying the handler being run
    Point stage;            // the pointer in stage coordinates
};

using Handler = std::function<void(Event&)>;
using Script = std::function<void()>;

struct Glow {
    Color color{255, 255, 0, 255};
    double alpha = 1;
    double blurX = 5, blurY = 5;
    double strength = 2;
    int quality = 1;
    bool inner = false;
    bool knockout = false;
    friend bool operator==(const Glow&, const Glow&) = default;
};

class Clip : public std::enable_shared_from_this<Clip> {
  public:
    Clip(Stage* stage, const ClipDef& def, const Placement* placement);
    ~Clip();
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

    ClipRef ref() { return ClipRef(weak_from_this(), this); }
    bool alive() const { return alive_; }
    Stage* stage() const { return alive_ ? stage_ : nullptr; }
    const ClipDef& def() const { return *def_; }
    const std::string& name() const { return placement_ ? placement_->name : kNoName; }
    ClipRef parent() const;
    // The names from the root down, joined by '/' ("StartGameMc/MainGameMc1"); "/" for the root.
    std::string path() const;

    // --- timeline ---
    int currentFrame() const;
    int totalFrames() const;
    // The label of the current frame or of the nearest labelled frame before it ("" if none).
    std::string currentLabel() const;
    // The label on exactly the current frame ("" if none).
    std::string currentFrameLabel() const;
    std::vector<FrameLabel> currentLabels() const;
    int frameOf(std::string_view label) const;  // 0 when the art has no such label
    bool isPlaying() const;
    void play();
    void stop();
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(std::string_view label);
    void nextFrame();  // one frame on and stop; on the last frame it stays
    void prevFrame();  // one frame back and stop; on frame 1 it stays

    // Attaches the script of a frame, replacing the one there. When the clip already shows that
    // frame, the script runs once on the next frame tick.
    void addFrameScript(int frame, Script script, Lifetime life = {});
    void clearFrameScript(int frame);
    bool hasFrameScript(int frame) const;

    // --- children ---
    ClipRef child(std::string_view name) const;  // among the children it shows now; null if none
    ClipRef childAt(int index) const;
    int numChildren() const;
    int childIndex(const ClipRef& child) const;  // -1 when not a child
    int index() const;                           // its own index in its parent, -1 for the root
    void setChildIndex(const ClipRef& child, int index);
    // Makes the child the last one, drawn over its siblings.
    void raise(const ClipRef& child);

    // --- display ---
    double x() const;
    double y() const;
    double rotation() const;
    double scaleX() const;
    double scaleY() const;
    void setX(double v);
    void setY(double v);
    void setPosition(double x, double y);
    void setRotation(double degrees);  // kept in (-180, 180]
    void setScale(double sx, double sy);
    bool visible() const;
    void setVisible(bool v);
    bool handCursor() const;
    void setHandCursor(bool on);
    bool tabEnabled() const;
    void setTabEnabled(bool on);
    // The tap switch of the subtree: off, the clip and everything under it take no pointer
    // events and let them through to what lies beneath.
    bool tapsEnabled() const;
    void setTapsEnabled(bool on);
    std::optional<Glow> glow() const;
    void setGlow(const Glow& g);
    void clearFilters();

    // Text fields: the shown text. On a clip that is not a text field, counted and ignored.
    bool isTextField() const { return text_ != nullptr; }
    std::string text() const;
    void setText(std::string_view t);
    const TextFieldDef* textField() const { return text_.get(); }

    // Free per-instance properties (`num`, `id`, `dx`, ...). A missing one reads as null.
    Value prop(std::string_view key) const;
    void setProp(std::string_view key, Value v);
    bool hasProp(std::string_view key) const;

    // --- coordinates ---
    Matrix localMatrix() const;
    Matrix stageMatrix() const;  // local to stage
    Point localToStage(Point p) const;
    Point stageToLocal(Point p) const;
    // The pointer's last position in this clip's coordinates.
    Point pointer() const;
    // Bounds of what is drawn (visible shapes, text fields and children), in local coordinates.
    Rect localBounds() const { return boundsValid_ && alive_ ? bounds_ : boundsAfresh(); }
    Rect stageBounds() const;
    // Whether this clip and the other share a drawn pixel, at one stage unit per pixel. A hidden
    // clip (or one under a hidden ancestor) overlaps nothing.
    bool overlaps(const ClipRef& other) const;
    // Visible on stage: it and every ancestor are visible.
    bool shown() const;

    // --- events ---
    // Named handler: (object, member function). Adding it again to the same clip and event
    // changes nothing. When the object is a ScopeOwner, the handler stops with its scope.
    template <class O, class M>
    void on(EventType type, O* obj, M fn) {
        addListener(
            type, HandlerKey::named(obj, fn), [obj, fn](Event& e) { (obj->*fn)(e); },
            lifetimeOf(obj));
    }
    template <class O, class M>
    void off(EventType type, O* obj, M fn) {
        removeListener(type, HandlerKey::named(obj, fn));
    }
    template <class O, class M>
    bool has(EventType type, O* obj, M fn) const {
        return hasListener(type, HandlerKey::named(obj, fn));
    }
    // A closure is a new handler at every call; the returned key removes it.
    HandlerKey on(EventType type, Handler fn, Lifetime life = {});
    // A handler of the given identity: adding one whose key is already there changes nothing.
    void on(EventType type, const HandlerKey& key, Handler fn, Lifetime life) {
        addListener(type, key, std::move(fn), std::move(life));
    }
    void off(EventType type, const HandlerKey& key) { removeListener(type, key); }
    bool hasListeners(EventType type) const;
    bool hasAnyListener() const;

    // Per-frame callback: runs once per frame tick, from the tick after it is set. One per clip;
    // setting another replaces it. It may clear itself while it runs.
    void setEnterFrame(Script fn, Lifetime life = {});
    void clearEnterFrame();
    bool hasEnterFrame() const;

    // Runs once when the clip leaves the tree (its parent left its span, or an ancestor did).
    void onRemoved(Script fn, Lifetime life = {});

  private:
    friend class Stage;
    friend class ClipRef;
    struct Listener {
        EventType type;
        HandlerKey key;
        Handler fn;
        Lifetime life;
    };
    struct FrameScript {
        Script fn;
        Lifetime life;
    };

    Clip();  // the inert clip behind null handles
    static Clip& inert();
    inline static const std::string kNoName;
    // True for a clip in the tree; for one that is gone, reports `op` as done on it.
    bool live(const char* op) const { return alive_ || reportGone(op); }
    bool reportGone(const char* op) const;  // false
    void addListener(EventType type, HandlerKey key, Handler fn, Lifetime life);
    void removeListener(EventType type, const HandlerKey& key);
    bool hasListener(EventType type, const HandlerKey& key) const;

    void moveTo(int frame, bool playing, const char* op);
    void enterFrame(int frame);  // set the frame, rebuild children, run its script
    void rebuildChildren();
    void insertChild(std::shared_ptr<Clip> c);
    void detach();  // leaves the tree: dead, unregistered, children too; nothing of it runs
    // Moves the removal callbacks of this clip and everything under it to `out`.
    void takeRemovalCalls(std::vector<FrameScript>& out);
    void runFrameScript(int frame);
    void setPlaying(bool p);
    struct OpaquePart {
        const Shape* shape;
        Matrix fromStage;
        Rect reach;  // on the stage, within the tested area
    };
    // The shapes of c and its visible children that the overlap test reads within `area`; the
    // stage area they can cover.
    static Rect opaqueParts(const Clip& c, const Matrix& toStage, const Rect& area,
                            std::vector<OpaquePart>& out);
    void invalidate();  // bounds of this clip and its ancestors are stale; redraw
    Rect boundsAfresh() const;
    // Moved, perhaps, but neither turned nor scaled: its matrix only adds its place.
    bool onlyMoved() const { return rotation_ == 0 && scaleX_ == 1 && scaleY_ == 1; }
    void moved();       // this clip moved, turned, was scaled, shown or hidden

    Stage* stage_ = nullptr;
    const ClipDef* def_;
    const Placement* placement_ = nullptr;
    Clip* parent_ = nullptr;
    std::vector<std::shared_ptr<Clip>> children_;
    // The first bytes of the name, to tell most siblings apart without reading their names.
    std::uint64_t nameHead_ = 0;
    int frame_ = 1;
    bool playing_ = false;
    bool alive_ = true;
    bool movedByCode_ = false;  // moved by code since the last render
    double x_ = 0, y_ = 0, rotation_ = 0, scaleX_ = 1, scaleY_ = 1;
    bool visible_ = true;
    bool handCursor_ = false;
    bool tabEnabled_ = true;
    bool tapsEnabled_ = true;
    std::optional<Glow> glow_;
    std::unique_ptr<TextFieldDef> text_;
    std::vector<std::pair<std::string, Value>> props_;
    std::vector<Listener> listeners_;
    // Index frame-1; empty until a script is added, as it is for most clips.
    std::vector<std::optional<FrameScript>> scripts_;
    std::optional<FrameScript> enterFrame_;
    std::uint64_t enterFrameFrom_ = 0;  // the first tick it may run in
    std::vector<FrameScript> onRemoved_;
    // Stage bookkeeping: the clip's pending run (0 = none) and the lists it is on.
    std::uint64_t pendingToken_ = 0;
    bool listedPlaying_ = false;
    bool listedEnterFrame_ = false;
    bool listedMoved_ = false;
    mutable bool boundsValid_ = false;
    mutable Rect bounds_;
    // The bounds of this clip's own shapes on the frame they were found for (0: none yet): a
    // child that moves makes the bounds stale, but not these.
    mutable int shapesBoundsFrame_ = 0;
    mutable Rect shapesBounds_;
};

}  // namespace platform
