#include "platform/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/render/glow.h"
#include "platform/render/outline.h"
#include "platform/render/raster.h"
#include "platform/render/shape_cache.h"
#include "platform/render/text.h"

namespace platform {

namespace {

// The gutter between a text field's edge and its text, in stage units.
constexpr double kTextFieldInset = 2;
// Pixels added round a glowing clip's layer so that no edge pixel is cut.
constexpr int kLayerSlack = 2;
// What is left of each colour channel of a button while it is pressed, in 255ths: dark enough
// to be seen on the palest and the darkest buttons.
constexpr int kPressedShade = 179;

Color pressedShade(Color c) {
    const auto dim = [](std::uint8_t v) {
        return static_cast<std::uint8_t>((v * kPressedShade + 127) / 255);
    };
    return {dim(c.r), dim(c.g), dim(c.b), c.a};
}

raster::Target targetOf(Canvas& c) {
    return {c.pixels.data(), 0, 0, c.width, c.height};
}

// The canvas pixels a rectangle of the canvas touches, cut to the target.
raster::Target pixelsUnder(const Rect& r, int slackX, int slackY, const raster::Target& t) {
    if (r.isEmpty()) return {};
    raster::Target out;
    out.left = raster::intWithin(std::floor(r.left) - slackX, t.left, t.right);
    out.top = raster::intWithin(std::floor(r.top) - slackY, t.top, t.bottom);
    out.right = raster::intWithin(std::ceil(r.right) + slackX, t.left, t.right);
    out.bottom = raster::intWithin(std::ceil(r.bottom) + slackY, t.top, t.bottom);
    return out;
}

bool misses(const Rect& r, const raster::Target& t) {
    return r.isEmpty() || r.right <= t.left || r.left >= t.right || r.bottom <= t.top ||
           r.top >= t.bottom;
}

// A rectangle of whole canvas pixels.
struct PixelRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool isEmpty() const { return right <= left || bottom <= top; }
    long long area() const { return isEmpty() ? 0 : 1LL * (right - left) * (bottom - top); }
    bool meets(const PixelRect& o) const {
        return !isEmpty() && !o.isEmpty() && left < o.right && o.left < right && top < o.bottom &&
               o.top < bottom;
    }
    bool holds(const PixelRect& o) const {
        return o.left >= left && o.right <= right && o.top >= top && o.bottom <= bottom;
    }
    PixelRect united(const PixelRect& o) const {
        if (o.isEmpty()) return *this;
        if (isEmpty()) return o;
        return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right),
                std::max(bottom, o.bottom)};
    }
};

// Everything that decides the pixels of one thing drawn, written out as bytes so that two
// frames can be compared by their texts.
class Signature {
  public:
    template <class T>
    void add(const T& v) {
        static_assert(std::is_trivially_copyable_v<T>);
        bytes_.append(reinterpret_cast<const char*>(&v), sizeof v);
    }
    void add(std::string_view text) {
        add(text.size());
        bytes_.append(text);
    }
    void add(const Color& c) { add(pack(c)); }
    void add(const std::optional<Color>& c) {
        add(c.has_value());
        if (c) add(*c);
    }
    void add(const Matrix& m) {
        for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) add(v);
    }
    std::size_t size() const { return bytes_.size(); }
    std::string_view view(std::size_t from, std::size_t to) const {
        return std::string_view(bytes_).substr(from, to - from);
    }
    const std::string& bytes() const { return bytes_; }
    void clear() { bytes_.clear(); }
    void swap(Signature& o) { bytes_.swap(o.bytes_); }

  private:
    std::string bytes_;
};

}  // namespace

struct Renderer::Impl {
    explicit Impl(const std::string& fontDir) : text(fontDir) {}

    void drawClip(const Clip& c, const Matrix& parent, const raster::Target& t);
    void drawContent(const Clip& c, const Matrix& m, const raster::Target& t);
    void drawShape(const Shape& s, const Matrix& m, const raster::Target& t);
    void drawGlowing(const Clip& c, const Matrix& m, const Glow& g, const raster::Target& t);
    Rect paintedArea(const Clip& c, const Matrix& m);
    static text::Box captionBox(const Shape& s) {
        return {s.x, s.y, s.w, s.h, s.text, s.size, s.color, s.align, s.bold, true, 0};
    }
    static text::Box fieldBox(const TextFieldDef& f) {
        return {0, 0, f.w, f.h, f.text, f.size, f.color, f.align, f.bold, false, kTextFieldInset};
    }

