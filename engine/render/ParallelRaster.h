#pragma once
// Rasterising a frame's pictures ahead, on worker threads: the first view of a place needs
// dozens of SVG pictures at once, and each takes milliseconds to rasterise. The drawing system
// gathers the pictures a frame will draw that have no texture yet (TextureCache::gatherRequests),
// hands them here, then draws the frame with the textures made.
//
// Rasters kept in memory (RasterCache) are looked up first. The others are read from the
// cache's folder, or rasterised, on up to kMaxRasterWorkers threads, largest first; a large
// picture not in the folder is rasterised in bands of rows (rasterBands), several threads at
// once, so that one picture does not hold up the frame. Meanwhile the calling thread makes each
// finished raster into its texture. The rasters made are queued for the folder
// (RasterCache::storeInFolderLater), to be written once the frame is drawn. Everything but the
// rasterising and reading the folder stays on the calling thread. Main thread only.

#include <utility>
#include <vector>

#include "engine/render/TextureCache.h"

namespace engine {

// Worker threads at most (a phone has four to eight cores; the main thread makes textures).
inline constexpr int kMaxRasterWorkers = 8;
// Rasters of at least this many pixels are drawn in bands of kBandRows rows. A band leaves out
// the shapes that cannot reach it, so that bands of this height cost less together than the
// whole picture (the rasteriser visits every shape on every row); smaller ones would cost more.
inline constexpr double kMinBandedPixels = 1 << 19;
inline constexpr int kBandRows = 128;

// The bands (first row, rows) that rasteriseAhead draws `sprite` in at raster width `width`;
// empty when it is drawn whole. The same for a picture and width on every machine, so that
// what is drawn does not depend on the number of cores.
std::vector<std::pair<int, int>> rasterBands(const Sprite& sprite, int width);

// Makes the unmirrored textures of `requests` (SVG pictures; duplicates count once) in
// `textures`. A picture that cannot be rasterised is left to be drawn as usual, which reports why.
void rasteriseAhead(const std::vector<RasterRequest>& requests, TextureCache& textures);

}  // namespace engine
