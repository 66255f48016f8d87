// Drawing the clip tree: what lands on which pixel, text, glow and saved pictures.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "fixture.h"
#include "platform/render/canvas.h"
#include "platform/render/png.h"
#include "platform/render/renderer.h"

namespace {

using namespace fixture;

constexpr Color kBack{20, 30, 60, 255};
constexpr Color kPaper{250, 250, 245, 255};
constexpr Color kRed{220, 30, 30, 255};
constexpr Color kGreen{30, 200, 60, 255};
constexpr Color kInk{10, 10, 10, 255};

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
    s.fill.reset();
    s.text = std::move(text);
    s.size = 32;
    s.color = kInk;
    s.align = align;
    return s;
}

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
    int minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;
};

Ink inkOf(const Canvas& c) {
    Ink ink;
    for (int y = 0; y < c.height; ++y) {
        for (int x = 0; x < c.width; ++x) {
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
        canvas = Canvas{w, h, {}};
        renderer.render(stage(), canvas);
        return canvas;
    }
    void expectAt(int x, int y, Color want, int tolerance = 2) {
        EXPECT_TRUE(near(canvas.at(x, y), want, tolerance))
            << "at " << x << "," << y << ": " << show(canvas.at(x, y)) << " wanted " << show(want);
    }

    Renderer renderer;
    Canvas canvas;
};

TEST_F(Render, ShapesPaintTheirAreaAndNothingElse) {
    Shape frame = shape(Shape::Kind::Frame, 100, 100, 200, 200, kRed);
    frame.thickness = 20;
    Shape rounded = box(100, 100, 200, 200, kRed);
    rounded.radius = 40;
    Shape triangle = shape(Shape::Kind::Polygon, 0, 0, 0, 0, kRed);
    triangle.points = {{100, 100}, {300, 100}, {100, 300}};
    Shape outlined = box(100, 100, 200, 200, kRed);
    outlined.fill.reset();
    outlined.stroke = kGreen;
    outlined.strokeWidth = 6;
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
    scene({box(100.5, 100.5, 200, 100, kRed), box(400, 100, 100, 100, halfRed)});
    draw();
    const auto mix = [](Color over, Color under, double a) {
        const auto ch = [&](int o, int u) {
            return static_cast<std::uint8_t>(std::lround(o * a + u * (1 - a)));
        };
        return Color{ch(over.r, under.r), ch(over.g, under.g), ch(over.b, under.b), 255};
    };
    expectAt(100, 150, mix(kRed, kBack, 0.5), 3);  // half the left column is covered
    expectAt(150, 100, mix(kRed, kBack, 0.5), 3);  // and half the top row
    expectAt(100, 100, mix(kRed, kBack, 0.25), 3);
    expectAt(450, 150, mix(halfRed, kBack, 128 / 255.0), 2);
    EXPECT_EQ(Diagnostics::count(), 0u);
}

TEST_F(Render, LaterChildrenCoverEarlierOnesUntilRaised) {
    ClipDef& a = piece("A", {box(100, 100, 200, 200, kRed)});
    ClipDef& b = piece("B", {box(200, 100, 200, 200, kGreen)});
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
    const Color beside = canvas.at(399, 325), above = canvas.at(450, 299);
    for (const Color c : {beside, above}) {
        EXPECT_GT(c.r, 150) << show(c);
        EXPECT_GT(c.g, 150) << show(c);
        EXPECT_LT(c.b, 60) << show(c);
    }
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

class RenderText : public Render {
  public:
    void SetUp() override {
        Render::SetUp();
        if (!renderer.hasFonts()) GTEST_SKIP() << "no DejaVu fonts on this machine";
    }
};

TEST_F(RenderText, CaptionsSitInTheirBoxAsAligned) {
    const Rect area = Rect::xywh(100, 100, 600, 60);
    struct Case {
        Align align;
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
        ASSERT_GT(ink.count, 100);
        EXPECT_GE(ink.minX, area.left);
        EXPECT_LT(ink.maxX, area.right);
        EXPECT_GE(ink.minY, area.top);
        EXPECT_LT(ink.maxY, area.bottom);
        EXPECT_NEAR(ink.meanY, (area.top + area.bottom) / 2, 8);
        // "Escape" is about a hundred pixels wide at this size.
        EXPECT_NEAR(ink.meanX, area.left + 50 + (area.width() - 100) * c.across, 30);
    }
    EXPECT_EQ(Diagnostics::count(), 0u);
}

TEST_F(RenderText, LongTextBreaksBetweenWordsToStayInItsBox) {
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
    at("score")->setText("");
    draw();
    EXPECT_EQ(inkOf(canvas).count, 0);
    EXPECT_EQ(Diagnostics::count(), 0u);
}

TEST_F(RenderText, TurnedAndSqueezedTextStillShows) {
    ClipDef& label = piece("Label", {caption("Exit", -100, -30, 200, 60, Align::Center)});
    scene({}, kPaper).children = {place("label", label, {1, 1000}, 480, 320)};
    at("label")->setRotation(90);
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
    const LogSink previous = setLogSink([&](std::string_view l) { lines.emplace_back(l); });
    Renderer blind("/nonexistent/fonts");
    setLogSink(previous);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("/nonexistent/fonts"), std::string::npos) << lines[0];
    EXPECT_FALSE(blind.hasFonts());
    scene({caption("Escape", 100, 100, 600, 60, Align::Left), box(800, 500, 50, 50, kRed)}, kPaper);
    canvas = Canvas{960, 640, {}};
    blind.render(stage(), canvas);
    EXPECT_EQ(inkOf(canvas).count, 0);
    expectAt(820, 520, kRed);
    EXPECT_EQ(lines.size(), 1u);
    EXPECT_EQ(Diagnostics::count(), 0u);
}

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

TEST_F(Render, SavedPicturesReadBackAtTheCanvasSize) {
    scene({box(0, 0, 480, 320, kRed)});
    draw(480, 320);
    const std::string path = ::testing::TempDir() + "render_test_shot.png";
    std::string error;
    ASSERT_TRUE(writePng(canvas, path, &error)) << error;
    std::unique_ptr<SDL_Surface, SurfaceFree> back(IMG_Load(path.c_str()));
    ASSERT_TRUE(back) << IMG_GetError();
    EXPECT_EQ(back->w, 480);
    EXPECT_EQ(back->h, 320);
    std::unique_ptr<SDL_Surface, SurfaceFree> rgba(
        SDL_ConvertSurfaceFormat(back.get(), SDL_PIXELFORMAT_RGBA32, 0));
    ASSERT_TRUE(rgba);
    const auto* px = static_cast<const std::uint8_t*>(rgba->pixels);
    EXPECT_TRUE(near({px[0], px[1], px[2], px[3]}, kRed));  // stage (0, 0)
    const auto* far = px + 300 * rgba->pitch + 4 * 400;     // stage (800, 600)
    EXPECT_TRUE(near({far[0], far[1], far[2], far[3]}, kBack));
    std::remove(path.c_str());

    EXPECT_FALSE(writePng(canvas, "/nonexistent/dir/shot.png", &error));
    EXPECT_NE(error.find("/nonexistent/dir/shot.png"), std::string::npos) << error;
    EXPECT_EQ(Diagnostics::count(), 0u);
}

}  // namespace
