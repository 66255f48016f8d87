#include "app/window/window.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <future>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/window/window_shape.h"
#include "packages/MainClass.h"
#include "packages/constants.h"
#include "platform/render/canvas.h"
#include "platform/render/renderer.h"
#include "platform/runtime/art_loader.h"
#include "platform/runtime/diagnostics.h"
#include "platform/runtime/stage.h"
#include "platform/services/ads.h"
#include "platform/services/app.h"
#include "platform/services/services.h"
#include "platform/services/storage.h"
#include "platform/system/data_dir.h"
#include "platform/system/sdl_sound.h"
#include "platform/system/system_links.h"
#include "platform/system/system_network.h"

namespace roomescape {

namespace {

using platform::Point;
using platform::Stage;
namespace shape = window_shape;

// How long the stand-in ad network's full-screen advertisement stays, unless tapped away, and
// what it tells the player of it.
constexpr int kAdShowMs = 3000;
constexpr const char* kAdHowItCloses = "Closes on a click or after three seconds";
static_assert(kAdShowMs == 3000, "the advertisement's own words say three seconds");

// The banner has a band of its own below the stage, as on a phone, so it never covers the
// level's buttons (window_shape.h).
constexpr SDL_Color kBandColor{14, 18, 25, 255};
// Beside or above a stage that the system holds at a size not of its shape.
constexpr SDL_Color kBarColor{0, 0, 0, 255};

struct SdlDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    void operator()(SDL_Cursor* c) const { SDL_FreeCursor(c); }
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
template <class T>
using Owned = std::unique_ptr<T, SdlDeleter>;

std::uint32_t xrgbOf(std::uint32_t canvasPixel) {
    using namespace platform::pixel;
    return 0xff000000u | (canvasPixel >> kShiftR & 0xffu) << 16 |
           (canvasPixel >> kShiftG & 0xffu) << 8 | (canvasPixel >> kShiftB & 0xffu);
}

// Writes n canvas pixels to `out` as XRGB8888. In runs of eight, which the compiler turns into
// vector code at -O2; a pixel at a time, copying a frame cost about as much as drawing it.
void toXrgb(const std::uint32_t* __restrict in, std::uint32_t* __restrict out, std::size_t n) {
    std::size_t x = 0;
    for (; x + 8 <= n; x += 8) {
        for (std::size_t k = 0; k < 8; ++k) out[x + k] = xrgbOf(in[x + k]);
    }
    for (; x < n; ++x) out[x] = xrgbOf(in[x]);
}

std::optional<platform::Key> keyOf(SDL_Keycode k) {
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return platform::Key::Back;
        case SDLK_MENU:
        case SDLK_APPLICATION:
        case SDLK_F10:
            return platform::Key::Menu;
        case SDLK_F3:
        case SDLK_AC_SEARCH:
            return platform::Key::Search;
        default:
            return std::nullopt;
    }
}

class Window {
  public:
    Window(const WindowConfig& config, const platform::Library& art)
        : config_(config), stage_(art, clock_), painter_(config.fontDir) {}

    int run();

  private:
    bool open();
    void handle(const SDL_Event& e);
    // Answers a resize by the player with the nearest size of the stage's shape.
    void keepShape();
    Point toStage(int x, int y) const;
    void updateCursor(int x, int y);
    void draw();
    // The stage's picture into its place on the window's surface: all of it, or the rows that
    // changed since it was last copied. The rows copied, [first, last) from the stage's top.
    std::pair<int, int> copyStage(SDL_Surface* screen, const shape::Box& at, bool all);
    // A full-screen advertisement over everything, or the banner in its band below the stage.
    void drawAdOverlay(SDL_Surface* screen, const shape::Layout& layout);
    // One line of text centred on (cx, cy), made smaller if needed to fit `room` across.
    void drawText(SDL_Surface* screen, const char* text, int points, SDL_Color color, int cx,
                  int cy, int room);
    void leaveForeground();
    int waitMs();

    WindowConfig config_;
    platform::SteadyClock clock_;
    Stage stage_;
    platform::Renderer painter_;
    platform::Canvas canvas_{static_cast<int>(Stage::kWidth), static_cast<int>(Stage::kHeight), {}};
    // The stage as last copied to the window, to find the rows a frame changed: usually a few.
    std::vector<std::uint32_t> shown_;

    std::unique_ptr<platform::FileStorage> storage_;
    std::unique_ptr<platform::SdlSound> sound_;
    std::unique_ptr<platform::SystemLinks> links_;
    std::unique_ptr<platform::SystemNetwork> network_;
    platform::AppHost app_;
    std::unique_ptr<platform::Ads> ads_;
    std::unique_ptr<platform::Services> services_;
    std::unique_ptr<MainClass> game_;
    platform::Scope scope_;

