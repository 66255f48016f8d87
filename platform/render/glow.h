#pragma once
// The glow filter: a soft halo of one colour around what a clip draws.
//
// The clip is drawn first into a transparent layer; the layer's opacity is blurred with a box of
// blurX x blurY pixels, once per quality step, multiplied by the strength and tinted. An outer
// glow lies under the clip, so it shows only around it; an inner glow lies on the clip, along the
// inside of its edges. Knockout leaves out the clip itself and keeps only its glow.

#include <vector>

#include "platform/render/raster.h"
#include "platform/runtime/clip.h"

namespace platform::glow {

struct Blur {
    int width = 1, height = 1;  // box size in pixels
    int passes = 1;
};

// The box in canvas pixels for a glow seen at the given scale (pixels per stage unit).
Blur blurFor(const Glow& g, double scaleX, double scaleY);
// How many pixels the halo reaches past the clip, in x and in y.
int reachX(const Blur& b);
int reachY(const Blur& b);

// Lays the layer and its glow onto the target. `scratch` is working memory kept between calls.
void composite(const Glow& g, const Blur& blur, const raster::Target& layer,
               const raster::Target& target, std::vector<float>& scratch);

}  // namespace platform::glow
