#pragma once
// The natural size of an SVG picture, read from its root element without drawing it.

#include <string_view>

#include "engine/core/Math.h"

namespace engine {

// The picture's size in pixels: the root <svg> element's width and height (px, or pt, pc, mm,
// cm, in at 96 pixels per inch), or the viewBox's size where they are missing or given in %.
// Returns false when the text has no <svg> element or no usable size.
bool svgNaturalSize(std::string_view svgText, Vec2& sizePixels);

}  // namespace engine
