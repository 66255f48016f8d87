// Frame costs of the clip runtime on a stage as crowded as the busiest room, and the start-up cost
// of loading the art.
//
// The tree: 50 groups of 100 leaves over the whole stage. The first leaf of every group is a
// looping eight-frame decoration; the rest are single-frame rectangles.

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/art.h"
#include "platform/runtime/art_loader.h"
#include "platform/runtime/stage.h"

using namespace platform;

namespace {

constexpr int kGroupCols = 10;
constexpr int kGroupRows = 5;
constexpr int kLeafCols = 10;
constexpr int kLeafRows = 10;
constexpr double kGroupW = Stage::kWidth / kGroupCols;
constexpr double kGroupH = Stage::kHeight / kGroupRows;
constexpr double kLeafW = kGroupW / kLeafCols;
constexpr double kLeafH = kGroupH / kLeafRows;
constexpr int kSpinnerFrames = 8;
constexpr int kTweens = 10;
constexpr int kTweenMs = 1000;
constexpr Micros kOneFrame = 33'334;

Shape rect(FrameSpan span, double w, double h, Color fill) {
    Shape s;
    s.kind = Shape::Kind::Rect;
    s.span = span;
    s.w = w;
    s.h = h;
    s.fill = fill;
    return s;
}

Placement place(std::string name, const ClipDef& def, double x, double y) {
    Placement p;
    p.name = std::move(name);
    p.symbol = def.name;
    p.def = &def;
    p.span = {1, 1};
    p.x = x;
    p.y = y;
    return p;
}

// `spinnersPerGroup` of every group's leaves, spread over it, are the looping decoration.
std::unique_ptr<Library> crowdedLibrary(int spinnersPerGroup = 1) {
    auto lib = std::make_unique<Library>();
    const double w = kLeafW * 0.8, h = kLeafH * 0.8;

    ClipDef leaf;
    leaf.name = "Leaf";
    leaf.shapes = {rect({1, 1}, w, h, {90, 140, 200, 255})};
    const ClipDef& leafDef = lib->add(std::move(leaf));

    ClipDef spinner;
    spinner.name = "Spinner";
    spinner.frames = kSpinnerFrames;
    spinner.loop = true;
    spinner.shapes = {rect({1, kSpinnerFrames}, w, h, {200, 120, 60, 255}),
                      rect({1, kSpinnerFrames / 2}, w / 2, h / 2, {250, 220, 80, 255})};
    const ClipDef& spinnerDef = lib->add(std::move(spinner));

    ClipDef group;
    group.name = "Group";
    for (int i = 0; i < kLeafCols * kLeafRows; ++i) {
        const int spacing = kLeafCols * kLeafRows / spinnersPerGroup;
        const ClipDef& def = i % spacing == 0 && i / spacing < spinnersPerGroup ? spinnerDef : leafDef;
        group.children.push_back(place("leaf" + std::to_string(i), def, (i % kLeafCols) * kLeafW,
                                       (i / kLeafCols) * kLeafH));
    }
    const ClipDef& groupDef = lib->add(std::move(group));

    ClipDef root;
    root.name = "Room";
    for (int i = 0; i < kGroupCols * kGroupRows; ++i) {
        root.children.push_back(place("group" + std::to_string(i), groupDef,
                                      (i % kGroupCols) * kGroupW, (i / kGroupCols) * kGroupH));
    }
    lib->setRoot(&lib->add(std::move(root)));
    return lib;
}

struct Room {
    explicit Room(int spinnersPerGroup = 1) : library(crowdedLibrary(spinnersPerGroup)) {}

    std::unique_ptr<Library> library;
    VirtualClock clock;
    Stage stage{*library, clock};

    ClipRef group(int g) const { return stage.root()->childAt(g); }
};

// A leaf sliding back and forth for as long as the benchmark runs.
class Shuttle {
  public:
    Shuttle(Scheduler& scheduler, ClipRef clip)
        : scheduler_(scheduler), clip_(std::move(clip)), home_(clip_->x()) {}
    void start() {
        outward_ = !outward_;
        const double to = outward_ ? home_ + kLeafW * 3 : home_;
        scheduler_.tween(clip_, {{TweenProperty::X, to}}, kTweenMs, Easing::Linear,
                         [this] { start(); });
    }

  private:
    Scheduler& scheduler_;
    ClipRef clip_;
    double home_;
    bool outward_ = false;
};

void BM_TickStaticTree(benchmark::State& state) {
    Room room;
    room.stage.tick();
    for (auto _ : state) room.stage.tick();
}
BENCHMARK(BM_TickStaticTree);

// The argument is how many decorations play: one in each group up to 50, then more per group.
// The cost per playing clip should not grow with their number.
void BM_TickBusyTree(benchmark::State& state) {
    constexpr int kGroups = kGroupCols * kGroupRows;
    const int playing = static_cast<int>(state.range(0));
    const int perGroup = (playing + kGroups - 1) / kGroups;
    Room room(perGroup);
    const int spacing = kLeafCols * kLeafRows / perGroup;
    for (int n = 0; n < playing; ++n) {
        room.group(n % kGroups)->childAt(n / kGroups * spacing)->gotoAndPlay(1);
    }
    std::vector<std::unique_ptr<Shuttle>> shuttles;
    for (int t = 0; t < kTweens; ++t) {
        const int g = t * (kGroupCols * kGroupRows / kTweens);
        shuttles.push_back(
            std::make_unique<Shuttle>(room.stage.scheduler(), room.group(g)->childAt(55)));
        shuttles.back()->start();
    }
    Scheduler& scheduler = room.stage.scheduler();
    for (auto _ : state) scheduler.advanceTo(room.clock.now() + kOneFrame);
    state.counters["ticks"] = benchmark::Counter(static_cast<double>(scheduler.framesRun()),
                                                 benchmark::Counter::kAvgIterations);
    state.counters["tweens"] = static_cast<double>(scheduler.runningTweens());
    state.counters["playing"] = room.stage.anyClipPlaying(true) ? 1 : 0;
}
BENCHMARK(BM_TickBusyTree)->Arg(50)->Arg(10)->Arg(500);

void BM_HitTest(benchmark::State& state) {
    Room room;
    // A fixed scatter of points, on leaves, between them and between groups.
    std::array<Point, 256> points;
    unsigned seed = 12345;
    for (Point& p : points) {
        seed = seed * 1103515245u + 12345u;
        p.x = (seed >> 8) % 9600 / 10.0;
        seed = seed * 1103515245u + 12345u;
        p.y = (seed >> 8) % 6400 / 10.0;
    }
    std::size_t i = 0;
    int hits = 0;
    for (auto _ : state) {
        ClipRef hit = room.stage.hitTest(points[i++ % points.size()]);
        hits += hit.isSet() ? 1 : 0;
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hit%"] = 100.0 * hits / static_cast<double>(state.iterations());
}
BENCHMARK(BM_HitTest);

void BM_LoadArt(benchmark::State& state) {
    for (auto _ : state) {
        ArtLoad art = loadArt(ROOMESCAPE_ASSETS_DIR);
        if (art.error) {
            state.SkipWithError(art.error->text().c_str());
            break;
        }
        benchmark::DoNotOptimize(art.library);
    }
}
// The files are read side by side: the wall time is what start-up waits for.
BENCHMARK(BM_LoadArt)->Unit(benchmark::kMillisecond)->UseRealTime();


}  // namespace

BENCHMARK_MAIN();
