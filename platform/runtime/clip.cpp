/*
 * Keeps the state of one node of the display tree and moves it along its timeline. A frame change
 * goes from the goto calls through moveTo to enterFrame, which sets the frame, exchanges the
 * children by span and then runs the frame's script; callbacks and scripts may enter the same path
 * again. The stage is told when the play state, the tree, the drawing or the hit areas change.
 * Bounds are cached per clip and made stale upwards through parent_. A clip that has left the tree
 * can still be held by someone: alive_ marks it, and live() reports the calls made on it.
 */
#include "platform/runtime/clip.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/runtime/diagnostics.h"
#include "platform/runtime/stage.h"

namespace platform {

namespace {

// Up to the first eight bytes of a name, in one word.
std::uint64_t nameHead(std::string_view name) {
    // Shorter names leave the remaining bytes zero. Different words prove the names differ, but
    // equal words prove nothing: "MainGameMc1" and "MainGameMc2" both give "MainGame", so the full
    // names must still be compared.
    std::uint64_t w = 0;
    std::memcpy(&w, name.data(), std::min<std::size_t>(name.size(), sizeof w));
    return w;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// ClipRef

Clip* ClipRef::operator->() const {
    // Only a freed clip is replaced by the inert one. A clip that was detached but is still held
    // elsewhere is returned itself, and its own alive_ makes the call a reported no-op.
    return p_.expired() ? &Clip::inert() : clip_;
}

// The expiry test must come first: clip_ is a plain pointer and dangles once the clip is freed.
bool ClipRef::isSet() const {
    return !p_.expired() && clip_->alive_;
}

// ---------------------------------------------------------------------------------------------
// Construction and teardown

Clip::Clip() : def_(&Library::emptyDef()), alive_(false) {}

// One instance serves every null or expired handle. With alive_ false, the setters return before
// they write, so nothing done through one handle shows through another.
Clip& Clip::inert() {
    static Clip c;
    return c;
}

// Builds the whole subtree at once, since rebuildChildren constructs the children of frame 1,
// which do the same. No shared_ptr owns the clip yet, so nothing called from here may use
// shared_from_this, as enterFrame does. A null placement leaves the field defaults: no name, no
// offset, scale 1.
Clip::Clip(Stage* stage, const ClipDef& def, const Placement* placement)
    : stage_(stage), def_(&def), placement_(placement) {
    if (placement) {
        nameHead_ = nameHead(placement->name);
        x_ = placement->x;
        y_ = placement->y;
        rotation_ = placement->rotation;
        scaleX_ = placement->scaleX;
        scaleY_ = placement->scaleY;
        visible_ = placement->visible;
        // The text and the props are copied, so setText and setProp change this instance and not
        // the placement it was made from.
        if (placement->text) text_ = std::make_unique<TextFieldDef>(*placement->text);
        for (const auto& [k, v] : placement->props) props_.emplace_back(k, v);
    }
    // Written directly rather than through setPlaying, so registerPlaying is not called during
    // construction.
    playing_ = def.autoplay;
    rebuildChildren();
}

Clip::~Clip() = default;

// Returning false lets live() report and answer in one expression. placement_ survives detach, so
// a gone clip can still be named in the message, while the inert clip has no name to add.
bool Clip::reportGone(const char* op) const {
    std::string msg = "clip operation on a gone clip: ";
    msg += op;
    if (!name().empty()) {
        msg += " (";
        msg += name();
        msg += ')';
    }
    Diagnostics::report(msg);
    return false;
}

// For the root this is a null handle without a report; only a gone clip is counted.
ClipRef Clip::parent() const {
    if (!live("parent") || !parent_) return {};
    return parent_->ref();
}

// Does not go through live(), so it can be used inside a diagnostic without causing another. The
// chain stops below the root, whose name is left out; an unnamed child of "A" gives "A/(unnamed)".
std::string Clip::path() const {
    if (!alive_) return "(gone)";
    if (!parent_) return "/";
    std::vector<const Clip*> chain;
    for (const Clip* c = this; c->parent_; c = c->parent_) chain.push_back(c);
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!out.empty()) out += '/';
        out += (*it)->name().empty() ? std::string("(unnamed)") : (*it)->name();
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Timeline

int Clip::currentFrame() const {
    return live("currentFrame") ? frame_ : 0;
}
int Clip::totalFrames() const {
    return live("totalFrames") ? def_->frames : 0;
}

std::string Clip::currentLabel() const {
    if (!live("currentLabel")) return {};
    const FrameLabel* best = nullptr;
    for (const FrameLabel& l : def_->labels) {
        // The last match in list order wins, so this relies on the labels standing in frame order.
        // With labels on 1 and 10, frame 5 gives the first and frame 12 the second.
        if (l.frame <= frame_) best = &l;
    }
    return best ? best->name : std::string();
}

std::string Clip::currentFrameLabel() const {
    if (!live("currentFrameLabel")) return {};
    const FrameLabel* l = def_->labelAt(frame_);
    return l ? l->name : std::string();
}

std::vector<FrameLabel> Clip::currentLabels() const {
    if (!live("currentLabels")) return {};
    return def_->labels;
}

int Clip::frameOf(std::string_view label) const {
    return live("frameOf") ? def_->frameOf(label) : 0;
}

// A plain question: asking it of a gone clip gives false and is not reported.
bool Clip::isPlaying() const {
    return alive_ && playing_;
}

// The stage hears only of real changes, so repeated play() or stop() calls cost nothing there.
void Clip::setPlaying(bool p) {
    if (playing_ == p) return;
    playing_ = p;
    if (stage_) stage_->registerPlaying(*this, p);
}

void Clip::play() {
    if (live("play")) setPlaying(true);
}
void Clip::stop() {
    if (live("stop")) setPlaying(false);
}

void Clip::gotoAndStop(int frame) {
    moveTo(frame, false, "gotoAndStop");
}
void Clip::gotoAndPlay(int frame) {
    moveTo(frame, true, "gotoAndPlay");
}

void Clip::gotoAndStop(std::string_view label) {
    if (!live("gotoAndStop")) return;
    const int f = def_->frameOf(label);
    // Frames start at 1, so 0 can stand for a missing label. The clip then keeps both its frame
    // and its play state.
    if (f == 0) {
        Diagnostics::report("gotoAndStop: no label \"" + std::string(label) + "\" in " +
                            def_->name + " (" + path() + ")");
        return;
    }
    moveTo(f, false, "gotoAndStop");
}

void Clip::gotoAndPlay(std::string_view label) {
    if (!live("gotoAndPlay")) return;
    const int f = def_->frameOf(label);
    if (f == 0) {
        Diagnostics::report("gotoAndPlay: no label \"" + std::string(label) + "\" in " +
                            def_->name + " (" + path() + ")");
        return;
    }
    moveTo(f, true, "gotoAndPlay");
}

void Clip::nextFrame() {
    if (!live("nextFrame")) return;
    // On the last frame the target is the frame already shown: with 5 frames, min(6, 5) is 5, and
    // moveTo only stops the clip.
    moveTo(std::min(frame_ + 1, def_->frames), false, "nextFrame");
}

void Clip::prevFrame() {
    if (!live("prevFrame")) return;
    moveTo(std::max(frame_ - 1, 1), false, "prevFrame");
}

// The common path of all moves ordered by code. A frame out of range is reported and changes
// nothing, not even whether the clip plays.
void Clip::moveTo(int frame, bool playing, const char* op) {
    if (!live(op)) return;
    if (frame < 1 || frame > def_->frames) {
        Diagnostics::report(std::string(op) + ": frame " + std::to_string(frame) + " outside 1.." +
                            std::to_string(def_->frames) + " of " + def_->name + " (" + path() +
                            ")");
        return;
    }
    // Set before the frame is entered, so a stop() or play() in the new frame's script has the
    // last word. It also precedes the same-frame return, which is how gotoAndPlay to the current
    // frame still starts the clip.
    setPlaying(playing);
    if (frame == frame_) return;  // the frame already shown: nothing runs, nothing is rebuilt
    movedByCode_ = true;
    if (stage_) stage_->registerMoved(*this);
    enterFrame(frame);
}

void Clip::enterFrame(int frame) {
    // The clip must be owned by a shared_ptr when this is called.
    auto self = shared_from_this();  // a script may remove this clip from the tree
    frame_ = frame;
    // A run still pending belongs to the frame being left, so it is dropped before callbacks or
    // scripts can ask for a new one.
    if (stage_) stage_->cancelPending(*this);
    rebuildChildren();
    // A removal callback may have taken this clip away, or moved it on again (the later move has
    // run its own script).
    if (!alive_ || frame_ != frame) return;
    // Needed even when no child changed: the clip's own shapes have spans too, so the new frame
    // may draw something else, and rebuildChildren returns early for a clip without children.
    invalidate();
    runFrameScript(frame);
}

// The frame must be within 1..frames, as it indexes the slots directly. A script whose lifetime
// has ended is dropped here instead of being run.
void Clip::runFrameScript(int frame) {
    if (scripts_.empty()) return;
    auto& slot = scripts_[static_cast<std::size_t>(frame - 1)];
    if (!slot) return;
    if (!slot->life.alive()) {
        slot.reset();
        return;
    }
    // The copy keeps the function object in existence while it runs, even if its slot is
    // overwritten or reset by the call.
    Script fn = slot->fn;  // the script may replace itself or remove the clip while it runs
    fn();
}

void Clip::addFrameScript(int frame, Script script, Lifetime life) {
    if (!live("addFrameScript")) return;
    if (frame < 1 || frame > def_->frames) {
        Diagnostics::report("addFrameScript: frame " + std::to_string(frame) + " outside 1.." +
                            std::to_string(def_->frames) + " of " + def_->name);
        return;
    }
    // All slots are made at once, on first use, so any frame that passed the range check has one
    // as soon as scripts_ is not empty.
    if (scripts_.empty()) scripts_.resize(static_cast<std::size_t>(def_->frames));
    scripts_[static_cast<std::size_t>(frame - 1)] = FrameScript{std::move(script), life};
    if (frame == frame_ && stage_) stage_->markPending(*this, frame);
}

void Clip::clearFrameScript(int frame) {
    if (!live("clearFrameScript")) return;
    if (frame >= 1 && frame <= def_->frames && !scripts_.empty()) {
        scripts_[static_cast<std::size_t>(frame - 1)].reset();
    }
}

bool Clip::hasFrameScript(int frame) const {
    return alive_ && frame >= 1 && frame <= def_->frames && !scripts_.empty() &&
           scripts_[static_cast<std::size_t>(frame - 1)].has_value();
}

// ---------------------------------------------------------------------------------------------
// Children

void Clip::rebuildChildren() {
    // Children whose span holds both the old and the new frame stay the same objects and keep
    // their state. With spans 1..5 and 3..8, going from 2 to 4 keeps the first and creates the
    // second; going on to 7 removes the first and keeps the second.
    const auto& placements = def_->children;
    if (placements.empty() && children_.empty()) return;
    std::vector<std::shared_ptr<Clip>> leaving;
    // Children whose span no longer holds the frame leave with everything attached to them.
    for (auto it = children_.begin(); it != children_.end();) {
        const Placement* p = (*it)->placement_;
        if (p && !p->span.contains(frame_)) {
            // The extra share keeps the clip in existence until this function ends, past its
            // erasure from children_ and through the removal callbacks.
            leaving.push_back(*it);
            it = children_.erase(it);
            if (stage_) stage_->treeChanged();
        } else {
            ++it;
        }
    }
    for (const Placement& p : placements) {
        if (!p.span.contains(frame_)) continue;
        // Children are matched by the address of their placement, not by name, so two placements
        // with the same name but separate spans give two different clips.
        const bool present = std::any_of(children_.begin(), children_.end(),
                                         [&](const auto& c) { return c->placement_ == &p; });
        if (present) continue;
        // A placement without a symbol, such as one that only carries text, still gets a clip,
        // over the empty definition.
        const ClipDef& def = p.def ? *p.def : Library::emptyDef();
        auto c = std::make_shared<Clip>(stage_, def, &p);
        // By now the constructor has built the child's own subtree, so stage_->adopt has already
        // run for the deeper clips before it runs for this one.
        c->parent_ = this;
        insertChild(c);
        if (stage_) stage_->adopt(*c);
    }
    if (!leaving.empty() || !placements.empty()) invalidate();
    std::vector<FrameScript> calls;
    // The callbacks of every leaving clip are gathered before the first detach, because detach
    // clears onRemoved_ and they would be lost.
    for (auto& c : leaving) c->takeRemovalCalls(calls);
    for (auto& c : leaving) c->detach();
    // Removal callbacks run once the tree is whole again.
    for (auto& f : calls) {
        if (f.life.alive()) f.fn();
    }
}

void Clip::takeRemovalCalls(std::vector<FrameScript>& out) {
    // A clip's callbacks come before those of its children, each clip's in the order they were
    // added. Moving them out is what keeps them from running twice.
    for (auto& f : onRemoved_) out.push_back(std::move(f));
    onRemoved_.clear();
    for (auto& ch : children_) ch->takeRemovalCalls(out);
}

void Clip::insertChild(std::shared_ptr<Clip> c) {
    // Depth is the placement's index in the definition, found by pointer subtraction, so a
    // placement must be an element of def_->children. A new child with index 2 goes between
    // siblings 0 and 3. After setChildIndex the list may be out of order; the new child then goes
    // before the first larger index met.
    const auto depth = [&](const Clip& k) {
        return k.placement_ ? k.placement_ - def_->children.data() : 0;
    };
    const auto d = depth(*c);
    auto pos = std::find_if(children_.begin(), children_.end(),
                            [&](const auto& k) { return depth(*k) > d; });
    children_.insert(pos, std::move(c));
    if (stage_) stage_->treeChanged();
}

void Clip::detach() {
    std::vector<Clip*> stack{this};
    while (!stack.empty()) {
        Clip* n = stack.back();
        stack.pop_back();
        // The stage is told while the clip is still marked alive and before its listeners and
        // scripts are cleared.
        if (n->stage_) n->stage_->clipGone(*n);
        n->alive_ = false;
        n->playing_ = false;
        n->listeners_.clear();
        n->enterFrame_.reset();
        n->onRemoved_.clear();
        for (auto& s : n->scripts_) s.reset();
        // children_ is kept, so whoever holds a gone clip also keeps its descendants in memory,
        // all of them marked dead.
        for (auto& ch : n->children_) stack.push_back(ch.get());
        // An ancestor may be freed before this clip: no pointer to it may stay behind.
        n->parent_ = nullptr;
    }
}

ClipRef Clip::child(std::string_view name) const {
    if (!live("child")) return {};
    const std::uint64_t head = nameHead(name);
    for (const auto& c : children_) {
        // The word comparison rejects most siblings cheaply; the name comparison settles names
        // that share their first eight bytes. Of two equal names, the first in drawing order is
        // returned.
        if (c->nameHead_ == head && c->name() == name) return c->ref();
    }
    return {};
}

ClipRef Clip::childAt(int index) const {
    if (!live("childAt")) return {};
    if (index < 0 || index >= static_cast<int>(children_.size())) return {};
    return children_[static_cast<std::size_t>(index)]->ref();
}

int Clip::numChildren() const {
    return live("numChildren") ? static_cast<int>(children_.size()) : 0;
}

int Clip::childIndex(const ClipRef& child) const {
    if (!live("childIndex")) return -1;
    // A null or expired handle locks to null, which equals no entry of children_, so the answer is
    // -1 without a special case.
    auto s = child.lock();
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i] == s) return static_cast<int>(i);
    }
    return -1;
}

