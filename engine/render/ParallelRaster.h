#pragma once
// Rasterising a frame's pictures ahead, on worker threads: the first view of a place needs
// dozens of SVG pictures at once, and each takes milliseconds to rasterise. The drawing system
// gathers the pictures a frame will draw that have no texture yet (TextureCache::gatherRequests),
// hands them here, then draws the frame; Sprite::rasterise takes the rasters made ahead.
//
// Rasters kept in memory (RasterCache) are looked up first, on the calling thread; the others
// are read from the cache's folder, or rasterised and written there, on up to
// kMaxRasterWorkers threads, largest first, and kept in memory as any raster is. Everything
// else stays on the main thread. Main thread only.

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace engine {

// Worker threads at most (a phone has four to eight cores; the main thread waits meanwhile).
inline constexpr int kMaxRasterWorkers = 8;

// Makes the rasters of `requests` (SVG pictures only; duplicates count once) and keeps them
// until taken or forgotten.
void rasteriseAhead(const std::vector<RasterRequest>& requests);
// The raster of `sprite` at `width` made ahead, handed over once; nullptr when there is none.
SurfacePtr takeRasterMadeAhead(const Sprite& sprite, int width);
// Drops the rasters made ahead that were not taken (the frame did not draw them after all).
void forgetRastersMadeAhead();

}  // namespace engine
