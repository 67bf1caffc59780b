#pragma once
// The outline of a picture's opaque pixels, for colliders shaped after a sprite.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// The convex hull of the pixels whose alpha is at least 128, in raster pixels (origin at the top
// left, pixel corners), reduced to at most `maxPoints` points (at least 3) by dropping the
// points that add the least area. `rgba` holds `height` rows of `width` RGBA pixels, `pitch`
// bytes apart. Empty when no pixel is opaque.
std::vector<Vec2> opaqueOutline(const uint8_t* rgba, int width, int height, int pitch, int maxPoints);

}  // namespace engine