int Clip::index() const {
    if (!live("index") || !parent_) return -1;
    for (std::size_t i = 0; i < parent_->children_.size(); ++i) {
        if (parent_->children_[i].get() == this) return static_cast<int>(i);
    }
    return -1;
}

void Clip::setChildIndex(const ClipRef& child, int index) {
    if (!live("setChildIndex")) return;
    const int from = childIndex(child);
    if (from < 0) {
        Diagnostics::report("setChildIndex: not a child of " + path());
        return;
    }
    const int last = static_cast<int>(children_.size()) - 1;
    // The index is the place after the child was taken out: moving A to 2 in A B C D gives B C D,
    // then B C A D. The clamp needs last >= 0, which holds because the child was found.
    const int to = std::clamp(index, 0, last);
    if (to == from) return;
    // This share keeps the clip in existence between the erase and the insert.
    auto c = children_[static_cast<std::size_t>(from)];
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + to, std::move(c));
    if (stage_) stage_->treeChanged();
    invalidate();
}

void Clip::raise(const ClipRef& child) {
    setChildIndex(child, static_cast<int>(children_.size()) - 1);
}

// ---------------------------------------------------------------------------------------------
// Display

double Clip::x() const {
    return live("x") ? x_ : 0;
}
double Clip::y() const {
    return live("y") ? y_ : 0;
}
double Clip::rotation() const {
    return live("rotation") ? rotation_ : 0;
}
double Clip::scaleX() const {
    return live("scaleX") ? scaleX_ : 0;
}
double Clip::scaleY() const {
    return live("scaleY") ? scaleY_ : 0;
}

