// The cost of drawing one frame of a busy room.
//
// The stage: a full-stage background and 40 cards in an 8 x 5 grid, some turned. Every card has
// five shapes (a rounded, outlined panel, a disc, a frame, a triangle and a translucent band),
// 200 in all; 30 cards carry a caption and two glow, as picked items do. BM_RenderFrame draws the
// room again on the canvas it was drawn on, unchanged: what a frame costs when nothing moved.
// BM_RenderFrameOneMoving slides one card, and BM_RenderFrameAllMoving moves every card each
// frame, so that the whole canvas is drawn again and every shape is rasterised anew.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/render/canvas.h"
#include "platform/render/renderer.h"
#include "platform/runtime/art.h"
#include "platform/runtime/scheduler.h"
#include "platform/runtime/stage.h"

using namespace platform;

namespace {

constexpr int kCols = 8;
constexpr int kRows = 5;
constexpr int kCaptions = 30;
constexpr double kCell = 120;

std::string numbered(std::string prefix, int i) {
    prefix += std::to_string(i);
    return prefix;
}

Shape shape(Shape::Kind kind, double x, double y, double w, double h, Color fill) {
    Shape s;
    s.kind = kind;
    s.span = {1, 1};
    s.x = x;
    s.y = y;
    s.w = w;
    s.h = h;
    s.fill = fill;
    return s;
}

ClipDef card(std::string name, int i, bool captioned) {
    const auto tone = static_cast<std::uint8_t>(60 + (i * 37) % 160);
    ClipDef d;
    d.name = std::move(name);
    Shape panel = shape(Shape::Kind::Rect, -50, -50, 100, 100, {tone, 90, 140, 255});
    panel.radius = 12;
    panel.stroke = Color{240, 240, 240, 255};
    panel.strokeWidth = 3;
    Shape frame = shape(Shape::Kind::Frame, -44, -44, 88, 88, {30, 30, 30, 255});
    frame.thickness = 4;
    Shape triangle = shape(Shape::Kind::Polygon, 0, 0, 0, 0, {230, 200, 60, 255});
    triangle.points = {{-30, 20}, {30, 20}, {0, -30}};
    d.shapes = {panel, frame, shape(Shape::Kind::Ellipse, -25, -35, 50, 40, {200, 60, 60, 255}),
                triangle, shape(Shape::Kind::Rect, -50, 10, 100, 20, {255, 255, 255, 110})};
    if (captioned) {
        Shape label = shape(Shape::Kind::Caption, -50, 20, 100, 28, {});
        label.fill.reset();
        label.text = numbered("item ", i);
        label.size = 16;
        label.bold = i % 2 == 0;
        label.color = {250, 250, 250, 255};
        d.shapes.push_back(label);
    }
    return d;
}

struct Room {
    Room() {
        ClipDef root;
        root.name = "Room";
        root.shapes = {
            shape(Shape::Kind::Rect, 0, 0, Stage::kWidth, Stage::kHeight, {27, 30, 38, 255})};
        for (int i = 0; i < kCols * kRows; ++i) {
            const ClipDef& c = library.add(card(numbered("Card", i), i, i < kCaptions));
            Placement p;
            p.name = numbered("c", i);
            p.symbol = c.name;
            p.def = &c;
            p.x = kCell / 2 + (i % kCols) * kCell;
            p.y = 64 + (i / kCols) * 128.0;
            p.rotation = i % 3 == 0 ? 15.0 * (i % 5) : 0;
            root.children.push_back(p);
        }
        library.setRoot(&library.add(root));
        stage = std::make_unique<Stage>(library, clock);
        stage->root()->child("c3")->setGlow(Glow{});
        stage->root()->child("c12")->setGlow(Glow{});
    }
    Library library;
    VirtualClock clock;
    std::unique_ptr<Stage> stage;
};

void renderFrames(benchmark::State& state, int width, int height) {
    Room room;
    Renderer renderer;
    Canvas canvas{width, height, {}};
    renderer.render(*room.stage, canvas);
    for (auto _ : state) {
        renderer.render(*room.stage, canvas);
        benchmark::DoNotOptimize(canvas.pixels.data());
    }
}

void BM_RenderFrame(benchmark::State& state) {
    renderFrames(state, 960, 640);
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond);

void BM_RenderFrameAllMoving(benchmark::State& state) {
    Room room;
    Renderer renderer;
    Canvas canvas{960, 640, {}};
    renderer.render(*room.stage, canvas);
    double shift = 0;
    for (auto _ : state) {
        shift = shift == 0 ? 0.5 : 0;
        for (int i = 0; i < kCols * kRows; ++i) {
            room.stage->root()
                ->child(numbered("c", i))
                ->setX(kCell / 2 + (i % kCols) * kCell + shift);
        }
        renderer.render(*room.stage, canvas);
        benchmark::DoNotOptimize(canvas.pixels.data());
    }
}
BENCHMARK(BM_RenderFrameAllMoving)->Unit(benchmark::kMillisecond);

// One card slides while the rest stand still: only round it is drawn again.
void BM_RenderFrameOneMoving(benchmark::State& state) {
    Room room;
    Renderer renderer;
    Canvas canvas{960, 640, {}};
    renderer.render(*room.stage, canvas);
    const ClipRef card = room.stage->root()->child("c9");
    const double home = card->x();
    int step = 0;
    for (auto _ : state) {
        step = (step + 1) % 20;
        card->setX(home + step);
        renderer.render(*room.stage, canvas);
        benchmark::DoNotOptimize(canvas.pixels.data());
    }
}
BENCHMARK(BM_RenderFrameOneMoving)->Unit(benchmark::kMillisecond);

// The same room on a window twice the stage's size each way.
void BM_RenderFrameLarge(benchmark::State& state) {
    renderFrames(state, 1920, 1280);
}
BENCHMARK(BM_RenderFrameLarge)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
