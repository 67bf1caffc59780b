#pragma once
// Pictures rasterised from SVG, kept so that each picture is rasterised once per size: the
// most recently made in memory for this run (a mirrored copy, a second target, a collider's
// outline reuse them) and, when a folder is set, on disk between runs, so that a second start
// draws its first picture without rasterising.
//
// An entry is found by the SVG text itself (two independent hashes of it and its length) and
// the raster width, so a changed picture is rasterised again. Files are written whole under a
// temporary name and then renamed; a file that is damaged (cut short, wrong size, wrong
// checksum) is ignored and replaced. The folder is kept under kFolderBytes by removing the
// oldest files when it is set. Main thread only, but for the folder's halves below.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Sprite.h"

namespace engine {

class RasterCache {
public:
    // Memory for rasters kept for this run, and the largest raster kept there (a background is
    // not: it is drawn from one texture).
    static constexpr size_t kMemoryBytes = 4u << 20;
    static constexpr size_t kMemoryEntryBytes = 1u << 20;
    static constexpr std::uintmax_t kFolderBytes = 256u << 20;

    // Keeps rasters in `folder` from now on (created when first written); empty: memory only.
    static void setFolder(const std::filesystem::path& folder);
    static const std::filesystem::path& folder();

    // A copy of the raster of `svgText` at `width`, or nullptr when none is kept.
    static SurfacePtr find(const std::string& svgText, int width);
    // Keeps `raster` (RGBA32) as the raster of `svgText` at `width`.
    static void store(const std::string& svgText, int width, const SDL_Surface& raster);
    // The two halves of find and store, for rasterising on worker threads: the folder's half
    // is safe on any thread while the folder is not changed and no writes are queued (see
    // finishWrites); the memory's is main thread only.
    static SurfacePtr findInMemory(const std::string& svgText, int width);
    static SurfacePtr findInFolder(const std::string& svgText, int width);
    static void storeInMemory(const std::string& svgText, int width, const SDL_Surface& raster);
    static void storeInFolder(const std::string& svgText, int width, const SDL_Surface& raster);
    // Queues the file of `raster` (RGBA32, or the textures' usual ARGB8888), encoded now (a
    // small part of the raster's size), to be written to the folder as the raster of `svgText`
    // at `width` once writeQueued is called: a start draws its first picture before it writes
    // the files its next start reads, without holding its pictures twice meanwhile. Main thread.
    static void storeInFolderLater(const std::string& svgText, int width, const SDL_Surface& raster);
    // The same in two halves, so that the encoding is done by the thread that made the raster:
    // the file of `raster`, encoded (any thread, while the folder is not changed; nullptr when
    // no folder is set or the raster is not one of that width), and queuing it (main thread).
    struct Encoded;
    struct EncodedDeleter {
        void operator()(Encoded* file) const;
    };
    using EncodedPtr = std::unique_ptr<Encoded, EncodedDeleter>;
    static EncodedPtr encodeForFolder(const std::string& svgText, int width, const SDL_Surface& raster);
    static void storeInFolderLater(EncodedPtr file);
    // Starts writing what is queued, on a thread of its own; returns at once. Main thread.
    static void writeQueued();
    // Waits until everything queued is written (also done before the folder is changed or read
    // from the main thread, before rasterising ahead, and when the program ends). Main thread.
    static void finishWrites();
    // Forgets what is kept in memory (the folder stays).
    static void clearMemory();
    // The file that holds the raster of `svgText` at `width` in the folder (tests).
    static std::filesystem::path fileFor(const std::string& svgText, int width);
};

}  // namespace engine
