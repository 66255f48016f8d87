#pragma once
// The coverage of the shapes drawn lately, so that a frame which changes little rasterises
// little: a shape seen again under the same transform, on the same target, is painted from its
// kept spans. Entries are keyed by what decides the coverage (the shape's geometry, fill or
// stroke, the transform, the target's rectangle), never by addresses, so art loaded anew can
// never be drawn from an old entry.

#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/render/raster.h"
#include "platform/runtime/art.h"

namespace platform::raster {

class ShapeCache {
  public:
    enum class Part { Fill, Stroke };

    // The coverage of the shape's fill or stroke seen through m on the target.
    const Coverage& coverage(const Shape& s, Part part, const Matrix& m, const Target& target);
    // Forgets every shape the frame now ending did not draw.
    void endFrame();
    std::size_t size() const { return entries_.size(); }

  private:
    struct Entry {
        Coverage spans;
        std::uint64_t frame = 0;
    };
    void makeKey(const Shape& s, Part part, const Matrix& m, const Target& target);

    std::unordered_map<std::string, Entry> entries_;
    std::string key_;  // reused, so that a hit allocates nothing
    std::uint64_t frame_ = 1;
    Rasterizer rasterizer_;
    Path path_;
};

}  // namespace platform::raster
