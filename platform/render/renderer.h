#pragma once
// Drawing the stage onto a canvas: the picture the window shows and a screenshot saves.
//
// The whole stage (Stage::kWidth x Stage::kHeight) is stretched to the canvas, x and y each by
// its own factor, as the window stretches it. The tree is drawn in stacking order: a clip's
// shapes of the frame it shows, in their order, then its text, then its children, first child
// lowest, each under the transforms of all its ancestors. A hidden clip is not drawn, nor
// anything under it. Shapes have anti-aliased edges and their colours' opacity; captions and
// text fields use DejaVu Sans (bold where the art says so); a glow lies round the clip that has
// it. Everything drawn is opaque: the colour set by setBackground() lies under the stage. The
// button the pointer is down on (Stage::pressedButton) is drawn darker, all it holds included,
// unless it has a glow: that is the game's own look for a button answering a press.
//
// A renderer keeps the glyphs it laid out between frames, so a frame drawn again unchanged
// costs no font work. It needs no display and no video subsystem.

#include <cstddef>
#include <memory>
#include <string>

#include "platform/render/canvas.h"
#include "platform/runtime/stage.h"

namespace platform {

class Renderer {
  public:
    static constexpr const char* kDefaultFontDir = "/usr/share/fonts/truetype/dejavu";

    // Reads DejaVuSans.ttf and DejaVuSans-Bold.ttf from `fontDir`. Without them the renderer
    // still draws everything but text, and says so once on the log.
    explicit Renderer(const std::string& fontDir = kDefaultFontDir);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws the stage over the whole canvas. The canvas keeps its width and height; its pixels
    // are sized to them. A canvas with no area is left alone. On the canvas this renderer drew
    // last, of the same size and not written to since, only the rectangles round what changed
    // are drawn again, to the same pixels a whole drawing gives; any other canvas is drawn whole.
    void render(const Stage& stage, Canvas& canvas);

    void setBackground(Color c);
    bool hasFonts() const;
    // Laid-out texts kept for the next frames.
    std::size_t cachedTexts() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
