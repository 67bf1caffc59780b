#pragma once
// Rasterising a frame's pictures ahead, on worker threads: the first view of a place needs
// dozens of SVG pictures at once, and each takes milliseconds to rasterise. The drawing system
// gathers the pictures a frame will draw that have no texture yet (TextureCache::gatherRequests),
// hands them here, then draws the frame with the textures made.
//
// Rasters kept in memory (RasterCache) are looked up first. The others are read from the
// cache's folder, or rasterised and written there, on up to kMaxRasterWorkers threads, largest
// first; meanwhile the calling thread makes each finished raster into its texture, so that only
// the rasters being worked on are held besides the textures. Everything but the rasterising and
// the folder's files stays on the calling thread. Main thread only.

#include <vector>

#include "engine/render/TextureCache.h"

namespace engine {

// Worker threads at most (a phone has four to eight cores; the main thread makes textures).
inline constexpr int kMaxRasterWorkers = 8;

// Makes the unmirrored textures of `requests` (SVG pictures; duplicates count once) in
// `textures`. A picture that cannot be rasterised is left to be drawn as usual, which reports why.
void rasteriseAhead(const std::vector<RasterRequest>& requests, TextureCache& textures);

}  // namespace engine
