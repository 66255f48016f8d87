#pragma once
// Captions and text fields: words laid out in a box and drawn with anti-aliased glyphs.
//
// A text is broken at its newlines, and a line too wide for its box is broken between words
// (a single word wider than the box runs over it). Each line is aligned left, centred or right
// within the box; a caption's lines are centred vertically as a block, a text field's start at
// the top. Sizes are in stage units and follow the transform down to canvas pixels, so text stays
// sharp on a large window; a line that is turned or squeezed is resampled through the transform.
//
// The glyphs of a laid-out text are kept between frames (keyed by the text, its pixel size,
// weight and box width; the colour is laid on at drawing), so an unchanged frame rasterises no
// font. Texts unused for a while are dropped.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/raster.h"
#include "platform/runtime/art.h"

struct FT_LibraryRec_;

namespace platform::text {

struct Box {
    double x = 0, y = 0, w = 0, h = 0;  // in the local coordinates of the clip
    std::string_view text;
    double size = 16;
    Color color;
    Align align = Align::Left;
    bool bold = false;
    bool centreVertically = true;
    double inset = 0;  // the gutter kept free inside the box, on every side
};

class Painter {
  public:
    // Reads DejaVuSans.ttf and DejaVuSans-Bold.ttf from the folder (without the bold one, bold
    // text is set in the regular). When the regular cannot be read, one line goes to the log and
    // every text is skipped.
    explicit Painter(const std::string& fontDir);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    bool available() const { return !regular_.empty(); }
    void draw(const Box& box, const Matrix& m, const raster::Target& target);
    // Where draw() would put ink, in canvas pixels (empty when nothing would be drawn).
    Rect area(const Box& box, const Matrix& m);
    // Called once per rendered frame: forgets texts not drawn for a while.
    void endFrame();
    std::size_t cachedTexts() const { return blocks_.size(); }

  private:
    struct Line {
        int width = 0, height = 0;
        std::vector<std::uint8_t> coverage;  // width x height, 0..255
    };
    struct Block {
        std::vector<Line> lines;
        int lineSkip = 0;
        int fontHeight = 0;
        std::uint64_t lastUsed = 0;
    };
    class Face;  // one font file at one pixel size, with the glyphs drawn from it so far
    struct LibraryCloser {
        void operator()(FT_LibraryRec_* library) const;
    };

    template <class Visit>
    void eachLine(const Box& box, const Matrix& m, Visit visit);
    Face* face(bool bold, int px);
    const Block* layout(std::string_view text, bool bold, int px, int wrapPx);
    static std::vector<std::string> breakLines(Face& face, std::string_view text, int wrapPx);

    std::unique_ptr<FT_LibraryRec_, LibraryCloser> library_;
    std::string regular_, bold_;  // font files; empty when text is off
    std::map<std::pair<bool, int>, std::unique_ptr<Face>> faces_;
    std::unordered_map<std::string, Block> blocks_;
    std::uint64_t frame_ = 0;
};

// Lays a coverage image (w x h, 0..255) tinted with `color` onto the target, its pixel (u, v)
// landing at m(u, v). Used for text and anything else drawn from an 8-bit mask.
void drawMask(const std::uint8_t* coverage, int w, int h, const Matrix& m, Color color,
              const raster::Target& target);

}  // namespace platform::text