    Owned<SDL_Window> window_;
    Owned<SDL_Cursor> arrow_, hand_;
    Owned<TTF_Font> adFont_;
    bool frameDrawn_ = false;        // the canvas holds the latest frame
    bool present_ = true;            // the whole window needs drawing again, not only the stage
    SDL_Surface* screen_ = nullptr;  // the surface last drawn on, to tell a new one
    bool saidNoSurface_ = false;
    bool quit_ = false;
    bool keepAwake_ = false;
};

bool Window::open() {
    // The window opens at the stage's own size, or at the largest of its shape the display has
    // room for.
    shape::Size size = shape::kNatural;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        const shape::Size room = shape::largestWithin({usable.w, usable.h});
        if (room.w < size.w) size = room;
    }
    window_.reset(SDL_CreateWindow("roomescape", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   size.w, size.h,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) {
        platform::log(std::string("cannot open a window: ") + SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(window_.get(), shape::kSmallest.w, shape::kSmallest.h);
    // The game draws every pixel itself; the window only shows them. On X11 a plain shared-memory
    // surface does that best: by default SDL would go through an OpenGL texture, which on a
    // machine without a GPU is a software OpenGL stack costing more than all the game's drawing.
    // Elsewhere (Wayland, macOS) the window has no plain surface and SDL's own choice stands.
    if (const char* driver = SDL_GetCurrentVideoDriver();
        driver && std::strcmp(driver, "x11") == 0) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (!SDL_GetWindowSurface(window_.get())) {
        platform::log(std::string("cannot draw in the window: ") + SDL_GetError());
        return false;
    }
    arrow_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW));
    hand_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
    if (TTF_WasInit() || TTF_Init() == 0) {
        adFont_.reset(TTF_OpenFont((config_.fontDir + "/DejaVuSans-Bold.ttf").c_str(), 28));
    }
    return true;
}

void Window::keepShape() {
    // A window the system holds at its size (maximised, full screen) is left so; the stage
    // keeps its shape inside it all the same (layoutFor).
    if (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_.get(), &w, &h);
    const shape::Size want = shape::nearest({w, h});
    if (want != shape::Size{w, h}) SDL_SetWindowSize(window_.get(), want.w, want.h);
}

Point Window::toStage(int x, int y) const {
    // Events come in window units, the surface is in pixels; on most screens they are the same.
    int w = 1, h = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(window_.get(), &w, &h);
    SDL_GetWindowSizeInPixels(window_.get(), &pw, &ph);
    const shape::Box at = shape::layoutFor({pw, ph}).stage;
    const double px = static_cast<double>(x) * pw / std::max(w, 1);
    const double py = static_cast<double>(y) * ph / std::max(h, 1);
    return {(px - at.x) * Stage::kWidth / std::max(at.w, 1),
            (py - at.y) * Stage::kHeight / std::max(at.h, 1)};
}

void Window::updateCursor(int x, int y) {
    platform::ClipRef c = stage_.hitTest(toStage(x, y));
    bool hand = false;
    for (; c.isSet() && !hand; c = c->parent()) hand = c->handCursor();
    SDL_SetCursor(hand ? hand_.get() : arrow_.get());
}

void Window::leaveForeground() {
    if (app_.active()) app_.sendDeactivate();
}

void Window::handle(const SDL_Event& e) {
    platform::StandInScreen* ad = platform::standInScreen(*ads_);
    const bool adUp = ad && ad->fullScreen();
    switch (e.type) {
        case SDL_QUIT:
            // The game saves as it does whenever it leaves the foreground, then the app quits.
            leaveForeground();
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                    leaveForeground();
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                    if (!app_.active() && !adUp) app_.sendActivate();
                    present_ = true;
                    break;
                case SDL_WINDOWEVENT_RESIZED:
                    keepShape();
                    present_ = true;
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    present_ = true;
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button != SDL_BUTTON_LEFT || adUp) break;
            stage_.pointerDown(toStage(e.button.x, e.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT) break;
            if (adUp) {
                ad->closeFullScreen();
                present_ = true;
                break;
            }
            stage_.pointerUp(toStage(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            updateCursor(e.motion.x, e.motion.y);
            break;
        case SDL_KEYDOWN:
            if (e.key.repeat) break;
            if (auto k = keyOf(e.key.keysym.sym)) app_.sendKey(*k);
            break;
        default:
            break;
    }
}

int Window::waitMs() {
    const auto due = stage_.scheduler().nextDue();
    if (!due) return 1000;
    const platform::Micros left = *due - clock_.now();
    if (left <= 0) return 0;
    return static_cast<int>(std::min<platform::Micros>((left + 999) / 1000, 1000));
}

void Window::draw() {
    SDL_Surface* screen = SDL_GetWindowSurface(window_.get());
    if (!screen) {
        if (!saidNoSurface_)
            platform::log(std::string("cannot draw in the window: ") + SDL_GetError());
        saidNoSurface_ = true;
        return;
    }
    const shape::Layout layout = shape::layoutFor({screen->w, screen->h});
    // The stage is drawn at the size it takes in the window, so nothing is scaled afterwards.
    if (canvas_.width != layout.stage.w || canvas_.height != layout.stage.h) {
        canvas_.width = layout.stage.w;
        canvas_.height = layout.stage.h;
        frameDrawn_ = false;
    }
    const bool stageChanged = !frameDrawn_;
    if (!frameDrawn_) {
        painter_.render(stage_, canvas_);
        frameDrawn_ = true;
    }
    platform::StandInScreen* ad = platform::standInScreen(*ads_);
    const bool adUp = ad && ad->fullScreen();
    const bool whole = present_ || screen != screen_;
    screen_ = screen;
    present_ = false;
    if (!whole) {
        // Under a full-screen advertisement a changed stage shows nothing new.
        if (!stageChanged || adUp) return;
        const auto [first, last] = copyStage(screen, layout.stage, false);
        if (first >= last) return;
        const SDL_Rect r{layout.stage.x, layout.stage.y + first, layout.stage.w, last - first};
        SDL_UpdateWindowSurfaceRects(window_.get(), &r, 1);
        return;
    }
    const auto fill = [screen](const SDL_Rect* r, SDL_Color c) {
        SDL_FillRect(screen, r, SDL_MapRGB(screen->format, c.r, c.g, c.b));
    };
    fill(nullptr, kBarColor);
    const SDL_Rect band{layout.band.x, layout.band.y, layout.band.w, layout.band.h};
    fill(&band, kBandColor);
    copyStage(screen, layout.stage, true);
    drawAdOverlay(screen, layout);
    SDL_UpdateWindowSurface(window_.get());
}

std::pair<int, int> Window::copyStage(SDL_Surface* screen, const shape::Box& at, bool all) {
    if (SDL_MUSTLOCK(screen)) SDL_LockSurface(screen);
    auto* to = static_cast<std::uint8_t*>(screen->pixels) +
               static_cast<std::ptrdiff_t>(at.y) * screen->pitch +
               static_cast<std::ptrdiff_t>(at.x) * screen->format->BytesPerPixel;
    const std::uint32_t* from = canvas_.pixels.data();
    const auto width = static_cast<std::size_t>(canvas_.width);
    int first = canvas_.height, last = 0;
    if (screen->format->format == SDL_PIXELFORMAT_XRGB8888 ||
        screen->format->format == SDL_PIXELFORMAT_ARGB8888) {
        // The X server's usual format. The rows that differ from the last frame shown are found
        // on a copy of it kept here (the window's surface is shared with the X server, and
        // reading it costs more), and only they are converted and shown.
        if (shown_.size() != canvas_.pixels.size()) {
            shown_.resize(canvas_.pixels.size());
            all = true;
        }
        for (int y = 0; y < canvas_.height; ++y) {
            const std::size_t row = static_cast<std::size_t>(y) * width;
            if (!all && std::memcmp(from + row, shown_.data() + row, width * 4) == 0) continue;
            std::memcpy(shown_.data() + row, from + row, width * 4);
            toXrgb(from + row,
                   reinterpret_cast<std::uint32_t*>(to +
                                                    static_cast<std::ptrdiff_t>(y) * screen->pitch),
                   width);
            first = std::min(first, y);
            last = y + 1;
        }
    } else {
        SDL_ConvertPixels(canvas_.width, canvas_.height, SDL_PIXELFORMAT_RGBA32, from,
                          canvas_.width * 4, screen->format->format, to, screen->pitch);
        first = 0;
        last = canvas_.height;
    }
    if (SDL_MUSTLOCK(screen)) SDL_UnlockSurface(screen);
    return {first, last};
}

void Window::drawText(SDL_Surface* screen, const char* text, int points, SDL_Color color, int cx,
                      int cy, int room) {
    if (!adFont_ || points < 4) return;
    TTF_SetFontSize(adFont_.get(), points);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(adFont_.get(), text, &w, &h) == 0 && w > room && room > 0) {
        TTF_SetFontSize(adFont_.get(), std::max(4, points * room / w));
    }
    Owned<SDL_Surface> line(TTF_RenderUTF8_Blended(adFont_.get(), text, color));
    if (!line) return;
    SDL_Rect at{cx - line->w / 2, cy - line->h / 2, line->w, line->h};
    SDL_BlitSurface(line.get(), nullptr, screen, &at);
}

void Window::drawAdOverlay(SDL_Surface* screen, const shape::Layout& layout) {
    platform::StandInScreen* ad = platform::standInScreen(*ads_);
    const bool full = ad && ad->fullScreen();
    const bool banner = ads_->bannerShown();
    if (!full && !banner) return;
    SDL_Rect box;
    if (full) {
        box = {0, 0, screen->w, screen->h};
    } else {
        const int bw = layout.band.w * 2 / 3;
        box = {layout.band.x + (layout.band.w - bw) / 2, layout.band.y, bw, layout.band.h};
    }
    const auto rgb = [screen](int r, int g, int b) {
        return SDL_MapRGB(screen->format, static_cast<Uint8>(r), static_cast<Uint8>(g),
                          static_cast<Uint8>(b));
    };
    SDL_FillRect(screen, &box, rgb(120, 120, 120));  // the border, under the inside
    const SDL_Rect inside{box.x + 1, box.y + 1, box.w - 2, box.h - 2};
    SDL_FillRect(screen, &inside, full ? rgb(30, 30, 40) : rgb(240, 240, 240));
    // Text sizes follow the stage's scale, as if drawn on it.
    const double scale = layout.stage.w / Stage::kWidth;
    const auto points = [scale](double p) { return static_cast<int>(p * scale + 0.5); };
    const int cx = box.x + box.w / 2;
    if (full) {
        const int cy = layout.stage.y + layout.stage.h / 2;
        drawText(screen, "Advertisement", points(56), {240, 240, 240, 255}, cx, cy, box.w - 8);
        drawText(screen, kAdHowItCloses, points(26), {190, 190, 200, 255}, cx, cy + points(70),
                 box.w - 8);
    } else {
        drawText(screen, "Advertisement", points(24), {60, 60, 60, 255}, cx, box.y + box.h / 2,
                 box.w - 8);
    }
}

int Window::run() {
    if (!open()) return 1;
    storage_ = std::make_unique<platform::FileStorage>(platform::defaultDataDir());
    sound_ = std::make_unique<platform::SdlSound>();
    // Only the links the game itself holds are ever opened.
    std::vector<std::string> links{std::string(constants::kPrivacyPage)};
    for (std::size_t k = 1; k < constants::kWalkthroughs.size(); ++k) {
        links.emplace_back(constants::kWalkthroughs[k]);
    }
    links_ = std::make_unique<platform::SystemLinks>(std::move(links));
    network_ = std::make_unique<platform::SystemNetwork>();
    network_->startPolling(stage_.scheduler(), scope_.lifetime());
    ads_ = platform::makeStandInAds(platform::AdMode::Filled, stage_.scheduler(), app_, kAdShowMs);
    services_ = std::make_unique<platform::Services>(
        platform::Services{*storage_, *sound_, *links_, *network_, *ads_, app_});
    stage_.setRenderer([this] { frameDrawn_ = false; });
    game_ = std::make_unique<MainClass>(stage_, *services_);
    game_->StageInit();  // the root reaches the stage

    std::optional<bool> adWasUp, bannerWas;
    while (!quit_) {
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, waitMs())) {
            handle(e);
            while (!quit_ && SDL_PollEvent(&e)) handle(e);
        }
        if (quit_) break;
        if (app_.quitRequested()) break;
        stage_.scheduler().runDue();
        if (app_.quitRequested()) break;
        if (app_.keepAwake() != keepAwake_) {
            keepAwake_ = app_.keepAwake();
            keepAwake_ ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
        }
        // Changes made outside a frame tick (by input or timers) are drawn too.
        if (stage_.dirty()) {
            frameDrawn_ = false;
            stage_.clearDirty();
        }
        platform::StandInScreen* ad = platform::standInScreen(*ads_);
        const bool adUp = ad && ad->fullScreen();
        const bool banner = ads_->bannerShown();
        if (adWasUp != adUp || bannerWas != banner) present_ = true;
        adWasUp = adUp;
        bannerWas = banner;
        if (!frameDrawn_ || present_) draw();
    }
    return 0;
}

}  // namespace

int runWindow(const WindowConfig& config) {
    // Reading the art and connecting to the display each take tens of milliseconds before the
    // first frame, and neither needs the other: they run side by side. Bad art still stops the
    // program before any window opens.
    auto loading = std::async(std::launch::async, [&] { return platform::loadArt(config.artDir); });
    const bool displayUp = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    const std::string displayError = displayUp ? "" : SDL_GetError();
    platform::ArtLoad art = loading.get();
    if (!art.library) {
        if (displayUp) SDL_Quit();
        std::fprintf(stderr, "roomescape: the art does not load: %s\n", art.error->text().c_str());
        return 2;
    }
    if (!displayUp) {
        std::fprintf(stderr, "roomescape: cannot start the display: %s\n", displayError.c_str());
        return 1;
    }
    int status = 0;
    {
        Window window(config, *art.library);
        status = window.run();
    }
    if (TTF_WasInit()) TTF_Quit();
    SDL_Quit();
    return status;
}

}  // namespace roomescape
