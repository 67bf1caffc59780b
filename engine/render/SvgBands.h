#pragma once
// Rasterising one large SVG picture in horizontal bands, so that several threads can share it.
//
// A band is the same picture with its root element made as tall as the band and its whole
// content moved up by the band's top inside a group (<g transform="translate(0,-top)">). The
// viewBox keeps its origin and size and the content keeps its coordinates, so what depends on
// them (gradients in user space, lengths in percent, stroke widths) is placed as in the whole
// picture, and a band's rows are the whole raster's rows within rounding.
//
// Only pictures whose root says no more than its size and viewBox, both with the same scale,
// can be banded that way; others are rasterised whole.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/SvgExtent.h"

namespace engine {

// The picture's layout for bands: its root's size in pixels and its viewBox.
struct SvgBandLayout {
    double width = 0, height = 0;                            // the root's size
    double boxX = 0, boxY = 0, boxWidth = 0, boxHeight = 0;  // its viewBox
    size_t rootBegin = 0, rootEnd = 0;                       // the root's start tag: [begin, end)
    size_t contentEnd = 0;                                   // where the root's closing tag begins
    // The content's parts (offsets from rootEnd) and where they draw: a band leaves out those
    // that cannot reach it.
    std::vector<SvgPart> parts;
};

// The layout of `svgText`, or nullopt when it cannot be banded.
std::optional<SvgBandLayout> svgBandLayout(std::string_view svgText);

// The SVG text of the band of rows [top, top + rows) of `svgText` rasterised `rasterWidth`
// pixels wide, drawn by the SVG rasteriser at that width and `rows` high (IMG_LoadSizedSVG_RW).
// The shapes that cannot reach the band's rows are left out: the rasteriser would clear a row
// for each of them on every row of the band.
std::string svgBandText(std::string_view svgText, const SvgBandLayout& layout, int rasterWidth, int top, int rows);

}  // namespace engine
