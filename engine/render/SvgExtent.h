#pragma once
// Where the parts of an SVG picture can draw, read from the text without drawing it: so that a
// band of rows (SvgBands.h) leaves out the shapes that cannot reach it, which the rasteriser
// would otherwise visit on every one of the band's rows.
//
// The extent found is a cover, never too small: a shape's points and control points through its
// transforms and its groups', grown by what its stroke can add (mitred corners included, its
// width scaled as the rasteriser scales it: alike across and along, however squeezed the
// transform).
// A part whose extent cannot be told for sure (an arc, a style, a reference, a stroke set on a
// group, anything not a plain shape or group of them) is unbounded, and always kept.

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// One part at the top of a picture's content: an element with all it holds, or the text,
// comment or instruction between elements; [begin, end) in the content.
struct SvgPart {
    size_t begin = 0, end = 0;
    bool bounded = false;
    double top = 0, bottom = 0;  // what it can draw on, in the content's units (y down)
};

// The parts of `content` (what lies between the root's start and end tags), in order, covering
// it whole; nullopt when it is not a plain sequence of elements (or a quoted value holds a '>',
// where the rasteriser ends the tag).
std::optional<std::vector<SvgPart>> svgParts(std::string_view content);

}  // namespace engine