    // Colours as drawn: darker inside the pressed button.
    Color tone(Color c) const { return inPressed ? pressedShade(c) : c; }
    text::Box toned(text::Box b) const {
        b.color = tone(b.color);
        return b;
    }

    raster::ShapeCache shapes;
    text::Painter text;
    const Clip* pressed = nullptr;  // the button drawn pressed this frame
    bool inPressed = false;         // drawing it or something under it
    Color background{255, 255, 255, 255};
    double scaleX = 1, scaleY = 1;                  // canvas pixels per stage unit
    std::deque<std::vector<std::uint32_t>> layers;  // one per glow being drawn, innermost last
    std::size_t layerDepth = 0;
    std::vector<float> glowScratch;

    // --- what the canvas shows, so that a frame draws only what changed ---

    // One thing drawn: a shape, a text field, or a glowing clip with all it holds, which is
    // blurred as one and so is drawn again whole or not at all.
    struct Item {
        std::size_t from = 0, to = 0;  // its signature among the frame's
        PixelRect pixels;              // the canvas pixels it may touch
        bool glow = false;
    };
    struct Frame {
        Signature signature;
        std::vector<Item> items;  // in drawing order
        void clear() {
            signature.clear();
            items.clear();
        }
    };
    void list(const Clip& c, const Matrix& parent, Frame& f, bool pressedAbove);
    void listContent(const Clip& c, const Matrix& m, Frame& f, bool pressed);
    void addItem(Frame& f, std::size_t from, const Rect& area, bool glow = false);
    bool changedMuch(const Frame& before, const Frame& now) const;
    std::vector<PixelRect> changes(const Frame& before, const Frame& now) const;
    void redraw(const Stage& stage, Canvas& canvas, const PixelRect& r, const Matrix& toCanvas);

    Frame shown, next;  // what the canvas shows, and the frame being drawn
    const std::uint32_t* shownPixels = nullptr;  // the canvas it shows it on
    int shownWidth = 0, shownHeight = 0;
    std::uint32_t shownBackground = 0;
    std::vector<std::uint32_t> patch;  // a changed rectangle, drawn before it is laid on
};

namespace {

// Where a shape, a text or a layer may paint, in whole canvas pixels: a pixel more all round, as
// anti-aliasing reaches into the pixels an edge passes through.
PixelRect pixelsOf(const Rect& r, int slackX, int slackY, int width, int height) {
    if (r.isEmpty()) return {};
    constexpr int kSlack = 1;
    return {raster::intWithin(std::floor(r.left) - slackX - kSlack, 0, width),
            raster::intWithin(std::floor(r.top) - slackY - kSlack, 0, height),
            raster::intWithin(std::ceil(r.right) + slackX + kSlack, 0, width),
            raster::intWithin(std::ceil(r.bottom) + slackY + kSlack, 0, height)};
}

}  // namespace

void Renderer::Impl::drawClip(const Clip& c, const Matrix& parent, const raster::Target& t) {
    if (!c.visible()) return;
    const Matrix m = parent * c.localMatrix();
    const bool pressedHere = &c == pressed;
    if (pressedHere) inPressed = true;
    if (const auto g = c.glow()) {
        drawGlowing(c, m, *g, t);
    } else {
        drawContent(c, m, t);
    }
    if (pressedHere) inPressed = false;
}

void Renderer::Impl::drawContent(const Clip& c, const Matrix& m, const raster::Target& t) {
    const int frame = c.currentFrame();
    for (const Shape& s : c.def().shapes) {
        if (s.span.contains(frame)) drawShape(s, m, t);
    }
    if (const TextFieldDef* f = c.textField()) text.draw(toned(fieldBox(*f)), m, t);
    for (int i = 0, n = c.numChildren(); i < n; ++i) drawClip(*c.childAt(i), m, t);
}