void Clip::invalidate() {
    // Stopping at the first stale clip is enough, because boundsAfresh validates a clip only after
    // its visible children, so what lies above a stale one is stale too. A hidden child may be
    // stale under a valid parent, but its bounds do not count there, and showing it goes through
    // moved().
    for (Clip* c = this; c && c->boundsValid_; c = c->parent_) c->boundsValid_ = false;
    if (stage_) {
        stage_->markDirty();
        stage_->hitsChanged();
    }
}

void Clip::moved() {
    // A clip's bounds are in its own coordinates and stay valid when it moves; only those of its
    // parent and further ancestors change.
    if (parent_) {
        parent_->invalidate();
    } else if (stage_) {
        stage_->markDirty();
        stage_->hitsChanged();
    }
}

void Clip::setX(double v) {
    if (!live("setX")) return;
    x_ = v;
    moved();
}
void Clip::setY(double v) {
    if (!live("setY")) return;
    y_ = v;
    moved();
}
void Clip::setPosition(double x, double y) {
    if (!live("setPosition")) return;
    x_ = x;
    y_ = y;
    moved();
}
void Clip::setRotation(double degrees) {
    if (!live("setRotation")) return;
    // fmod leaves a value between -360 and 360, so one correction is enough: 270 becomes -90, and
    // -180 becomes 180.
    double r = std::fmod(degrees, 360.0);
    if (r > 180.0) r -= 360.0;
    if (r <= -180.0) r += 360.0;
    rotation_ = r;
    moved();
}
void Clip::setScale(double sx, double sy) {
    if (!live("setScale")) return;
    scaleX_ = sx;
    scaleY_ = sy;
    moved();
}

