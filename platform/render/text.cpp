#include "platform/render/text.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/runtime/diagnostics.h"

namespace platform::text {

namespace {

constexpr int kMaxPixelSize = 512;
// Wider than any line the font library can make into one picture: no wrapping.
constexpr int kMaxWrapPixels = 1 << 20;
constexpr std::uint64_t kForgetAfterFrames = 600;  // about twenty seconds of drawing
constexpr std::uint64_t kSweepEveryFrames = 64;
// A line whose picture would be larger is not drawn: it could only be a runaway text, and no
// canvas shows more than a sliver of it.
constexpr long kMaxLinePixels = long{1} << 26;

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

// Whole pixels from FreeType's 1/64 pixel units.
int floorPx(FT_Pos v) {
    return static_cast<int>(v >> 6);
}
int ceilPx(FT_Pos v) {
    return static_cast<int>((v + 63) >> 6);
}

// The next character of UTF-8 text at p, moving p past it. A byte that does not start a
// well-formed character reads as U+FFFD on its own, and the text goes on from the next byte.
char32_t nextChar(const unsigned char*& p, const unsigned char* end) {
    const char32_t c = *p++;
    if (c < 0x80) return c;
    const std::ptrdiff_t left = end - p;
    const auto tail = [&](int k) { return static_cast<char32_t>(p[k] - 0x80u); };
    if (c >= 0xC2 && c <= 0xDF && left >= 1 && tail(0) <= 0x3F) {
        const char32_t v = (c & 0x1F) << 6 | tail(0);
        p += 1;
        return v;
    }
    if (c >= 0xE0 && c <= 0xEF && left >= 2 && tail(0) <= 0x3F && tail(1) <= 0x3F) {
        const char32_t v = (c & 0x0F) << 12 | tail(0) << 6 | tail(1);
        if (v >= 0x800 && (v < 0xD800 || v > 0xDFFF)) {
            p += 2;
            return v;
        }
    } else if (c >= 0xF0 && c <= 0xF4 && left >= 3 && tail(0) <= 0x3F && tail(1) <= 0x3F &&
               tail(2) <= 0x3F) {
        const char32_t v = (c & 0x07) << 18 | tail(0) << 12 | tail(1) << 6 | tail(2);
        if (v >= 0x10000 && v <= 0x10FFFF) {
            p += 3;
            return v;
        }
    }
    return 0xFFFD;
}

// Greedy breaking between words: as many words on a line as fit.
template <class Measure>
void wrapParagraph(Measure lineWidth, std::string_view para, int wrapPx,
                   std::vector<std::string>& out) {
    std::string line;
    std::size_t pos = 0;
    while (pos <= para.size()) {
        const std::size_t cut = std::min(para.find(' ', pos), para.size());
        const std::string_view word = para.substr(pos, cut - pos);
        std::string candidate = line.empty() ? std::string(word) : line + ' ' + std::string(word);
        if (!line.empty() && lineWidth(candidate) > wrapPx) {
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
    const int x0 = raster::intWithin(std::floor(area.left), t.left, t.right);
    const int x1 = raster::intWithin(std::ceil(area.right), t.left, t.right);
    const int y0 = raster::intWithin(std::floor(area.top), t.top, t.bottom);
    const int y1 = raster::intWithin(std::ceil(area.bottom), t.top, t.bottom);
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
    // Off the target, wherever the transform put it; on it, its corner is a pixel of the target
    // give or take its own size.
    const Rect area = m.mapRect(Rect::xywh(0, 0, w, h));
    if (!(area.right > target.left && area.left < target.right && area.bottom > target.top &&
          area.top < target.bottom)) {
        return;
    }
    if (nearly(m.a, 1) && nearly(m.d, 1) && nearly(m.b, 0) && nearly(m.c, 0)) {
        blitUpright(coverage, w, h, static_cast<int>(std::lround(m.tx)),
                    static_cast<int>(std::lround(m.ty)), color, target);
    } else {
        blitTransformed(coverage, w, h, m, color, target);
    }
}

// Text is set as every picture of the game was made, so that none changes: a pixel per point;
// the line as high as the font's ascender to its descender and lines the font's line gap apart,
// each rounded up to whole pixels; glyphs hinted and drawn at whole pixels, one whole advance
// after another, with no kerning, which would now move words by a pixel here and there.
class Painter::Face {
  public:
    static std::unique_ptr<Face> open(FT_Library library, const std::string& path, int px) {
        FT_Face f = nullptr;
        if (FT_New_Face(library, path.c_str(), 0, &f) != 0) return nullptr;
        std::unique_ptr<Face> face(new Face(f));
        if (!FT_IS_SCALABLE(f) || FT_Set_Char_Size(f, 0, FT_F26Dot6{px} * 64, 0, 0) != 0) {
            return nullptr;
        }
        const FT_Fixed scale = f->size->metrics.y_scale;
        face->ascent_ = ceilPx(FT_MulFix(f->ascender, scale));
        face->height_ = ceilPx(FT_MulFix(f->ascender - f->descender, scale));
        face->lineSkip_ = ceilPx(FT_MulFix(f->height, scale));
        return face;
    }
    ~Face() { FT_Done_Face(face_); }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    int height() const { return height_; }
    int lineSkip() const { return lineSkip_; }

    // The width of the line's picture.
    int width(std::string_view line) {
        const Extent e = place(line);
        return e.right - e.left;
    }

    Line render(std::string_view line) {
        Line out;
        out.height = height_;
        const Extent e = place(line);
        const int w = e.right - e.left, h = e.bottom - e.top;
        if (w <= 0 || static_cast<long>(w) * h > kMaxLinePixels) return out;
        out.width = w;
        out.height = h;
        out.coverage.assign(static_cast<std::size_t>(w) * h, 0);
        for (const Placed& p : placed_) {
            const Glyph& g = *p.glyph;
            const int x0 = p.x + g.left - e.left, y0 = ascent_ - g.top - e.top;
            for (int y = 0; y < g.rows; ++y) {
                const std::uint8_t* src = g.coverage.data() + static_cast<std::size_t>(y) * g.width;
                std::uint8_t* dst = out.coverage.data() + static_cast<std::size_t>(y0 + y) * w + x0;
                // Where glyphs overlap their coverage is merged bit by bit, as it always was.
                for (int x = 0; x < g.width; ++x) dst[x] |= src[x];
            }
        }
        return out;
    }

  private:
    struct Glyph {
        int left = 0, top = 0, width = 0, rows = 0;  // the picture, from the pen on the baseline
        FT_Pos advance = 0;                          // in 1/64 pixel
        std::vector<std::uint8_t> coverage;          // width x rows
    };
    struct Placed {
        const Glyph* glyph;
        int x;  // the pen, in whole pixels
    };
    // The line's picture, from the pen's start at the top of the line: at least the line's
    // height, and wider or higher where a glyph reaches out of it.
    struct Extent {
        int left, right, top, bottom;
    };

    explicit Face(FT_Face f) : face_(f) {}

    Extent place(std::string_view line) {
        placed_.clear();
        Extent e{0, 0, 0, height_};
        FT_Pos pen = 0;
        const auto* p = reinterpret_cast<const unsigned char*>(line.data());
        const auto* end = p + line.size();
        while (p < end) {
            const Glyph& g = glyph(nextChar(p, end));
            const int x = floorPx(pen);
            placed_.push_back({&g, x});
            e.left = std::min(e.left, x + g.left);
            e.right = std::max(e.right, x + g.left + g.width);
            e.top = std::min(e.top, ascent_ - g.top);
            e.bottom = std::max(e.bottom, ascent_ - g.top + g.rows);
            pen += g.advance;
        }
        // Trailing spaces count: the line reaches at least to where the pen stops.
        e.right = std::max(e.right, floorPx(pen));
        return e;
    }

    const Glyph& glyph(char32_t c) {
        auto it = glyphs_.find(c);
        if (it != glyphs_.end()) return it->second;
        Glyph g;
        // A character the font lacks shows the font's own mark for one (glyph 0).
        const FT_UInt index = FT_Get_Char_Index(face_, c);
        if (FT_Load_Glyph(face_, index, FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL) == 0) {
            const FT_GlyphSlot slot = face_->glyph;
            g.advance = slot->metrics.horiAdvance;
            if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) == 0) copyBitmap(*slot, g);
        }
        return glyphs_.emplace(c, std::move(g)).first->second;
    }

    static void copyBitmap(const FT_GlyphSlotRec& slot, Glyph& g) {
        const FT_Bitmap& b = slot.bitmap;
        const bool grey = b.pixel_mode == FT_PIXEL_MODE_GRAY;
        if (!grey && b.pixel_mode != FT_PIXEL_MODE_MONO) return;
        g.left = slot.bitmap_left;
        g.top = slot.bitmap_top;
        g.width = static_cast<int>(b.width);
        g.rows = static_cast<int>(b.rows);
        g.coverage.resize(static_cast<std::size_t>(g.width) * g.rows);
        const int levels = grey && b.num_grays > 1 ? b.num_grays - 1 : 255;
        for (int y = 0; y < g.rows; ++y) {
            const unsigned char* row = b.buffer + static_cast<std::ptrdiff_t>(y) * b.pitch;
            std::uint8_t* dst = g.coverage.data() + static_cast<std::size_t>(y) * g.width;
            for (int x = 0; x < g.width; ++x) {
                const int v = grey ? row[x] : (row[x >> 3] >> (7 - (x & 7)) & 1) * 255;
                dst[x] = static_cast<std::uint8_t>(levels == 255 ? v : v * 255 / levels);
            }
        }
    }

    FT_Face face_;
    int ascent_ = 0, height_ = 0, lineSkip_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::vector<Placed> placed_;  // the glyphs of the line last placed
};

void Painter::LibraryCloser::operator()(FT_LibraryRec_* library) const {
    FT_Done_FreeType(library);
}

Painter::Painter(const std::string& fontDir) {
    const std::string regular = fontDir + "/DejaVuSans.ttf";
    const std::string bold = fontDir + "/DejaVuSans-Bold.ttf";
    if (!readable(regular)) {
        log("render: no DejaVuSans.ttf in " + fontDir + "; text is not drawn");
        return;
    }
    FT_Library library = nullptr;
    if (const FT_Error e = FT_Init_FreeType(&library); e != 0) {
        log("render: the font library does not start (error " + std::to_string(e) +
            "); text is not drawn");
        return;
    }
    library_.reset(library);
    // Opened once here, so that a file that is no font is found now and said once.
    constexpr int kTrySize = 16;
    if (!Face::open(library, regular, kTrySize)) {
        log("render: " + regular + " is not a font that can be read; text is not drawn");
        return;
    }
    regular_ = regular;
    bold_ = readable(bold) && Face::open(library, bold, kTrySize) ? bold : regular;
}

Painter::~Painter() = default;

Painter::Face* Painter::face(bool bold, int px) {
    std::unique_ptr<Face>& f = faces_[{bold, px}];
    if (!f) f = Face::open(library_.get(), bold ? bold_ : regular_, px);
    return f.get();
}

std::vector<std::string> Painter::breakLines(Face& face, std::string_view text, int wrapPx) {
    const auto width = [&face](std::string_view line) { return face.width(line); };
    std::vector<std::string> out;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        const std::size_t cut = std::min(text.find('\n', pos), text.size());
        std::string_view para = text.substr(pos, cut - pos);
        if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
        if (wrapPx > 0 && width(para) > wrapPx) {
            wrapParagraph(width, para, wrapPx, out);
        } else {
            out.emplace_back(para);
        }
        pos = cut + 1;
    }
    return out;
}

const Painter::Block* Painter::layout(std::string_view text, bool bold, int px, int wrapPx) {
    std::string key = cacheKey(text, bold, px, wrapPx);
    auto it = blocks_.find(key);
    if (it == blocks_.end()) {
        Face* f = face(bold, px);
        if (!f) return nullptr;
        Block b;
        b.lineSkip = f->lineSkip();
        b.fontHeight = f->height();
        for (const std::string& line : breakLines(*f, text, wrapPx)) {
            b.lines.push_back(f->render(line));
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
    const int px = raster::intWithin(std::round(box.size * scale), 1, kMaxPixelSize);
    const double k = box.size / px;  // local units per text pixel
    const double left = box.x + box.inset, right = box.x + box.w - box.inset;
    const int wrapPx = right > left ? raster::intWithin((right - left) / k, 0, kMaxWrapPixels) : 0;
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