void Renderer::Impl::drawShape(const Shape& s, const Matrix& m, const raster::Target& t) {
    if (s.kind == Shape::Kind::Caption) {
        text.draw(toned(captionBox(s)), m, t);
        return;
    }
    if (misses(m.mapRect(outline::paintBounds(s)), t)) return;
    using Part = raster::ShapeCache::Part;
    if (s.fill && s.fill->a > 0) {
        raster::paint(shapes.coverage(s, Part::Fill, m, t), tone(*s.fill), t);
    }
    if (s.stroke && s.stroke->a > 0 && s.strokeWidth > 0) {
        raster::paint(shapes.coverage(s, Part::Stroke, m, t), tone(*s.stroke), t);
    }
}

void Renderer::Impl::drawGlowing(const Clip& c, const Matrix& m, const Glow& g,
                                 const raster::Target& t) {
    const glow::Blur blur = glow::blurFor(g, scaleX, scaleY);
    raster::Target layer = pixelsUnder(paintedArea(c, m), glow::reachX(blur) + kLayerSlack,
                                       glow::reachY(blur) + kLayerSlack, t);
    if (layer.isEmpty()) return;
    if (layers.size() <= layerDepth) layers.emplace_back();
    std::vector<std::uint32_t>& buffer = layers[layerDepth];
    buffer.assign(static_cast<std::size_t>(layer.width()) * layer.height(), 0);
    layer.pixels = buffer.data();
    ++layerDepth;
    drawContent(c, m, layer);
    --layerDepth;
    glow::composite(g, blur, layer, t, glowScratch);
}

// Where the clip and everything under it may paint, in canvas pixels.
Rect Renderer::Impl::paintedArea(const Clip& c, const Matrix& m) {
    Rect area = Rect::empty();
    const int frame = c.currentFrame();
    for (const Shape& s : c.def().shapes) {
        if (!s.span.contains(frame)) continue;
        area = area.united(s.kind == Shape::Kind::Caption ? text.area(captionBox(s), m)
                                                          : m.mapRect(outline::paintBounds(s)));
    }
    if (const TextFieldDef* f = c.textField()) area = area.united(text.area(fieldBox(*f), m));
    for (int i = 0, n = c.numChildren(); i < n; ++i) {
        const Clip& child = *c.childAt(i);
        if (!child.visible()) continue;
        Rect r = paintedArea(child, m * child.localMatrix());
        if (const auto g = child.glow(); g && !r.isEmpty()) {
            const glow::Blur b = glow::blurFor(*g, scaleX, scaleY);
            const double rx = glow::reachX(b), ry = glow::reachY(b);
            r = {r.left - rx, r.top - ry, r.right + rx, r.bottom + ry};
        }
        area = area.united(r);
    }
    return area;
}

Renderer::Renderer(const std::string& fontDir) : impl_(std::make_unique<Impl>(fontDir)) {}

Renderer::~Renderer() = default;

// The display list: the same walk as drawing, writing down what would be drawn instead.
void Renderer::Impl::list(const Clip& c, const Matrix& parent, Frame& f, bool pressedAbove) {
    if (!c.visible()) return;
    const Matrix m = parent * c.localMatrix();
    const bool pressedHere = pressedAbove || &c == pressed;
    const auto g = c.glow();
    if (!g) return listContent(c, m, f, pressedHere);
    const std::size_t from = f.signature.size();
    const std::size_t firstItem = f.items.size();
    Signature& sig = f.signature;
    sig.add('G');
    sig.add(g->color);
    for (double v : {g->alpha, g->blurX, g->blurY, g->strength}) sig.add(v);
    sig.add(g->quality);
    sig.add(g->inner);
    sig.add(g->knockout);
    sig.add(m);
    listContent(c, m, f, pressedHere);
    // What it holds is drawn as part of it: one item in its place.
    f.items.resize(firstItem);
    const glow::Blur blur = glow::blurFor(*g, scaleX, scaleY);
    const Rect area = paintedArea(c, m);
    Item item;
    item.from = from;
    item.to = f.signature.size();
    item.pixels = pixelsOf(area, glow::reachX(blur) + kLayerSlack, glow::reachY(blur) + kLayerSlack,
                           shownWidth, shownHeight);
    item.glow = true;
    f.items.push_back(item);
}

void Renderer::Impl::addItem(Frame& f, std::size_t from, const Rect& area, bool glow) {
    f.items.push_back({from, f.signature.size(), pixelsOf(area, 0, 0, shownWidth, shownHeight), glow});
}

