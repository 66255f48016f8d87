// Drawing the clip tree: what lands on which pixel, text, glow and saved pictures.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "fixture.h"
#include "platform/render/canvas.h"
#include "platform/render/png.h"
#include "platform/render/raster.h"
#include "platform/render/renderer.h"

namespace {

using namespace fixture;

// Draws small scenes of flat colours into a canvas in memory and checks the result by sampling
// single pixels, by comparing whole pixel buffers or by measuring the dark pixels of text. Render
// holds the shared steps: scene() and piece() fill in definitions, at() finds clips to change,
// draw() renders to a new canvas and expectAt() reads it. Table tests drop the stage and the
// library between cases while the renderer lives on, so what it has kept must not leak into the
// next scene. The Rasterizer test works below all this, on bare outlines.
constexpr Color kBack{20, 30, 60, 255};
constexpr Color kPaper{250, 250, 245, 255};
constexpr Color kRed{220, 30, 30, 255};
constexpr Color kGreen{30, 200, 60, 255};
constexpr Color kInk{10, 10, 10, 255};

// The span reaches far past the few frames used here, so a shape shows on whatever frame its clip
// is on, unless a test narrows it.
Shape shape(Shape::Kind kind, double x, double y, double w, double h, Color fill) {
    Shape s;
    s.kind = kind;
    s.span = {1, 1000};
    s.x = x;
    s.y = y;
    s.w = w;
    s.h = h;
    s.fill = fill;
    return s;
}

Shape box(double x, double y, double w, double h, Color fill) {
    return shape(Shape::Kind::Rect, x, y, w, h, fill);
}

Shape caption(std::string text, double x, double y, double w, double h, Align align) {
    Shape s = shape(Shape::Kind::Caption, x, y, w, h, kInk);
    // Without a fill only the letters are painted, so the dark pixels found later belong to the
    // text.
    s.fill.reset();
    s.text = std::move(text);
    s.size = 32;
    s.color = kInk;
    s.align = align;
    return s;
}

// Each channel may be off by the tolerance, to allow for rounding, but the alpha must be exactly
// 255: a finished picture is opaque.
bool near(Color a, Color b, int tolerance = 2) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && a.a == 255;
}

std::string show(Color c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a) + ")";
}

// The dark pixels of a canvas: where text was drawn on paper.
struct Ink {
    int count = 0;
    double meanX = 0, meanY = 0;
    // The limits start beyond any canvas used here, so the first dark pixel sets all four. With no
    // ink the minimum stays above the maximum, so count has to be looked at before the limits mean
    // anything.
    int minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;
};

Ink inkOf(const Canvas& c) {
    Ink ink;
    for (int y = 0; y < c.height; ++y) {
        for (int x = 0; x < c.width; ++x) {
            // Judged by the red channel alone, which works on kPaper (250) with kInk (10). kBack
            // (20) and kGreen (30) would count as ink too, so scenes measured this way need a
            // paper background.
            if (c.at(x, y).r >= 128) continue;
            ++ink.count;
            ink.meanX += x;
            ink.meanY += y;
            ink.minX = std::min(ink.minX, x);
            ink.maxX = std::max(ink.maxX, x);
            ink.minY = std::min(ink.minY, y);
            ink.maxY = std::max(ink.maxY, y);
        }
    }
    // The means are sums until this point; with no ink they stay 0 instead of becoming 0 / 0.
    if (ink.count > 0) {
        ink.meanX /= ink.count;
        ink.meanY /= ink.count;
    }
    return ink;
}

class Render : public RuntimeTest {
  public:
    // The root with a full-stage background and the given shapes over it.
    ClipDef& scene(std::vector<Shape> shapes, Color back = kBack) {
        ClipDef& r = rootSymbol();
        // The background comes first in the list and so lies under the shapes. It also covers the
        // whole stage, which gives each pixel left bare a known colour.
        r.shapes = {box(0, 0, Stage::kWidth, Stage::kHeight, back)};
        r.shapes.insert(r.shapes.end(), shapes.begin(), shapes.end());
        return r;
    }
    ClipDef& piece(std::string name, std::vector<Shape> shapes) {
        ClipDef& d = symbol(std::move(name));
        d.shapes = std::move(shapes);
        return d;
    }
    const Canvas& draw(int w = 960, int h = 640) {
        // The pixels start empty and are sized by the render. A new canvas each time means no
        // picture is carried over from the last draw, though the renderer still has what it kept.
        canvas = Canvas{w, h, {}};
        renderer.render(stage(), canvas);
        return canvas;
    }
    void expectAt(int x, int y, Color want, int tolerance = 2) {
        EXPECT_TRUE(near(canvas.at(x, y), want, tolerance))
            << "at " << x << "," << y << ": " << show(canvas.at(x, y)) << " wanted " << show(want);
    }

    // One renderer for the whole test, so a second draw may reuse what the first one laid out.
    Renderer renderer;
    Canvas canvas;
};

