#pragma once
// The outlines of the art's shapes, in canvas pixels.
//
// They follow the runtime's own idea of where a shape lies (Shape::contains and the stroke test
// of Shape::coversOpaque), so that what the player sees is what takes taps and what the overlap
// test compares: a stroke is centred on the edge; a Frame's stroke runs round its outer edge.
// Curves are cut into segments short enough that no edge strays by more than a fifth of a pixel.

#include "platform/render/raster.h"
#include "platform/runtime/art.h"

namespace platform::outline {

// The area the shape's fill covers, seen through m (local to canvas).
raster::FillRule fill(const Shape& s, const Matrix& m, raster::Path& out);
// The area its stroke covers.
raster::FillRule stroke(const Shape& s, const Matrix& m, raster::Path& out);
// Everything the shape may paint, stroke included, in its clip's coordinates.
Rect paintBounds(const Shape& s);

}  // namespace platform::outline