void Renderer::Impl::listContent(const Clip& c, const Matrix& m, Frame& f, bool pressedHere) {
    const int frame = c.currentFrame();
    Signature& sig = f.signature;
    for (const Shape& s : c.def().shapes) {
        if (!s.span.contains(frame)) continue;
        const std::size_t from = sig.size();
        sig.add('S');
        sig.add(s.kind);
        for (double v : {s.x, s.y, s.w, s.h, s.radius, s.thickness, s.strokeWidth, s.size}) sig.add(v);
        sig.add(s.fill);
        sig.add(s.stroke);
        sig.add(s.color);
        sig.add(s.align);
        sig.add(s.bold);
        sig.add(std::string_view(s.text));
        sig.add(s.points.size());
        for (const Point& p : s.points) {
            sig.add(p.x);
            sig.add(p.y);
        }
        sig.add(m);
        sig.add(pressedHere);
        addItem(f, from, s.kind == Shape::Kind::Caption ? text.area(captionBox(s), m)
                                                        : m.mapRect(outline::paintBounds(s)));
    }
    if (const TextFieldDef* t = c.textField()) {
        const std::size_t from = sig.size();
        sig.add('T');
        for (double v : {t->w, t->h, t->size}) sig.add(v);
        sig.add(t->color);
        sig.add(t->align);
        sig.add(t->bold);
        sig.add(std::string_view(t->text));
        sig.add(m);
        sig.add(pressedHere);
        addItem(f, from, text.area(fieldBox(*t), m));
    }
    for (int i = 0, n = c.numChildren(); i < n; ++i) list(*c.childAt(i), m, f, pressedHere);
}

// Whether so much changed, thing for thing in drawing order, that the canvas is better drawn
// whole than the changes sorted out.
bool Renderer::Impl::changedMuch(const Frame& before, const Frame& now) const {
    constexpr std::size_t kMostChanged = 24;
    if (before.items.size() != now.items.size()) return false;
    std::size_t changed = 0;
    for (std::size_t i = 0; i < now.items.size(); ++i) {
        const Item& a = before.items[i];
        const Item& b = now.items[i];
        if (before.signature.view(a.from, a.to) != now.signature.view(b.from, b.to) &&
            ++changed > kMostChanged) {
            return true;
        }
    }
    return false;
}

// The canvas rectangles whose pixels differ between the frames: those of things that appear,
// go, or change, and of things whose stacking changed against another.
std::vector<PixelRect> Renderer::Impl::changes(const Frame& before, const Frame& now) const {
    std::vector<PixelRect> dirty;
    std::unordered_multimap<std::string_view, std::size_t> old;
    old.reserve(before.items.size());
    for (std::size_t i = 0; i < before.items.size(); ++i) {
        const Item& it = before.items[i];
        old.emplace(before.signature.view(it.from, it.to), i);
    }
    std::vector<bool> kept(before.items.size(), false);
    // Matched things in the new order: one found below one drawn earlier was restacked.
    std::size_t highest = 0;
    bool any = false;
    for (const Item& it : now.items) {
        auto [lo, hi] = old.equal_range(now.signature.view(it.from, it.to));
        std::size_t match = before.items.size();
        for (auto k = lo; k != hi; ++k) {
            if (!kept[k->second] && (match == before.items.size() || k->second < match)) {
                match = k->second;
            }
        }
        if (match == before.items.size()) {
            dirty.push_back(it.pixels);
            continue;
        }
        kept[match] = true;
        if (any && match < highest) dirty.push_back(it.pixels);
        highest = std::max(highest, match);
        any = true;
    }
    for (std::size_t i = 0; i < before.items.size(); ++i) {
        if (!kept[i]) dirty.push_back(before.items[i].pixels);
    }
    std::erase_if(dirty, [](const PixelRect& r) { return r.isEmpty(); });
    // Many changes are taken as one rectangle round them all: sorting out their overlaps would
    // cost more than it saves.
    constexpr std::size_t kMostRects = 24;
    if (dirty.size() > kMostRects) {
        PixelRect all;
        for (const PixelRect& r : dirty) all = all.united(r);
        dirty = {all};
    }
    // A glow is blurred from all it holds: a rectangle that cuts into one takes it in whole.
    // Rectangles that meet become one.
    for (bool grew = true; grew;) {
        grew = false;
        for (PixelRect& r : dirty) {
            for (const Item& it : now.items) {
                if (it.glow && r.meets(it.pixels) && !r.holds(it.pixels)) {
                    r = r.united(it.pixels);
                    grew = true;
                }
            }
        }
        for (std::size_t i = 0; i < dirty.size(); ++i) {
            for (std::size_t j = i + 1; j < dirty.size();) {
                if (dirty[i].meets(dirty[j])) {
                    dirty[i] = dirty[i].united(dirty[j]);
                    dirty.erase(dirty.begin() + static_cast<std::ptrdiff_t>(j));
                    grew = true;
                } else {
                    ++j;
                }
            }
        }
    }
    return dirty;
}

