/*
 * Finds a shape's coverage by a byte key built for each request, rasterises it on a miss, and
 * stamps it with the frame number by which endFrame() drops what went unused.
 */
#include "platform/render/shape_cache.h"

#include <cstring>

#include "platform/render/outline.h"

namespace platform::raster {

namespace {

template <class T>
void put(std::string& key, const T& v) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &v, sizeof(T));
    key.append(bytes, sizeof(T));
}

}  // namespace

void ShapeCache::makeKey(const Shape& s, Part part, const Matrix& m, const Target& target) {
    key_.clear();
    put(key_, s.kind);
    put(key_, part);
    for (const double v : {s.x, s.y, s.w, s.h, s.radius, s.thickness, s.strokeWidth, m.a, m.b, m.c,
                           m.d, m.tx, m.ty}) {
        put(key_, v);
    }
    for (const int v : {target.left, target.top, target.right, target.bottom}) put(key_, v);
    // The points come last, after fields of fixed size, so the key's length already tells how many
    // there are.
    if (s.kind == Shape::Kind::Polygon) {
        for (const Point& p : s.points) {
            put(key_, p.x);
            put(key_, p.y);
        }
    }
}

// The reference holds until endFrame() erases the entry; adding others does not move it.
const Coverage& ShapeCache::coverage(const Shape& s, Part part, const Matrix& m,
                                     const Target& target) {
    makeKey(s, part, m, target);
    auto it = entries_.find(key_);
    if (it == entries_.end()) {
        Entry e;
        path_.clear();
        const FillRule rule =
            part == Part::Fill ? outline::fill(s, m, path_) : outline::stroke(s, m, path_);
        rasterizer_.cover(path_, rule, target, e.spans);
        it = entries_.emplace(key_, std::move(e)).first;
    }
    it->second.frame = frame_;
    return it->second.spans;
}

void ShapeCache::endFrame() {
    // Compared before the count moves on: an entry stamped 1 survives the first call and, if not
    // asked for again, goes at the second.
    std::erase_if(entries_, [this](const auto& kv) { return kv.second.frame != frame_; });
    ++frame_;
}

}  // namespace platform::raster
