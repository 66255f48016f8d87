#include "app/window/window.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <memory>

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

// How long the stand-in ad network's full-screen advertisement stays, unless tapped away.
constexpr int kAdShowMs = 3000;
// The banner has a band of its own below the stage, as on a phone, so it never covers the
// level's buttons. In stage units; the window stretches the stage and the band alike.
constexpr double kBannerBand = 50;
constexpr double kWindowHeight = Stage::kHeight + kBannerBand;

struct SdlDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    void operator()(SDL_Cursor* c) const { SDL_FreeCursor(c); }
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
template <class T>
using Owned = std::unique_ptr<T, SdlDeleter>;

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
    Point toStage(int x, int y) const;
    void updateCursor(int x, int y);
    void draw();
    // A full-screen advertisement over everything, or the banner in its band below the stage.
    void drawAdOverlay(int w, int h, const SDL_Rect& band);
    void leaveForeground();
    int waitMs();

    WindowConfig config_;
    platform::SteadyClock clock_;
    Stage stage_;
    platform::Renderer painter_;
    platform::Canvas canvas_{static_cast<int>(Stage::kWidth), static_cast<int>(Stage::kHeight), {}};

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
    Owned<SDL_Renderer> renderer_;
    Owned<SDL_Texture> texture_;
    Owned<SDL_Cursor> arrow_, hand_;
    Owned<TTF_Font> adFont_;
    bool frameDrawn_ = false;  // the texture holds the latest frame
    bool present_ = true;      // the window needs the texture shown again
    bool quit_ = false;
    bool keepAwake_ = false;
};

bool Window::open() {
    window_.reset(SDL_CreateWindow("roomescape", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(Stage::kWidth), static_cast<int>(kWindowHeight),
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) {
        platform::log(std::string("cannot open a window: ") + SDL_GetError());
        return false;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
    if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer_) {
        platform::log(std::string("cannot draw in the window: ") + SDL_GetError());
        return false;
    }
    texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32,
                                     SDL_TEXTUREACCESS_STREAMING, canvas_.width, canvas_.height));
    if (!texture_) {
        platform::log(std::string("cannot make the stage texture: ") + SDL_GetError());
        return false;
    }
    arrow_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW));
    hand_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
    if (TTF_WasInit() || TTF_Init() == 0) {
        adFont_.reset(TTF_OpenFont((config_.fontDir + "/DejaVuSans-Bold.ttf").c_str(), 28));
    }
    return true;
}

Point Window::toStage(int x, int y) const {
    int w = 1, h = 1;
    SDL_GetWindowSize(window_.get(), &w, &h);
    return {x * Stage::kWidth / std::max(w, 1), y * kWindowHeight / std::max(h, 1)};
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
    if (!frameDrawn_) {
        painter_.render(stage_, canvas_);
        SDL_UpdateTexture(texture_.get(), nullptr, canvas_.pixels.data(), canvas_.width * 4);
        frameDrawn_ = true;
    }
    int w = 1, h = 1;
    SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    SDL_RenderClear(renderer_.get());
    const int stageH = static_cast<int>(h * Stage::kHeight / kWindowHeight);
    const SDL_Rect stageBox{0, 0, w, stageH};
    SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, &stageBox);  // exact fit
    SDL_SetRenderDrawColor(renderer_.get(), 14, 18, 25, 255);
    const SDL_Rect band{0, stageH, w, h - stageH};
    SDL_RenderFillRect(renderer_.get(), &band);
    drawAdOverlay(w, h, band);
    SDL_RenderPresent(renderer_.get());
    present_ = false;
}

void Window::drawAdOverlay(int w, int h, const SDL_Rect& band) {
    platform::StandInScreen* ad = platform::standInScreen(*ads_);
    const bool full = ad && ad->fullScreen();
    const bool banner = ads_->bannerShown();
    if (!full && !banner) return;
    SDL_Rect box;
    if (full) {
        box = {0, 0, w, h};
    } else {
        const int bw = std::min(w, w * 320 / 960 * 2);
        box = {(w - bw) / 2, band.y, bw, band.h};
    }
    SDL_SetRenderDrawColor(renderer_.get(), full ? 30 : 240, full ? 30 : 240, full ? 40 : 240, 255);
    SDL_RenderFillRect(renderer_.get(), &box);
    SDL_SetRenderDrawColor(renderer_.get(), 120, 120, 120, 255);
    SDL_RenderDrawRect(renderer_.get(), &box);
    if (!adFont_) return;
    const SDL_Color color = full ? SDL_Color{240, 240, 240, 255} : SDL_Color{60, 60, 60, 255};
    SDL_Surface* text = TTF_RenderUTF8_Blended(adFont_.get(), "Advertisement", color);
    if (!text) return;
    Owned<SDL_Texture> t(SDL_CreateTextureFromSurface(renderer_.get(), text));
    const int scale = full ? 2 : 1;
    int tw = text->w * scale, th = text->h * scale;
    if (!full && th > box.h) {
        tw = tw * box.h / th;
        th = box.h;
    }
    SDL_FreeSurface(text);
    const SDL_Rect dst{box.x + (box.w - tw) / 2, box.y + (box.h - th) / 2, tw, th};
    SDL_RenderCopy(renderer_.get(), t.get(), nullptr, &dst);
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
    platform::ArtLoad art = platform::loadArt(config.artDir);
    if (!art.library) {
        std::fprintf(stderr, "roomescape: the art does not load: %s\n", art.error->text().c_str());
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "roomescape: cannot start the display: %s\n", SDL_GetError());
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
