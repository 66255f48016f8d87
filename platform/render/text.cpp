#include "platform/render/text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/runtime/diagnostics.h"

namespace platform::text {

namespace {

constexpr int kMaxPixelSize = 512;
constexpr std::uint64_t kForgetAfterFrames = 600;  // about twenty seconds of drawing
constexpr std::uint64_t kSweepEveryFrames = 64;

bool readable(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

bool nearly(double a, double b) {
    return std::abs(a - b) < 1e-3;
}

std::string cacheKey(std::string_view text, bool bold, int px, int wrapPx) {
    std::string key;
    key.reserve(text.size() + 16);
    key.append(text);
    key += '\0';
    key += bold ? 'b' : 'r';
    key += std::to_string(px);
    key += '/';
    key += std::to_string(wrapPx);
    return key;
}

int lineWidth(TTF_Font* font, const std::string& s) {
    int w = 0, h = 0;
    if (s.empty() || TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Greedy breaking between words: as many words on a line as fit.
void wrapParagraph(TTF_Font* font, std::string_view para, int wrapPx,
                   std::vector<std::string>& out) {
    std::string line;
    std::size_t pos = 0;
    while (pos <= para.size()) {
        const std::size_t cut = std::min(para.find(' ', pos), para.size());
        const std::string_view word = para.substr(pos, cut - pos);
        std::string candidate = line.empty() ? std::string(word) : line + ' ' + std::string(word);
        if (!line.empty() && lineWidth(font, candidate) > wrapPx) {
            out.push_back(std::move(line));
            line = std::string(word);
        } else {
            line = std::move(candidate);
        }
        pos = cut + 1;
    }
    out.push_back(std::move(line));
}

// Bilinear sample of the coverage image at (u, v), pixel centres at whole numbers; outside it
// is empty. The caller keeps u and v within (-1, w) and (-1, h).
int sample(const std::uint8_t* cov, int w, int h, double u, double v) {
    const int x0 = static_cast<int>(u + 1) - 1, y0 = static_cast<int>(v + 1) - 1;
    const double tx = u - x0, ty = v - y0;
    const auto at = [&](int x, int y) -> double {
        return x < 0 || y < 0 || x >= w || y >= h ? 0.0 : cov[static_cast<std::size_t>(y) * w + x];
    };
    const double top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * tx;
    const double bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * tx;
    return static_cast<int>(top + (bottom - top) * ty + 0.5);
}

void tint(std::uint32_t& px, Color color, int coverage) {
    const int a = color.a * coverage / 255;
    if (a > 0) px = raster::over(px, color, a);
}

// The common case: upright text at its own pixel size, copied onto whole pixels.
void blitUpright(const std::uint8_t* cov, int w, int h, int dx, int dy, Color color,
                 const raster::Target& t) {
    const int x0 = std::max(t.left, dx), x1 = std::min(t.right, dx + w);
    const int y0 = std::max(t.top, dy), y1 = std::min(t.bottom, dy + h);
    for (int y = y0; y < y1; ++y) {
        std::uint32_t* row = t.row(y);
        const std::uint8_t* src = cov + static_cast<std::size_t>(y - dy) * w;
        for (int x = x0; x < x1; ++x) {
            if (const int c = src[x - dx]) tint(row[x - t.left], color, c);
        }
    }
}

void blitTransformed(const std::uint8_t* cov, int w, int h, const Matrix& m, Color color,
                     const raster::Target& t) {
    const Matrix inv = m.inverted();
    const Rect area = m.mapRect(Rect::xywh(0, 0, w, h));
    const int x0 = std::max(t.left, static_cast<int>(std::floor(area.left)));
    const int x1 = std::min(t.right, static_cast<int>(std::ceil(area.right)));
    const int y0 = std::max(t.top, static_cast<int>(std::floor(area.top)));
    const int y1 = std::min(t.bottom, static_cast<int>(std::ceil(area.bottom)));
    for (int y = y0; y < y1; ++y) {
        std::uint32_t* row = t.row(y);
        // Walking along the row steps through the image by the inverse's first column.
        const Point start = inv.apply({x0 + 0.5, y + 0.5});
        double u = start.x - 0.5, v = start.y - 0.5;
        for (int x = x0; x < x1; ++x, u += inv.a, v += inv.b) {
            if (u <= -1 || v <= -1 || u >= w || v >= h) continue;
            if (const int c = sample(cov, w, h, u, v)) tint(row[x - t.left], color, c);
        }
    }
}

}  // namespace

void drawMask(const std::uint8_t* coverage, int w, int h, const Matrix& m, Color color,
              const raster::Target& target) {
    if (w <= 0 || h <= 0 || color.a == 0 || !m.invertible()) return;
    if (nearly(m.a, 1) && nearly(m.d, 1) && nearly(m.b, 0) && nearly(m.c, 0)) {
        blitUpright(coverage, w, h, static_cast<int>(std::lround(m.tx)),
                    static_cast<int>(std::lround(m.ty)), color, target);
    } else {
        blitTransformed(coverage, w, h, m, color, target);
    }
}

void Painter::FontCloser::operator()(TTF_Font* font) const {
    TTF_CloseFont(font);
}

Painter::Painter(const std::string& fontDir) {
    const std::string regular = fontDir + "/DejaVuSans.ttf";
    const std::string bold = fontDir + "/DejaVuSans-Bold.ttf";
    if (!readable(regular)) {
        log("render: no DejaVuSans.ttf in " + fontDir + "; text is not drawn");
        return;
    }
    if (TTF_Init() != 0) {
        log(std::string("render: the font library does not start (") + TTF_GetError() +
            "); text is not drawn");
        return;
    }
    ttfStarted_ = true;
    regular_ = regular;
    bold_ = readable(bold) ? bold : regular;
}

Painter::~Painter() {
    fonts_.clear();
    if (ttfStarted_) TTF_Quit();
}

TTF_Font* Painter::font(bool bold, int px) {
    Font& f = fonts_[{bold, px}];
    if (!f) f.reset(TTF_OpenFont((bold ? bold_ : regular_).c_str(), px));
    return f.get();
}

std::vector<std::string> Painter::breakLines(TTF_Font* font, std::string_view text, int wrapPx) {
    std::vector<std::string> out;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        const std::size_t cut = std::min(text.find('\n', pos), text.size());
        std::string_view para = text.substr(pos, cut - pos);
        if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
        if (wrapPx > 0 && lineWidth(font, std::string(para)) > wrapPx) {
            wrapParagraph(font, para, wrapPx, out);
        } else {
            out.emplace_back(para);
        }
        pos = cut + 1;
    }
    return out;
}

Painter::Line Painter::rasterise(TTF_Font* font, const std::string& line) {
    Line out;
    out.height = TTF_FontHeight(font);
    if (line.empty()) return out;
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return out;
    if (s->format->BytesPerPixel == 4 && SDL_LockSurface(s) == 0) {
        out.width = s->w;
        out.height = s->h;
        out.coverage.resize(static_cast<std::size_t>(s->w) * s->h);
        const SDL_PixelFormat& f = *s->format;
        for (int y = 0; y < s->h; ++y) {
            const auto* row =
                reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) +
                                                       static_cast<std::ptrdiff_t>(y) * s->pitch);
            for (int x = 0; x < s->w; ++x) {
                out.coverage[static_cast<std::size_t>(y) * s->w + x] =
                    static_cast<std::uint8_t>((row[x] & f.Amask) >> f.Ashift);
            }
        }
        SDL_UnlockSurface(s);
    }
    SDL_FreeSurface(s);
    return out;
}

const Painter::Block* Painter::layout(std::string_view text, bool bold, int px, int wrapPx) {
    std::string key = cacheKey(text, bold, px, wrapPx);
    auto it = blocks_.find(key);
    if (it == blocks_.end()) {
        TTF_Font* f = font(bold, px);
        if (!f) return nullptr;
        Block b;
        b.lineSkip = TTF_FontLineSkip(f);
        b.fontHeight = TTF_FontHeight(f);
        for (const std::string& line : breakLines(f, text, wrapPx)) {
            b.lines.push_back(rasterise(f, line));
        }
        it = blocks_.emplace(std::move(key), std::move(b)).first;
    }
    it->second.lastUsed = frame_;
    return &it->second;
}

template <class Visit>
void Painter::eachLine(const Box& box, const Matrix& m, Visit visit) {
    if (!available() || box.text.empty() || box.size <= 0) return;
    // Rendered at the size the text takes on the canvas in its most stretched direction, so it
    // is never blown up from a smaller picture.
    const double scale = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
    const int px = std::clamp(static_cast<int>(std::lround(box.size * scale)), 1, kMaxPixelSize);
    const double k = box.size / px;  // local units per text pixel
    const double left = box.x + box.inset, right = box.x + box.w - box.inset;
    const int wrapPx = right > left ? static_cast<int>((right - left) / k) : 0;
    const Block* b = layout(box.text, box.bold, px, wrapPx);
    if (!b || b->lines.empty()) return;
    const auto lines = static_cast<double>(b->lines.size());
    const double blockH = ((lines - 1) * b->lineSkip + b->fontHeight) * k;
    double top = box.centreVertically ? box.y + (box.h - blockH) / 2 : box.y + box.inset;
    for (const Line& line : b->lines) {
        const double w = line.width * k;
        const double x = box.align == Align::Left    ? left
                         : box.align == Align::Right ? right - w
                                                     : (left + right - w) / 2;
        visit(line, m * Matrix{k, 0, 0, k, x, top});
        top += b->lineSkip * k;
    }
}

void Painter::draw(const Box& box, const Matrix& m, const raster::Target& target) {
    if (box.color.a == 0) return;
    eachLine(box, m, [&](const Line& line, const Matrix& at) {
        drawMask(line.coverage.data(), line.width, line.height, at, box.color, target);
    });
}

Rect Painter::area(const Box& box, const Matrix& m) {
    Rect r = Rect::empty();
    eachLine(box, m, [&](const Line& line, const Matrix& at) {
        if (line.width > 0) r = r.united(at.mapRect(Rect::xywh(0, 0, line.width, line.height)));
    });
    return r;
}

void Painter::endFrame() {
    ++frame_;
    if (frame_ % kSweepEveryFrames != 0) return;
    std::erase_if(blocks_, [this](const auto& kv) {
        return kv.second.lastUsed + kForgetAfterFrames < frame_;
    });
}

}  // namespace platform::text
