#include "platform/render/renderer.h"

#include <cmath>
#include <deque>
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
};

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

void Renderer::render(const Stage& stage, Canvas& canvas) {
    if (canvas.width <= 0 || canvas.height <= 0) return;
    Color under = impl_->background;
    under.a = 255;
    canvas.pixels.assign(static_cast<std::size_t>(canvas.width) * canvas.height, pack(under));
    impl_->scaleX = canvas.width / Stage::kWidth;
    impl_->scaleY = canvas.height / Stage::kHeight;
    const Matrix toCanvas{impl_->scaleX, 0, 0, impl_->scaleY, 0, 0};
    // A button the game lights with a glow while it answers has that as its pressed look.
    const ClipRef button = stage.pressedButton();
    impl_->pressed = button.isSet() && !button->glow() ? button.lock().get() : nullptr;
    impl_->inPressed = false;
    impl_->drawClip(*stage.root(), toCanvas, targetOf(canvas));
    impl_->pressed = nullptr;
    impl_->text.endFrame();
    impl_->shapes.endFrame();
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