// Draws the stage within one rectangle of the canvas, on a patch of its own, and lays it on.
void Renderer::Impl::redraw(const Stage& stage, Canvas& canvas, const PixelRect& r,
                            const Matrix& toCanvas) {
    raster::Target t{nullptr, r.left, r.top, r.right, r.bottom};
    patch.assign(static_cast<std::size_t>(t.width()) * t.height(), shownBackground);
    t.pixels = patch.data();
    inPressed = false;
    drawClip(*stage.root(), toCanvas, t);
    for (int y = r.top; y < r.bottom; ++y) {
        std::memcpy(canvas.pixels.data() + static_cast<std::size_t>(y) * canvas.width + r.left,
                    t.row(y), static_cast<std::size_t>(t.width()) * sizeof(std::uint32_t));
    }
}

void Renderer::render(const Stage& stage, Canvas& canvas) {
    if (canvas.width <= 0 || canvas.height <= 0) return;
    Impl& im = *impl_;
    Color under = im.background;
    under.a = 255;
    const std::size_t size = static_cast<std::size_t>(canvas.width) * canvas.height;
    // What the canvas shows can be built on only if it is the canvas drawn last, untouched in
    // size, over the same background.
    const bool onShown = canvas.pixels.size() == size && canvas.pixels.data() == im.shownPixels &&
                         canvas.width == im.shownWidth && canvas.height == im.shownHeight &&
                         pack(under) == im.shownBackground;
    im.shownWidth = canvas.width;
    im.shownHeight = canvas.height;
    im.shownBackground = pack(under);
    im.scaleX = canvas.width / Stage::kWidth;
    im.scaleY = canvas.height / Stage::kHeight;
    const Matrix toCanvas{im.scaleX, 0, 0, im.scaleY, 0, 0};
    // A button the game lights with a glow while it answers has that as its pressed look.
    const ClipRef button = stage.pressedButton();
    im.pressed = button.isSet() && !button->glow() ? button.lock().get() : nullptr;
    im.next.clear();
    im.list(*stage.root(), toCanvas, im.next, false);

    if (onShown && im.next.signature.bytes() == im.shown.signature.bytes()) {
        im.pressed = nullptr;
        return;  // nothing changed
    }
    const bool inParts = onShown && !im.changedMuch(im.shown, im.next);
    std::vector<PixelRect> dirty;
    if (inParts) dirty = im.changes(im.shown, im.next);
    long long area = 0;
    for (const PixelRect& r : dirty) area += r.area();
    // Past about half the canvas, drawing it whole costs less than drawing it in parts.
    constexpr long long kWholeShare = 2;
    if (!inParts || area * kWholeShare > static_cast<long long>(size)) {
        canvas.pixels.assign(size, pack(under));
        im.inPressed = false;
        im.drawClip(*stage.root(), toCanvas, targetOf(canvas));
    } else {
        for (const PixelRect& r : dirty) im.redraw(stage, canvas, r, toCanvas);
    }
    im.pressed = nullptr;
    im.shown.signature.swap(im.next.signature);
    im.shown.items.swap(im.next.items);
    im.shownPixels = canvas.pixels.data();
    im.text.endFrame();
    im.shapes.endFrame();
}

void Renderer::setBackground(Color c) {
    impl_->background = c;
}

bool Renderer::hasFonts() const {
    return impl_->text.available();
}

std::size_t Renderer::cachedTexts() const {
    return impl_->text.cachedTexts();
}

}  // namespace platform