bool Clip::visible() const {
    return live("visible") && visible_;
}
void Clip::setVisible(bool v) {
    if (!live("setVisible") || visible_ == v) return;
    visible_ = v;
    moved();
}

bool Clip::handCursor() const {
    return live("handCursor") && handCursor_;
}
void Clip::setHandCursor(bool on) {
    if (live("setHandCursor")) handCursor_ = on;
}
bool Clip::tabEnabled() const {
    return live("tabEnabled") && tabEnabled_;
}
void Clip::setTabEnabled(bool on) {
    if (live("setTabEnabled")) tabEnabled_ = on;
}
bool Clip::tapsEnabled() const {
    return live("tapsEnabled") && tapsEnabled_;
}
void Clip::setTapsEnabled(bool on) {
    if (!live("setTapsEnabled") || tapsEnabled_ == on) return;
    tapsEnabled_ = on;
    // The switch changes what the pointer can hit but nothing that is drawn, so no redraw is asked
    // for.
    if (stage_) stage_->hitsChanged();
}

std::optional<Glow> Clip::glow() const {
    if (!live("glow")) return std::nullopt;
    return glow_;
}
void Clip::setGlow(const Glow& g) {
    if (!live("setGlow")) return;
    glow_ = g;
    if (stage_) stage_->markDirty();
}
void Clip::clearFilters() {
    if (!live("clearFilters")) return;
    glow_.reset();
    if (stage_) stage_->markDirty();
}