TEST_F(Render, ShapesPaintTheirAreaAndNothingElse) {
    Shape frame = shape(Shape::Kind::Frame, 100, 100, 200, 200, kRed);
    frame.thickness = 20;
    Shape rounded = box(100, 100, 200, 200, kRed);
    rounded.radius = 40;
    Shape triangle = shape(Shape::Kind::Polygon, 0, 0, 0, 0, kRed);
    // A polygon is given by its points, which is why its box is left at zero.
    triangle.points = {{100, 100}, {300, 100}, {100, 300}};
    Shape outlined = box(100, 100, 200, 200, kRed);
    outlined.fill.reset();
    outlined.stroke = kGreen;
    outlined.strokeWidth = 6;
    // Keeps the triangle's points but swaps the fill for a stroke. The slope from (300, 100) to
    // (100, 300) passes through (200, 200), which the stroke paints, while (150, 150) inside stays
    // bare.
    Shape line = triangle;
    line.fill.reset();
    line.stroke = kGreen;
    line.strokeWidth = 6;
    struct Case {
        const char* name;
        Shape shape;
        Point painted;
        Color colour;
        Point bare;
    };
    // The bare points are near misses inside the shape's box. In the ellipse (106, 104) gives
    // 0.94² + 0.92², about 1.73 and so outside; at the rounded corner (103, 103) is about 52 from
    // the arc's centre (140, 140), with a radius of 40.
    const Case cases[] = {
        {"rect", box(100, 100, 200, 100, kRed), {150, 150}, kRed, {320, 150}},
        {"frame wall and hole", frame, {110, 200}, kRed, {200, 200}},
        {"ellipse centre and corner",
         shape(Shape::Kind::Ellipse, 100, 100, 200, 100, kRed),
         {200, 150},
         kRed,
         {106, 104}},
        {"rounded corner", rounded, {150, 150}, kRed, {103, 103}},
        {"triangle", triangle, {120, 120}, kRed, {280, 280}},
        {"rect stroke without fill", outlined, {100, 200}, kGreen, {200, 200}},
        {"polygon stroke along the slope", line, {200, 200}, kGreen, {150, 150}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stage goes before the library it was built from, since its clips refer to
        // definitions held there.
        stage_.reset();
        lib_ = Library();
        scene({c.shape});
        draw();
        expectAt(static_cast<int>(c.painted.x), static_cast<int>(c.painted.y), c.colour);
        expectAt(static_cast<int>(c.bare.x), static_cast<int>(c.bare.y), kBack);
    }
    EXPECT_EQ(Diagnostics::count(), 0u);
}

TEST_F(Render, EdgesAndTranslucentFillsBlend) {
    const Color halfRed{255, 0, 0, 128};
    // The half-pixel offset leaves pixel column 100 and pixel row 100 each half covered, and the
    // pixel where they cross a quarter.
    scene({box(100.5, 100.5, 200, 100, kRed), box(400, 100, 100, 100, halfRed)});
    draw();
    // The expected blend, channel by channel, where coverage and alpha act alike. kRed over kBack
    // at 0.5 is (120, 30, 45), at 0.25 it is (70, 30, 53).
    const auto mix = [](Color over, Color under, double a) {
        const auto ch = [&](int o, int u) {
            return static_cast<std::uint8_t>(std::lround(o * a + u * (1 - a)));
        };
        return Color{ch(over.r, under.r), ch(over.g, under.g), ch(over.b, under.b), 255};
    };
    expectAt(100, 150, mix(kRed, kBack, 0.5), 3);  // half the left column is covered
    expectAt(150, 100, mix(kRed, kBack, 0.5), 3);  // and half the top row
    expectAt(100, 100, mix(kRed, kBack, 0.25), 3);
    // Here the pixel is fully covered and the fill's own alpha does the blending, 128 of 255:
    // about (138, 15, 30).
    expectAt(450, 150, mix(halfRed, kBack, 128 / 255.0), 2);
    EXPECT_EQ(Diagnostics::count(), 0u);
}

TEST_F(Render, LaterChildrenCoverEarlierOnesUntilRaised) {
    ClipDef& a = piece("A", {box(100, 100, 200, 200, kRed)});
    ClipDef& b = piece("B", {box(200, 100, 200, 200, kGreen)});
    // The two boxes share x 200..300, so (250, 150) tells which is on top, while (150, 150) and
    // (350, 150) belong to one box each.
    scene({}).children = {place("a", a), place("b", b)};
    draw();
    expectAt(250, 150, kGreen);
    expectAt(150, 150, kRed);
    root()->raise(at("a"));
    draw();
    expectAt(250, 150, kRed);
    expectAt(350, 150, kGreen);
    EXPECT_EQ(Diagnostics::count(), 0u);
}

TEST_F(Render, OwnShapesLieUnderTheChildren) {
    ClipDef& cover = piece("Cover", {box(0, 0, 100, 100, kGreen)});
    ClipDef& holder = piece("Holder", {box(0, 0, 200, 200, kRed)});
    holder.children = {place("cover", cover)};
    // The cover fills stage 100..200 and the holder 100..300, so (250, 250) is the part of the
    // holder its child leaves open.
    scene({}).children = {place("holder", holder, {1, 1000}, 100, 100)};
    draw();
    expectAt(150, 150, kGreen);
    expectAt(250, 250, kRed);
    EXPECT_EQ(Diagnostics::count(), 0u);
}

TEST_F(Render, HiddenClipsAndEverythingUnderThemAreNotDrawn) {
    ClipDef& inner = piece("Inner", {box(0, 0, 50, 50, kGreen)});
    ClipDef& group = piece("Group", {box(0, 0, 200, 200, kRed)});
    group.children = {place("inner", inner)};
    scene({}).children = {place("group", group, {1, 1000}, 100, 100)};
    at("group/inner")->setVisible(false);
    draw();
    expectAt(120, 120, kRed);
    // The two flags are now the other way round: the inner clip is visible again, but that doesn't
    // bring it back under a hidden parent.
    at("group")->setVisible(false);
    at("group/inner")->setVisible(true);
    draw();
    expectAt(120, 120, kBack);
    expectAt(250, 250, kBack);
    EXPECT_EQ(Diagnostics::count(), 0u);
}

TEST_F(Render, TransformsComposeDownTheTree) {
    struct Case {
        const char* name;
        std::function<void(Render&)> arrange;
        Point covered;
        Point uncovered;
    };
    // "bar" is a 200 x 20 bar centred on its origin, inside "arm" at (480, 320).
    const Case cases[] = {
        {"turned a quarter",
         [](Render& t) { t.at("arm/bar")->setRotation(90); },
         {480, 400},
         {560, 320}},
        {"turned by its parent",
         [](Render& t) { t.at("arm")->setRotation(90); },
         {480, 400},
         {560, 320}},
        {"scaled by its parent",
         [](Render& t) { t.at("arm")->setScale(2, 1); },
         {660, 320},
         {480, 340}},
        {"moved inside a scaled parent",
         [](Render& t) {
             t.at("arm")->setScale(1, 3);
             // Measured in the arm's units: with the arm scaled by 3 the middle moves down 60, to
             // y 380, and the bar is 60 high, so it covers 350..410.
             t.at("arm/bar")->setY(20);
         },
         {480, 400},
         {480, 320}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stage_.reset();
        lib_ = Library();
        ClipDef& bar = piece("Bar", {box(-100, -10, 200, 20, kRed)});
        ClipDef& arm = piece("Arm", {});
        arm.children = {place("bar", bar)};
        scene({}).children = {place("arm", arm, {1, 1000}, 480, 320)};
        c.arrange(*this);
        draw();
        expectAt(static_cast<int>(c.covered.x), static_cast<int>(c.covered.y), kRed);
        expectAt(static_cast<int>(c.uncovered.x), static_cast<int>(c.uncovered.y), kBack);
    }
    EXPECT_EQ(Diagnostics::count(), 0u);
}

TEST_F(Render, EachFrameShowsTheTreeAsItIsNow) {
    ClipDef& lamp = symbol("Lamp", 2);
    lamp.shapes = {box(0, 0, 50, 50, kRed), box(0, 0, 50, 50, kGreen)};
    // One shape for each frame; without these spans both would show on both frames, the green one
    // on top.
    lamp.shapes[0].span = {1, 1};
    lamp.shapes[1].span = {2, 2};
    scene({}).children = {place("lamp", lamp, {1, 1000}, 100, 100)};
    draw();
    const std::vector<std::uint32_t> first = canvas.pixels;
    draw();
    EXPECT_EQ(canvas.pixels, first);  // drawn again from what was kept, the same picture
    expectAt(120, 120, kRed);
    at("lamp")->setX(300);
    draw();
    expectAt(120, 120, kBack);
    expectAt(320, 120, kRed);
    at("lamp")->gotoAndStop(2);
    draw();
    expectAt(320, 120, kGreen);
    EXPECT_EQ(Diagnostics::count(), 0u);
}

// The two directions scale independently and leave no border. On 480 x 640 the box keeps its
// height and covers x 200..250; on 1920 x 320 it covers 800..1000 by 50..100.
TEST_F(Render, TheStageIsStretchedToTheCanvasInEachDirection) {
    scene({box(400, 100, 100, 100, kRed)});
    draw(480, 640);
    ASSERT_EQ(canvas.pixels.size(), 480u * 640u);
    EXPECT_EQ(canvas.width, 480);
    expectAt(225, 150, kRed);   // stage x 450
    expectAt(260, 150, kBack);  // stage x 520
    expectAt(195, 150, kBack);  // stage x 390
    expectAt(225, 195, kRed);   // y as on the stage
    expectAt(225, 205, kBack);
    draw(1920, 320);
    expectAt(900, 75, kRed);    // stage (450, 150)
    expectAt(900, 110, kBack);  // stage (450, 220)
    EXPECT_EQ(Diagnostics::count(), 0u);
}

TEST_F(Render, GlowShowsJustOutsideTheClip) {
    ClipDef& gem = piece("Gem", {box(400, 300, 100, 50, kGreen)});
    scene({}).children = {place("gem", gem)};
    at("gem")->setGlow(Glow{});  // yellow, blur 5 x 5, strength 2
    draw();
    // The gem covers 400..500 by 300..350, so these are the first pixels to its left and above it.
    // The points 20 pixels away must stay untouched, which bounds how far the glow spreads.
    const Color beside = canvas.at(399, 325), above = canvas.at(450, 299);
    // Yellow means much red and green and little blue, and none of the three limits holds for the
    // bare background (20, 30, 60).
    for (const Color c : {beside, above}) {
        EXPECT_GT(c.r, 150) << show(c);
        EXPECT_GT(c.g, 150) << show(c);
        EXPECT_LT(c.b, 60) << show(c);
    }
    // The glow lies around the clip, so the gem's own colour isn't tinted.
    expectAt(450, 325, kGreen);
    expectAt(380, 325, kBack);
    expectAt(450, 280, kBack);
    at("gem")->clearFilters();
    draw();
    expectAt(399, 325, kBack);
    EXPECT_EQ(Diagnostics::count(), 0u);
}

TEST_F(Render, GlowFollowsATurnedAndNestedClip) {
    ClipDef& gem = piece("Gem", {box(-50, -25, 100, 50, kGreen)});
    ClipDef& tray = piece("Tray", {});
    tray.children = {place("gem", gem)};
    scene({}).children = {place("tray", tray, {1, 1000}, 480, 320)};
    // The turn is on the parent and the glow on the child. Turned, the gem covers 455..505 by
    // 270..370, so row 269 is just past its end; unturned it would start at 295, and this pixel
    // would be far from its edge.
    at("tray")->setRotation(90);
    at("tray/gem")->setGlow(Glow{});
    draw();
    const Color beside = canvas.at(480, 269);  // just past the turned gem's end
    EXPECT_GT(beside.r, 150) << show(beside);
    EXPECT_LT(beside.b, 60) << show(beside);
    expectAt(480, 300, kGreen);
    expectAt(480, 250, kBack);
    EXPECT_EQ(Diagnostics::count(), 0u);
}

TEST_F(Render, AButtonIsDrawnDarkerWhileThePointerIsDownOnIt) {
    // A button with a label inside it, a plain picture beside it, a glowing button under both.
    ClipDef& label = piece("Label", {box(20, 20, 60, 20, kPaper)});
    ClipDef& button = piece("Button", {box(0, 0, 100, 60, kRed)});
    button.children = {place("label", label)};
    ClipDef& picture = piece("Picture", {box(0, 0, 100, 60, kGreen)});
    ClipDef& lit = piece("Lit", {box(0, 0, 100, 60, kGreen)});
    scene({}).children = {place("button", button, {1, 1000}, 100, 100),
                          place("picture", picture, {1, 1000}, 300, 100),
                          place("lit", lit, {1, 1000}, 500, 100)};
    at("button")->setHandCursor(true);
    at("lit")->setHandCursor(true);
    at("lit")->setGlow(Glow{});
    draw();
    // Kept for an exact comparison later: a release must bring back the same picture to the last
    // bit.
    const std::vector<std::uint32_t> released = canvas.pixels;
    const Color red = canvas.at(110, 110), paper = canvas.at(150, 130);
    // The limits on the darker colours below are fractions of these two, so they have to be right
    // before going on.
    ASSERT_TRUE(near(red, kRed));
    ASSERT_TRUE(near(paper, kPaper));

    // Down on the label: the whole button is pressed, and only the button.
    stage().clearDirty();
    // The label covers 120..180 by 120..140 and is what the pointer hits, but it has no hand
    // cursor, so the button holding it counts as pressed.
    stage().pointerDown({150, 130});
    EXPECT_TRUE(stage().dirty());
    EXPECT_EQ(stage().pressedButton(), at("button"));
    draw();
    // Both the button's own fill and the label inside it must darken. The red channel has to fall
    // between 0.5 and 0.8 of what it was: for kRed's 220 that is 110 to 176.
    for (const auto& [x, y, was] : {std::tuple{110, 110, red}, std::tuple{150, 130, paper}}) {
        const Color now = canvas.at(x, y);
        EXPECT_LT(now.r, was.r * 0.8) << x << "," << y << ": " << show(now);
        EXPECT_LE(now.g, was.g) << x << "," << y << ": " << show(now);
        EXPECT_LE(now.b, was.b) << x << "," << y << ": " << show(now);
        EXPECT_GT(now.r, was.r * 0.5) << "still the button's own colour: " << show(now);
    }
    expectAt(350, 130, kGreen);
    expectAt(50, 50, kBack);

    // Released, wherever: back as it was.
    stage().clearDirty();
    // Let go over the bare background, so the way back can't depend on hitting the button again.
    stage().pointerUp({700, 500});
    EXPECT_TRUE(stage().dirty());
    EXPECT_FALSE(stage().pressedButton().isSet());
    draw();
    EXPECT_EQ(canvas.pixels, released);

    // Not a button, or a button the game lights itself: nothing changes.
    for (const Point p : {Point{350, 130}, Point{550, 130}}) {
        stage().pointerDown(p);
        draw();
        EXPECT_EQ(canvas.pixels, released) << p.x;
        stage().pointerUp(p);
    }
    EXPECT_EQ(Diagnostics::count(), 0u);
}

// A frame drawn over the last one on the same canvas redraws only what changed: after each
// change it must show exactly what a canvas drawn whole shows.
TEST_F(Render, AFrameDrawnOverTheLastIsThePictureDrawnWhole) {
    // One definition is placed three times, as "a", "b" and "lit", so anything kept per definition
    // is used under several transforms.
    ClipDef& card = piece("Card", {box(0, 0, 120, 90, kRed), shape(Shape::Kind::Ellipse, 10, 10, 60, 40, kGreen)});
    Shape triangle = shape(Shape::Kind::Polygon, 0, 0, 0, 0, kPaper);
    triangle.points = {{0, 0}, {80, 10}, {30, 70}};
    triangle.stroke = kInk;
    triangle.strokeWidth = 3;
    ClipDef& sign = piece("Sign", {triangle});
    ClipDef& lamp = symbol("Lamp", 2);
    lamp.shapes = {box(0, 0, 40, 40, kGreen), box(0, 0, 40, 40, kRed)};
    lamp.shapes[0].span = {1, 1};
    lamp.shapes[1].span = {2, 2};
    ClipDef& button = piece("Button", {box(0, 0, 100, 50, kPaper)});
    button.children = {place("lamp", lamp, {1, 1000}, 30, 5)};
    Placement field;
    field.name = "score";
    field.span = {1, 1000};
    field.x = 600;
    field.y = 400;
    field.text = TextFieldDef{200, 40, 24, kInk, Align::Left, true, "12"};
    // A text field has no shapes of its own, so it points at the library's shared empty
    // definition.
    field.def = &Library::emptyDef();
    scene({caption("Room", 300, 500, 300, 60, Align::Center)}).children = {
        place("a", card, {1, 1000}, 100, 100), place("b", card, {1, 1000}, 160, 140),
        place("sign", sign, {1, 1000}, 400, 120), place("button", button, {1, 1000}, 420, 300),
        place("lit", card, {1, 1000}, 700, 120), field};
    at("button")->setHandCursor(true);
    at("sign")->setRotation(20);
    at("lit")->setGlow(Glow{});

    struct Change {
        const char* what;
        std::function<void(Render&)> apply;
    };
    // The changes add up: each starts from the tree the last one left. The order matters too, as
    // the press and the release are a pair and the clip must be hidden before it can be shown
    // again.
    const Change changes[] = {
        {"nothing", [](Render&) {}},
        {"a nudge by a fraction of a pixel", [](Render& t) { t.at("a")->setX(100.4); }},
        {"a move under another", [](Render& t) { t.at("a")->setPosition(190, 170); }},
        {"a raise", [](Render& t) { t.root()->raise(t.at("a")); }},
        {"a turn", [](Render& t) { t.at("sign")->setRotation(-35); }},
        {"a scale", [](Render& t) { t.at("b")->setScale(1.3, 0.7); }},
        {"a hidden clip", [](Render& t) { t.at("b")->setVisible(false); }},
        {"a clip shown again", [](Render& t) { t.at("b")->setVisible(true); }},
        {"another frame deep down", [](Render& t) { t.at("button/lamp")->gotoAndStop(2); }},
        {"a press", [](Render& t) { t.stage().pointerDown({450, 320}); }},
        {"a release", [](Render& t) { t.stage().pointerUp({450, 320}); }},
        {"a glowing clip moved", [](Render& t) { t.at("lit")->setX(690); }},
        {"a clip moved into the glow", [](Render& t) { t.at("sign")->setPosition(640, 90); }},
        {"another glow", [](Render& t) {
             // A blur of 9 reaches further than the default 5, so the redraw has to cover more
             // than the area the old glow touched.
             Glow g;
             g.color = kGreen;
             g.blurX = g.blurY = 9;
             t.at("lit")->setGlow(g);
         }},
        {"another text", [](Render& t) { t.at("score")->setText("1250"); }},
        {"a move off the canvas", [](Render& t) { t.at("b")->setPosition(-500, 900); }},
        {"everything moved", [](Render& t) {
             for (const char* n : {"a", "b", "sign", "button", "lit", "score"}) {
                 // Relative to where each clip is now, so the change is a real one on the second
                 // round as well.
                 t.at(n)->setY(t.at(n)->y() + 7);
             }
         }},
    };
    // At 960 a stage unit is one pixel; at 1440 it is 1.5, so edges fall between pixels. The
    // height, two thirds of the width, keeps the stage's proportions. The second round starts from
    // the tree the first one left.
    for (const int width : {960, 1440}) {
        Renderer over;
        Canvas kept{width, width * 2 / 3, {}};
        // The first picture on this canvas, drawn whole; each later frame builds on it.
        over.render(stage(), kept);
        for (const Change& c : changes) {
            c.apply(*this);
            over.render(stage(), kept);
            // A new renderer with a new canvas has no last frame to build on, so it must draw
            // everything.
            Renderer whole;
            Canvas fresh{kept.width, kept.height, {}};
            whole.render(stage(), fresh);
            // Counted, so a mismatch is reported once for each change and not for each pixel. The
            // comparison is exact, as even a difference by one would show that some area was
            // missed or blended twice.
            int differing = 0;
            for (std::size_t i = 0; i < fresh.pixels.size(); ++i) {
                differing += kept.pixels[i] != fresh.pixels[i] ? 1 : 0;
            }
            EXPECT_EQ(differing, 0) << c.what << ", on a canvas " << width << " wide";
        }
        stage().pointerUp({0, 0});
    }
    EXPECT_EQ(Diagnostics::count(), 0u);
}

// Whatever the transform says, drawing stays on the canvas and comes to an end: a clip blown up
// past the doubles' range covers the canvas, one pushed or shrunk out of sight leaves it be, and
// one that is not a number draws nothing.
TEST_F(Render, AnyTransformIsCutToTheCanvas) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    enum class Shows { Everywhere, Nothing };
    struct Case {
        const char* name;
        std::function<void(Clip&)> arrange;
        Shows shows;
    };
    // The small shapes reach 1 unit from the origin, so a scale of 1e12 or more puts their edges
    // far past the canvas and its corners are red. A move of 1e300 can't be made up by a scale of
    // 1e12. Squashed to 1e-300 the clip still has a length but covers no measurable part of a
    // pixel.
    const Case cases[] = {
        {"scaled 1e12", [](Clip& c) { c.setScale(1e12, 1e12); }, Shows::Everywhere},
        {"scaled 1e300", [](Clip& c) { c.setScale(1e300, 1e300); }, Shows::Everywhere},
        {"mirrored at 1e300 and turned",
         [](Clip& c) {
             c.setScale(-1e300, 1e300);
             c.setRotation(33);
         },
         Shows::Everywhere},
        {"pushed 1e300 to the right", [](Clip& c) { c.setX(1e300); }, Shows::Nothing},
        {"pushed 1e300 up and scaled 1e12",
         [](Clip& c) {
             c.setY(-1e300);
             c.setScale(1e12, 1e12);
         },
         Shows::Nothing},
        {"shrunk to 1e-300", [](Clip& c) { c.setScale(1e-300, 1e-300); }, Shows::Nothing},
        {"squashed to a line 1e-300 thick", [](Clip& c) { c.setScale(1e300, 1e-300); },
         Shows::Nothing},
        {"scaled without end", [](Clip& c) { c.setScale(inf, inf); }, Shows::Nothing},
        {"scaled by not a number", [](Clip& c) { c.setScale(std::nan(""), 1); }, Shows::Nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stage_.reset();
        lib_ = Library();
        // Every kind of shape round the clip's origin, and text beside it.
        Shape rounded = box(-1, -1, 2, 2, kRed);
        rounded.radius = 0.5;
        rounded.stroke = kRed;
        rounded.strokeWidth = 0.1;
        Shape wall = shape(Shape::Kind::Frame, -4, -4, 8, 8, kRed);
        wall.thickness = 1;
        Shape wedge = shape(Shape::Kind::Polygon, 0, 0, 0, 0, kRed);
        wedge.points = {{-1, -1}, {1, -1}, {0, 1}};
        wedge.stroke = kRed;
        ClipDef& huge =
            piece("Huge", {wall, rounded, shape(Shape::Kind::Ellipse, -1, -1, 2, 2, kRed), wedge,
                           caption("Exit", 3, 3, 4, 2, Align::Left)});
        Placement field;
        field.name = "field";
        field.span = {1, 1000};
        // The field ends at x -4 and the caption starts at 3, away from the origin, so once the
        // clip is blown up no ink should reach the canvas.
        field.x = -8;
        field.text = TextFieldDef{4, 2, 1, kInk, Align::Left, false, "Exit"};
        field.def = &Library::emptyDef();
        huge.children = {field};
        scene({}).children = {place("huge", huge, {1, 1000}, 480, 320)};
        ClipRef clip = at("huge");
        c.arrange(*clip);
        // Sends the same transforms through the glow as well; it must neither run on without end
        // nor colour a sampled pixel.
        clip->setGlow(Glow{});
        for (int round = 0; round < 2; ++round) {  // drawn anew, then from what was kept
            draw();
            const Color want = c.shows == Shows::Everywhere ? kRed : kBack;
            // The four corners and the middle, where the clip's origin is.
            for (const auto& [x, y] :
                 {std::pair{0, 0}, {959, 0}, {0, 639}, {959, 639}, {480, 320}}) {
                expectAt(x, y, want);
            }
        }
    }
    EXPECT_EQ(Diagnostics::count(), 0u);
}

// Outlines with corners past the canvas, as far out as the doubles go, cover exactly the part of
// them over the target and nothing outside it.
TEST(Rasterizer, FarOutlinesAreCutExactlyToTheTarget) {
    // Close to the largest double, so even the distance between -kFar and kFar overflows to
    // infinity; clipping can't simply subtract the ends.
    constexpr double kFar = 1.7e308;
    struct Case {
        const char* name;
        raster::Contour outline;
        raster::Target target;
        double area;  // in pixels, over the target
    };
    // The sides are left, top, right and bottom. There is no pixel buffer, as only the spans are
    // asked for.
    const raster::Target canvas{nullptr, 0, 0, 960, 640};
    // Doesn't start at (0, 0), so a mix-up between canvas and layer coordinates would change the
    // area: here it is 600 x 450.
    const raster::Target layer{nullptr, 100, 50, 700, 500};
    // At x 0 the wedge's edges are at about 319.968 and 320.032, so the part over the canvas is
    // 0.5 * 100 * 0.064, about 3.2 pixels: more than the tolerance of 1, so losing it would be
    // noticed.
    const Case cases[] = {
        {"a square round everything",
         {{-kFar, -kFar}, {kFar, -kFar}, {kFar, kFar}, {-kFar, kFar}},
         canvas,
         960.0 * 640},
        {"the same on a layer",
         {{-kFar, -kFar}, {kFar, -kFar}, {kFar, kFar}, {-kFar, kFar}},
         layer,
         600.0 * 450},
        {"a band running off both sides",
         {{-1e300, 100}, {1e300, 100}, {1e300, 200}, {-1e300, 200}},
         canvas,
         960.0 * 100},
        {"the band the other way round",
         {{-1e300, 100}, {-1e300, 200}, {1e300, 200}, {1e300, 100}},
         layer,
         600.0 * 100},
        // Its sides pass the canvas's bottom a hair's breadth from its top corners.
        {"a spike reaching far down", {{0, 0}, {960, 0}, {480, 1e300}}, canvas, 960.0 * 640},
        // The edges from far left cross the left side within two rows; only their tip is over
        // the canvas, 100 pixels long and 0.064 high.
        {"a wedge from far left",
         {{-1e6, 0}, {100, 320}, {-1e6, 640}},
         canvas,
         0.5 * 100 * (640 - 2 * 320 * 1e6 / (1e6 + 100))},
        {"a triangle far away", {{2e300, 0}, {3e300, 0}, {2e300, 1e300}}, canvas, 0},
        {"a triangle far below", {{0, 1e300}, {960, 1e300}, {480, kFar}}, canvas, 0},
    };
    // Shared by all the cases, so leftovers from one outline would show up in the next.
    raster::Rasterizer rasterizer;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each outline is a single loop that doesn't cross itself, so both rules must fill the
        // same area, whichever way round it runs.
        for (const auto rule : {raster::FillRule::NonZero, raster::FillRule::EvenOdd}) {
            raster::Path path;
            path.add() = c.outline;
            raster::Coverage spans;
            rasterizer.cover(path, rule, c.target, spans);
            double area = 0;
            // A span runs from x0 up to but not including x1, so x1 may equal the right side while
            // y must stay below the bottom. An empty span is an error too. A full row of the
            // canvas adds 960 * 255 / 255 = 960.
            for (const raster::Span& s : spans) {
                ASSERT_GE(s.y, c.target.top);
                ASSERT_LT(s.y, c.target.bottom);
                ASSERT_GE(s.x0, c.target.left);
                ASSERT_LE(s.x1, c.target.right);
                ASSERT_LT(s.x0, s.x1);
                area += (s.x1 - s.x0) * (s.coverage / 255.0);
            }
            // Each pixel's coverage is rounded to a byte, which along an edge adds up to less
            // than a pixel.
            EXPECT_NEAR(area, c.area, 1);
        }
    }
}

class RenderText : public Render {
  public:
    void SetUp() override {
        Render::SetUp();
        // A skip in SetUp keeps the test body from running, so the tests of this class may take
        // fonts for granted.
        if (!renderer.hasFonts()) GTEST_SKIP() << "no DejaVu fonts on this machine";
    }
};

TEST_F(RenderText, CaptionsSitInTheirBoxAsAligned) {
    const Rect area = Rect::xywh(100, 100, 600, 60);
    struct Case {
        Align align;
        // For a word about 100 wide in a box of 600 the middle is expected at 150 + 500 * across:
        // 150, 400 and 650. The tolerance of 30 leaves room for the font's real widths.
        double across;  // where the word's middle lies, from 0 (flush left) to 1 (flush right)
    };
    for (const Case c : {Case{Align::Left, 0}, Case{Align::Center, 0.5}, Case{Align::Right, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.align));
        stage_.reset();
        lib_ = Library();
        scene({caption("Escape", area.left, area.top, area.width(), area.height(), c.align)},
              kPaper);
        draw();
        const Ink ink = inkOf(canvas);
        // Stops here if there is hardly any text, as the limits and means below would then mean
        // little.
        ASSERT_GT(ink.count, 100);
        EXPECT_GE(ink.minX, area.left);
        EXPECT_LT(ink.maxX, area.right);
        EXPECT_GE(ink.minY, area.top);
        EXPECT_LT(ink.maxY, area.bottom);
        // The line is centred from top to bottom in its box, around y 130, for each of the three
        // alignments.
        EXPECT_NEAR(ink.meanY, (area.top + area.bottom) / 2, 8);
        // "Escape" is about a hundred pixels wide at this size.
        EXPECT_NEAR(ink.meanX, area.left + 50 + (area.width() - 100) * c.across, 30);
    }
    EXPECT_EQ(Diagnostics::count(), 0u);
}

TEST_F(RenderText, LongTextBreaksBetweenWordsToStayInItsBox) {
    // Going by "Escape", about 100 pixels for six letters, these 24 characters need some 400,
    // twice the width of the box, so the text can't stay on one line.
    scene({caption("open the old wooden door", 300, 200, 200, 240, Align::Center)}, kPaper);
    draw();
    const Ink ink = inkOf(canvas);
    EXPECT_GE(ink.minX, 300);
    EXPECT_LT(ink.maxX, 500);
    EXPECT_GT(ink.maxY - ink.minY, 64);  // more than one line
    EXPECT_EQ(Diagnostics::count(), 0u);
}

TEST_F(RenderText, TextFieldsShowTheirCurrentTextFromTheTop) {
    Placement field;
    field.name = "score";
    field.span = {1, 1000};
    field.x = 100;
    field.y = 100;
    field.text = TextFieldDef{300, 200, 20, kInk, Align::Left, false, "0"};
    field.def = &Library::emptyDef();
    scene({}, kPaper).children = {field};
    // Replaces the "0" of the definition. The field is 200 high, yet the ink has to lie within the
    // first 30 rows: a field's text starts at the top and isn't centred the way a caption is.
    at("score")->setText("1250");
    draw();
    const Ink ink = inkOf(canvas);
    ASSERT_GT(ink.count, 30);
    EXPECT_GE(ink.minX, 100);
    EXPECT_LT(ink.maxX, 170);
    EXPECT_GE(ink.minY, 100);
    EXPECT_LT(ink.maxY, 130);
    const std::size_t kept = renderer.cachedTexts();
    draw();
    EXPECT_EQ(renderer.cachedTexts(), kept);  // an unchanged frame lays out nothing new
    // An empty text must leave nothing behind of the digits drawn before it.
    at("score")->setText("");
    draw();
    EXPECT_EQ(inkOf(canvas).count, 0);
    EXPECT_EQ(Diagnostics::count(), 0u);
}

TEST_F(RenderText, TurnedAndSqueezedTextStillShows) {
    ClipDef& label = piece("Label", {caption("Exit", -100, -30, 200, 60, Align::Center)});
    scene({}, kPaper).children = {place("label", label, {1, 1000}, 480, 320)};
    at("label")->setRotation(90);
    // The canvas halves the width only, so the middle goes from stage x 480 to 240 while y stays
    // 320. Turned, the word is squeezed across its letters, not along its length.
    draw(480, 640);
    const Ink ink = inkOf(canvas);
    ASSERT_GT(ink.count, 30);
    EXPECT_GT(ink.maxY - ink.minY, ink.maxX - ink.minX);  // the word runs downwards
    EXPECT_NEAR(ink.meanX, 240, 10);
    EXPECT_NEAR(ink.meanY, 320, 20);
    EXPECT_EQ(Diagnostics::count(), 0u);
}

TEST_F(Render, WithoutFontsTextIsSkippedAndSaidOnce) {
    std::vector<std::string> lines;
    // The sink writes to the local `lines`, so it is in place only while the renderer is
    // constructed, which is when missing fonts are reported, and the previous one is put back
    // straight after.
    const LogSink previous = setLogSink([&](std::string_view l) { lines.emplace_back(l); });
    Renderer blind("/nonexistent/fonts");
    setLogSink(previous);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("/nonexistent/fonts"), std::string::npos) << lines[0];
    EXPECT_FALSE(blind.hasFonts());
    scene({caption("Escape", 100, 100, 600, 60, Align::Left), box(800, 500, 50, 50, kRed)}, kPaper);
    // Done by hand because draw() uses the fixture's own renderer, which may have fonts. The
    // result still goes to `canvas`, where expectAt() looks.
    canvas = Canvas{960, 640, {}};
    blind.render(stage(), canvas);
    EXPECT_EQ(inkOf(canvas).count, 0);
    // Only the text is left out; the shape after it in the list is still drawn.
    expectAt(820, 520, kRed);
    EXPECT_EQ(lines.size(), 1u);
    EXPECT_EQ(Diagnostics::count(), 0u);
}

