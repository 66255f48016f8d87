#pragma once
// The art as data: clip symbols with their frames, labels, shapes and child placements.
//
// A Library is loaded once from assets/ (art_loader.h) and never changes afterwards; clips on the
// stage point into it. Frames are numbered from 1. A shape or a child placement lives on a span of
// its clip's frames; a child is created afresh, at its own first frame, each time its parent
// enters its span from outside it, and is removed when the parent leaves the span.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/geometry.h"
#include "platform/runtime/value.h"

namespace platform {

struct Color {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    friend bool operator==(const Color&, const Color&) = default;
};

struct FrameSpan {
    int first = 1;
    int last = 1;
    bool contains(int f) const { return f >= first && f <= last; }
};

enum class Align { Left, Center, Right };

struct Shape {
    enum class Kind { Rect, Ellipse, Frame, Polygon, Caption };
    Kind kind = Kind::Rect;
    FrameSpan span;
    // Rect, Ellipse, Frame and Caption: the box. Polygon: the points.
    double x = 0, y = 0, w = 0, h = 0;
    double radius = 0;     // rounded corners of a Rect
    double thickness = 0;  // the wall of a Frame: a rectangle with an empty inside
    std::vector<Point> points;
    std::optional<Color> fill;  // a shape with no fill or a transparent one still takes taps
    std::optional<Color> stroke;
    double strokeWidth = 1;
    // Caption: text drawn in the box; captions take no taps.
    std::string text;
    double size = 16;
    Color color{0, 0, 0, 255};
    Align align = Align::Center;
    bool bold = false;

    Rect bounds() const;  // what it draws, its outline included
    Rect area() const;    // the box or the points, without the outline
    // Whether the point (in the clip's coordinates) lies on the shape's area, fill or not.
    bool contains(Point p) const;
    // Whether the point lies on a part that is drawn with some opacity.
    bool coversOpaque(Point p) const;
};

struct TextFieldDef {
    double w = 100, h = 24;
    double size = 16;
    Color color{0, 0, 0, 255};
    Align align = Align::Left;
    bool bold = false;
    std::string text;
};

struct ClipDef;

struct Placement {
    std::string name;    // instance name ("" for an unnamed child)
    std::string symbol;  // the clip symbol it shows; empty for a text field
    const ClipDef* def = nullptr;
    FrameSpan span;
    double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    bool visible = true;
    std::optional<TextFieldDef> text;  // set for a text field
    std::map<std::string, Value> props;
};

struct FrameLabel {
    std::string name;
    int frame = 1;
    friend bool operator==(const FrameLabel&, const FrameLabel&) = default;
};

struct ClipDef {
    std::string name;
    std::string file;  // where it was defined, for messages
    int frames = 1;
    std::vector<FrameLabel> labels;   // in frame order, at most one per frame
    std::vector<Shape> shapes;        // drawn in order, below the children
    std::vector<Placement> children;  // stacking order: first is lowest
    bool autoplay = false;            // a decoration that starts playing when created
    bool loop = false;                // a decoration that goes back to frame 1 after its last frame

    int frameOf(std::string_view label) const;   // 0 when the clip has no such label
    const FrameLabel* labelAt(int frame) const;  // the label on exactly that frame
};

class Library {
  public:
    const ClipDef* find(std::string_view name) const;
    const ClipDef* root() const { return root_; }
    const std::vector<std::unique_ptr<ClipDef>>& clips() const { return clips_; }

    // Building (the loader and tests): add symbols, then resolve the child references.
    ClipDef& add(ClipDef def);
    // The same for a def already on the heap (the loader builds them on its threads).
    ClipDef& add(std::unique_ptr<ClipDef> def);
    // The same for a def whose name may be taken: then it is not added, and the def already
    // known by that name comes back; else nullptr. `nameHash` is hashName(def->name), which the
    // loader works out where it reads the file.
    const ClipDef* addUnlessKnown(std::unique_ptr<ClipDef>& def, std::size_t nameHash);
    void reserve(std::size_t clips);
    void setRoot(const ClipDef* r) { root_ = r; }

    static std::size_t hashName(std::string_view name);
    // The place among clips() of the clip of that name (and hash), or clips().size().
    std::size_t indexOf(std::string_view name, std::size_t nameHash) const;

    // The def every text field and every gone clip uses: one empty frame.
    static const ClipDef& emptyDef();

  private:
    // The clips by name: an open table, at most half full, each slot a clip's place among
    // clips_ with its name's hash. A name is compared only when the hashes agree, so adding a
    // thousand symbols reads no name.
    struct Slot {
        std::size_t hash = 0;
        std::size_t index = kEmpty;
    };
    static constexpr std::size_t kEmpty = static_cast<std::size_t>(-1);
    // The slot of the name, or a free one. The name is read only where a hash agrees: given a
    // def's own name, adding it reads nothing of the def.
    template <class Name>
    std::size_t slotOf(const Name& name, std::size_t hash) const;
    void insert(std::size_t index, std::size_t hash);
    void makeRoomFor(std::size_t clips);  // a table for that many clips at most half full

    std::vector<std::unique_ptr<ClipDef>> clips_;
    std::vector<Slot> slots_;  // a power of two in size, or empty
    const ClipDef* root_ = nullptr;
};

}  // namespace platform