std::string Clip::text() const {
    if (!live("text")) return {};
    if (!text_) {
        Diagnostics::report("text: " + path() + " is not a text field");
        return {};
    }
    return text_->text;
}

void Clip::setText(std::string_view t) {
    if (!live("setText")) return;
    if (!text_) {
        Diagnostics::report("setText: " + path() + " is not a text field");
        return;
    }
    text_->text.assign(t);
    // The bounds use the field's fixed width and height, not its text, so they stay valid and only
    // a redraw is needed.
    if (stage_) stage_->markDirty();
}

Value Clip::prop(std::string_view key) const {
    if (!live("prop")) return {};
    for (const auto& [k, v] : props_) {
        if (k == key) return v;
    }
    return {};
}

void Clip::setProp(std::string_view key, Value v) {
    if (!live("setProp")) return;
    // Overwriting in place keeps the first match current, and the first match is what prop reads.
    for (auto& [k, old] : props_) {
        if (k == key) {
            old = std::move(v);
            return;
        }
    }
    props_.emplace_back(std::string(key), std::move(v));
}

bool Clip::hasProp(std::string_view key) const {
    if (!live("hasProp")) return false;
    return std::any_of(props_.begin(), props_.end(),
                       [&](const auto& kv) { return kv.first == key; });
}