// Lets unique_ptr hand surfaces back to SDL, also when a failed ASSERT leaves the test early.
struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

TEST_F(Render, SavedPicturesReadBackAtTheCanvasSize) {
    // A quarter of the stage. On a canvas of half the size it fills the top left 240 x 160 pixels,
    // so the two samples below fall on different colours.
    scene({box(0, 0, 480, 320, kRed)});
    draw(480, 320);
    const std::string path = ::testing::TempDir() + "render_test_shot.png";
    std::string error;
    ASSERT_TRUE(writePng(canvas, path, &error)) << error;
    std::unique_ptr<SDL_Surface, SurfaceFree> back(IMG_Load(path.c_str()));
    ASSERT_TRUE(back) << IMG_GetError();
    EXPECT_EQ(back->w, 480);
    EXPECT_EQ(back->h, 320);
    // The loaded picture may have another pixel layout. Converted to RGBA32, its bytes are red,
    // green, blue and alpha in that order on any machine.
    std::unique_ptr<SDL_Surface, SurfaceFree> rgba(
        SDL_ConvertSurfaceFormat(back.get(), SDL_PIXELFORMAT_RGBA32, 0));
    ASSERT_TRUE(rgba);
    const auto* px = static_cast<const std::uint8_t*>(rgba->pixels);
    EXPECT_TRUE(near({px[0], px[1], px[2], px[3]}, kRed));  // stage (0, 0)
    // Rows are pitch bytes apart, which may be more than 4 * width, so the row offset uses pitch.
    // Pixel (400, 300) is half of the stage point.
    const auto* far = px + 300 * rgba->pitch + 4 * 400;     // stage (800, 600)
    EXPECT_TRUE(near({far[0], far[1], far[2], far[3]}, kBack));
    std::remove(path.c_str());

    // A picture that can't be written gives false and a message naming the path, so the caller can
    // tell which file failed.
    EXPECT_FALSE(writePng(canvas, "/nonexistent/dir/shot.png", &error));
    EXPECT_NE(error.find("/nonexistent/dir/shot.png"), std::string::npos) << error;
    EXPECT_EQ(Diagnostics::count(), 0u);
}

}  // namespace