// ---------------------------------------------------------------------------------------------
// Coordinates, bounds and overlap

Matrix Clip::localMatrix() const {
    // Most clips are not turned: the same matrix, bit for bit, without the sine and cosine.
    if (rotation_ == 0 && !std::signbit(rotation_)) {
        return {scaleX_, 0.0 * scaleX_, -0.0 * scaleY_, scaleY_, x_, y_};
    }
    return Matrix::compose(x_, y_, rotation_, scaleX_, scaleY_);
}

Matrix Clip::stageMatrix() const {
    Matrix m = localMatrix();
    // The clip's own matrix applies first, then each parent's outwards. A child at x 10 in a
    // parent at x 100 with scale 2 lands at 100 + 2 * 10 = 120.
    for (const Clip* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
    return m;
}

Point Clip::localToStage(Point p) const {
    return live("localToStage") ? stageMatrix().apply(p) : Point{};
}
Point Clip::stageToLocal(Point p) const {
    return live("stageToLocal") ? stageMatrix().inverted().apply(p) : Point{};
}

Point Clip::pointer() const {
    if (!live("pointer") || !stage_) return {};
    return stageMatrix().inverted().apply(stage_->pointer());
}

// Const, yet it fills the mutable caches. The own shapes are united again only when the frame
// differs from the one they were cached for; the children are asked each time and answer from
// their caches when these are valid.
Rect Clip::boundsAfresh() const {
    if (!alive_) return Rect::empty();
    if (shapesBoundsFrame_ != frame_) {
        Rect own = Rect::empty();
        for (const Shape& s : def_->shapes) {
            if (s.span.contains(frame_)) own = own.united(s.bounds());
        }
        shapesBounds_ = own;
        shapesBoundsFrame_ = frame_;
    }
    Rect r = shapesBounds_;
    if (text_) r = r.united(Rect::xywh(0, 0, text_->w, text_->h));
    for (const auto& c : children_) {
        if (!c->visible_) continue;
        const Rect b = c->localBounds();
        // For a child that is neither turned nor scaled, adding its position gives the mapped box
        // directly: bounds 0..10 at x 5 become 5..15.
        r = r.united(c->onlyMoved() ? b.moved(c->x_, c->y_) : c->localMatrix().mapRect(b));
    }
    bounds_ = r;
    boundsValid_ = true;
    return r;
}

Rect Clip::stageBounds() const {
    if (!live("stageBounds")) return Rect::empty();
    return stageMatrix().mapRect(localBounds());
}

// Asks without reporting, so a gone clip is simply not shown.
bool Clip::shown() const {
    if (!alive_) return false;
    for (const Clip* c = this; c; c = c->parent_) {
        if (!c->visible_) return false;
    }
    return true;
}

bool Clip::overlaps(const ClipRef& other) const {
    if (!live("overlaps")) return false;
    auto o = other.lock();
    if (!o || !o->alive_) {
        Diagnostics::report("overlaps: the other clip is gone");
        return false;
    }
    if (!shown() || !o->shown()) return false;
    // The boxes are compared first, so clips that are far apart never reach the pixel loop.
    Rect area = stageBounds().intersected(o->stageBounds());
    if (area.isEmpty()) return false;
    // Each side's shapes that reach into the area, with the map from the stage into their
    // clip's units, worked out once rather than at every pixel. Only where both sides have a
    // shape can a pixel be shared: a block lying inside a walled box touches no wall's part.
    std::vector<OpaquePart> mine, theirs;
    // The area shrinks to what this clip's shapes can cover before the other's are collected, so
    // fewer parts are kept. Only shapes are gathered: a text field widens the bounds but cannot
    // cause an overlap.
    area = area.intersected(opaqueParts(*this, stageMatrix(), area, mine));
    if (area.isEmpty()) return false;
    area = area.intersected(opaqueParts(*o, o->stageMatrix(), area, theirs));
    if (area.isEmpty()) return false;
    const auto covers = [](const std::vector<OpaquePart>& parts, Point p) {
        for (const OpaquePart& part : parts) {
            if (part.reach.contains(p) && part.shape->coversOpaque(part.fromStage.apply(p))) {
                return true;
            }
        }
        return false;
    };
    // One stage unit per pixel: sample pixel centres.
    for (double py = std::floor(area.top); py < area.bottom; py += 1) {
        for (double px = std::floor(area.left); px < area.right; px += 1) {
            const Point p{px + 0.5, py + 0.5};
            if (!area.contains(p)) continue;
            if (covers(mine, p) && covers(theirs, p)) return true;
        }
    }
    return false;
}

namespace {

// Where a shape can cover a pixel, in its own units: its bounds, or for a walled frame each of
// its four walls (with its outline), since nothing inside the walls is drawn.
int shapeReach(const Shape& s, Rect out[4]) {
    const Rect b = s.bounds();
    if (s.kind != Shape::Kind::Frame || b.isEmpty()) {
        out[0] = b;
        return 1;
    }
    // Half the outline width is added to the wall: thickness 4 with a stroke of 2 gives 5, so
    // bounds 0..100 have a top band of 0..5. The bands overlap at the corners, which does no harm,
    // as they only limit where coversOpaque is asked.
    const double edge = s.thickness + (s.stroke && s.strokeWidth > 0 ? s.strokeWidth / 2 : 0);
    out[0] = {b.left, b.top, b.right, b.top + edge};
    out[1] = {b.left, b.bottom - edge, b.right, b.bottom};
    out[2] = {b.left, b.top, b.left + edge, b.bottom};
    out[3] = {b.right - edge, b.top, b.right, b.bottom};
    return 4;
}

}  // namespace

Rect Clip::opaqueParts(const Clip& c, const Matrix& toStage, const Rect& area,
                       std::vector<OpaquePart>& out) {
    // The result is one box around all parts found, so it may contain gaps; the parts in `out`
    // decide the pixels. The visibility of c itself is not tested here, so the caller must have
    // done it, as overlaps does with shown().
    Rect covered = Rect::empty();
    const Matrix fromStage = toStage.inverted();
    for (const Shape& s : c.def_->shapes) {
        if (!s.span.contains(c.frame_)) continue;
        Rect reach[4];
        for (int i = 0, n = shapeReach(s, reach); i < n; ++i) {
            const Rect r = toStage.mapRect(reach[i]).intersected(area);
            if (r.isEmpty()) continue;
            out.push_back({&s, fromStage, r});
            covered = covered.united(r);
        }
    }
    for (const auto& k : c.children_) {
        if (k->visible_)
            covered = covered.united(opaqueParts(*k, toStage * k->localMatrix(), area, out));
    }
    return covered;
}

// ---------------------------------------------------------------------------------------------
// Listeners and callbacks

void Clip::addListener(EventType type, HandlerKey key, Handler fn, Lifetime life) {
    if (!live("addListener")) return;
    // Only a living listener blocks a second one with its key. If the earlier one's lifetime has
    // ended, the new one is added beside it, and removeListener erases both.
    if (hasListener(type, key)) return;
    listeners_.push_back({type, key, std::move(fn), life});
}

void Clip::removeListener(EventType type, const HandlerKey& key) {
    if (!alive_) return;  // listeners went with the clip
    std::erase_if(listeners_, [&](const Listener& l) { return l.type == type && l.key == key; });
}

bool Clip::hasListener(EventType type, const HandlerKey& key) const {
    return std::any_of(listeners_.begin(), listeners_.end(), [&](const Listener& l) {
        return l.type == type && l.key == key && l.life.alive();
    });
}

HandlerKey Clip::on(EventType type, Handler fn, Lifetime life) {
    // A key is returned even when the clip is gone and nothing was added; removing it later does
    // nothing.
    HandlerKey key = HandlerKey::fresh();
    addListener(type, key, std::move(fn), life);
    return key;
}

bool Clip::hasListeners(EventType type) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [&](const Listener& l) { return l.type == type && l.life.alive(); });
}

bool Clip::hasAnyListener() const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [&](const Listener& l) { return l.life.alive(); });
}

void Clip::setEnterFrame(Script fn, Lifetime life) {
    if (!live("setEnterFrame")) return;
    const bool had = enterFrame_.has_value();
    enterFrame_ = FrameScript{std::move(fn), life};
    // The handler waits for the next tick even when it is set in the middle of one: with 7 ticks
    // begun, it may run from tick 8.
    if (stage_) enterFrameFrom_ = stage_->ticksBegun_ + 1;
    if (!had && stage_) stage_->registerEnterFrame(*this, true);
}

void Clip::clearEnterFrame() {
    if (!alive_) return;
    // The stage is not told; only the slot is emptied. A later setEnterFrame therefore finds it
    // empty and registers the clip again.
    enterFrame_.reset();
}

bool Clip::hasEnterFrame() const {
    return alive_ && enterFrame_ && enterFrame_->life.alive();
}

// Callbacks add up rather than replace each other. They run only if takeRemovalCalls collects them
// before detach, and only if their lifetime still holds then.
void Clip::onRemoved(Script fn, Lifetime life) {
    if (live("onRemoved")) onRemoved_.push_back({std::move(fn), life});
}

}  // namespace platform
