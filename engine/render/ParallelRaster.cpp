#include "engine/render/ParallelRaster.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <system_error>
#include <thread>

#if defined(__linux__)
#include <sched.h>
#endif

#include "engine/platform/ProcessMemory.h"
#include "engine/render/RasterCache.h"

namespace engine {

namespace {

// A picture to be made at one raster width.
struct Picture {
    const Sprite* sprite = nullptr;
    int width = 0;
    SurfacePtr raster;   // RGBA32: what the caches keep
    SurfacePtr native;   // the textures' pixel order
    bool drawn = false;  // rasterised now, not read from the folder
    bool failed = false;
    std::optional<bool> opaque;
    // Drawn in bands: the bands still to finish, and whether one of them has see-through pixels.
    std::atomic<int> bandsLeft{0};
    std::atomic<bool> bandSeeThrough{false};
    std::atomic<bool> bandFailed{false};
    RasterCache::EncodedPtr file;              // its file for the cache's folder, encoded by its worker
    std::unique_ptr<uint32_t[]> nativePixels;  // the pixels of `native`, when drawn in bands
};

// One piece of work: a whole picture (read from the folder or rasterised), or one band of it.
struct Task {
    Picture* picture = nullptr;
    int top = 0, rows = 0;  // rows == 0: the whole picture
    double cost = 0;
};

// Copies `rows` rows of 32-bit pixels from `from` into `to` from row `top` on.
void copyRows(const SDL_Surface& from, SDL_Surface& to, int top) {
    for (int y = 0; y < from.h; ++y)
        std::memcpy(static_cast<uint8_t*>(to.pixels) + static_cast<ptrdiff_t>(top + y) * to.pitch,
                    static_cast<const uint8_t*>(from.pixels) + static_cast<ptrdiff_t>(y) * from.pitch,
                    static_cast<size_t>(from.w) * 4);
}

// The cores this process may run on (fewer than the machine has when it is pinned to some).
unsigned coresToRunOn() {
#if defined(__linux__)
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0)
        return static_cast<unsigned>(CPU_COUNT(&set));
#endif
    return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace

std::vector<std::pair<int, int>> rasterBands(const Sprite& sprite, int width) {
    if (!sprite.drawsInBands()) return {};
    const int height = sprite.svgRasterHeight(width);
    if (static_cast<double>(width) * height < kMinBandedPixels || height < 2 * kBandRows) return {};
    std::vector<std::pair<int, int>> bands;
    for (int top = 0; top < height; top += kBandRows) bands.emplace_back(top, std::min(kBandRows, height - top));
    // A thin last band would cost its parsing for little: it joins the one above.
    if (bands.size() > 1 && bands.back().second < kBandRows / 2) {
        bands[bands.size() - 2].second += bands.back().second;
        bands.pop_back();
    }
    return bands;
}

void rasteriseAhead(const std::vector<RasterRequest>& requests, TextureCache& textures) {
    // Pictures queued for the folder by the last pass are written first: the workers read it.
    RasterCache::finishWrites();
    std::vector<std::unique_ptr<Picture>> pictures;
    for (const RasterRequest& r : requests) {
        if (!r.sprite || !r.sprite->isVector()) continue;
        const int width = std::clamp(r.width, 1, Sprite::kMaxRasterSize);
        if (std::any_of(pictures.begin(), pictures.end(),
                        [&](const auto& p) { return p->sprite == r.sprite.get() && p->width == width; }))
            continue;
        if (SurfacePtr kept = RasterCache::findInMemory(r.sprite->svgText(), width)) {
            textures.adoptRaster(*r.sprite, width, std::move(kept));
            continue;
        }
        auto p = std::make_unique<Picture>();
        p->sprite = r.sprite.get();
        p->width = width;
        pictures.push_back(std::move(p));
    }
    if (pictures.empty()) return;

    const Uint32 format = textures.nativeFormat();
    // Whether the memory keeps a raster of this many bytes (RGBA32) besides its texture; the
    // folder's file is made from the texture's pixels. Otherwise no second copy is made.
    auto cachesKeep = [](size_t bytes) { return bytes <= RasterCache::kMemoryEntryBytes; };
    std::vector<Task> tasks;
    for (auto& p : pictures) {
        const double area =
            static_cast<double>(p->width) * p->width * p->sprite->pixelSize().y / p->sprite->pixelSize().x;
        std::vector<std::pair<int, int>> bands = rasterBands(*p->sprite, p->width);
        // A picture kept in the folder is read whole; a large one not kept there is drawn in
        // bands into rasters made here.
        // (Without a folder there is no file: a name alone would be looked for in the working folder.)
        if (!bands.empty() && !RasterCache::folder().empty()) {
            std::error_code ec;
            if (std::filesystem::exists(RasterCache::fileFor(p->sprite->svgText(), p->width), ec)) bands.clear();
        }
        const int height = p->sprite->svgRasterHeight(p->width);
        if (!bands.empty()) {
            const bool keep = cachesKeep(static_cast<size_t>(p->width) * static_cast<size_t>(height) * 4);
            if (keep) p->raster.reset(SDL_CreateRGBSurfaceWithFormat(0, p->width, height, 32, SDL_PIXELFORMAT_RGBA32));
            // The bands write every row: the pixels are not cleared first (SDL would clear them
            // on this thread), and their pages are first touched by the workers.
            const size_t count = static_cast<size_t>(p->width) * static_cast<size_t>(height);
            p->nativePixels.reset(new (std::nothrow) uint32_t[count]);
            if (p->nativePixels)
                p->native.reset(SDL_CreateRGBSurfaceWithFormatFrom(p->nativePixels.get(), p->width, height, 32,
                                                                   p->width * 4, format));
            if ((keep && !p->raster) || !p->native) bands.clear();
        }
        if (bands.empty()) {
            p->raster.reset();
            p->native.reset();
            p->nativePixels.reset();
            tasks.push_back({p.get(), 0, 0, area});
            continue;
        }
        p->drawn = true;
        p->bandsLeft = static_cast<int>(bands.size());
        for (auto [top, rows] : bands) tasks.push_back({p.get(), top, rows, area * rows / height});
    }
    // The largest first, so that no thread is left with a big piece at the end.
    std::stable_sort(tasks.begin(), tasks.end(), [](const Task& a, const Task& b) { return a.cost > b.cost; });

    // Workers allocate from the main heap: with a heap each, what one freed would stay with it,
    // and every place visited would add its rasterising's memory to the program's peak.
    settleHeap();
    std::atomic<size_t> next{0};
    std::mutex mutex;
    std::condition_variable finished;
    std::vector<Picture*> done;  // pictures finished and not yet made into textures
    auto finish = [&](Picture* p) {
        {
            std::lock_guard lock(mutex);
            done.push_back(p);
        }
        finished.notify_one();
    };
    auto wholePicture = [&](Picture& p) {
        const std::string& text = p.sprite->svgText();
        SurfacePtr raster = RasterCache::findInFolder(text, p.width);
        if (!raster) {
            raster = p.sprite->drawSvg(p.width);
            p.drawn = raster != nullptr;
        }
        if (!raster) {
            p.failed = true;
            return;
        }
        // Put in the textures' pixel order, and its opacity found, here: the main thread only
        // copies it into its texture. A raster the caches do not keep is turned in place.
        if (p.drawn && cachesKeep(static_cast<size_t>(raster->w) * static_cast<size_t>(raster->h) * 4)) {
            p.native.reset(SDL_ConvertSurfaceFormat(raster.get(), format, 0));
            if (!p.native) p.native = std::move(raster);
            if (raster) p.raster = std::move(raster);  // for the caches
        } else {
            p.native = TextureCache::inPixelOrder(std::move(raster), format);
        }
        if (!p.native) {
            p.failed = true;
            return;
        }
        p.opaque = TextureCache::isOpaque(*p.native);
        if (p.drawn) p.file = RasterCache::encodeForFolder(text, p.width, p.raster ? *p.raster : *p.native);
    };
    auto band = [&](Picture& p, int top, int rows) {
        SurfacePtr rasterBand = p.sprite->drawSvgRows(p.width, top, rows);
        if (rasterBand && rasterBand->w == p.width && rasterBand->h == rows) {
            if (p.raster) copyRows(*rasterBand, *p.raster, top);
            auto* to = static_cast<uint8_t*>(p.native->pixels) + static_cast<ptrdiff_t>(top) * p.native->pitch;
            SDL_ConvertPixels(p.width, rows, SDL_PIXELFORMAT_RGBA32, rasterBand->pixels, rasterBand->pitch, format, to,
                              p.native->pitch);
            if (!TextureCache::isOpaque(*rasterBand)) p.bandSeeThrough = true;
        } else {
            p.bandFailed = true;
        }
        if (--p.bandsLeft > 0) return false;
        p.failed = p.bandFailed;
        p.opaque = !p.bandSeeThrough;
        if (!p.failed)
            p.file = RasterCache::encodeForFolder(p.sprite->svgText(), p.width, p.raster ? *p.raster : *p.native);
        return true;
    };
    auto work = [&] {
        for (size_t i = next++; i < tasks.size(); i = next++) {
            const Task& t = tasks[i];
            if (t.rows == 0) {
                wholePicture(*t.picture);
                finish(t.picture);
            } else if (band(*t.picture, t.top, t.rows)) {
                finish(t.picture);
            }
        }
    };
    const unsigned cores = coresToRunOn();
    const size_t workers = std::min<size_t>({tasks.size(), cores, static_cast<size_t>(kMaxRasterWorkers)});
    std::vector<std::thread> threads;
    try {
        for (size_t i = 0; i < workers; ++i) threads.emplace_back(work);
    } catch (const std::system_error&) {
        // No more threads to be had: the ones started do the rest.
    }
    if (threads.empty()) work();

    for (size_t made = 0; made < pictures.size();) {
        std::vector<Picture*> ready;
        {
            std::unique_lock lock(mutex);
            finished.wait(lock, [&] { return !done.empty(); });
            ready.swap(done);
        }
        for (Picture* p : ready) {
            ++made;
            if (p->failed) continue;  // drawn as usual, which reports why
            const std::string& text = p->sprite->svgText();
            if (p->drawn) {
                if (p->raster) RasterCache::storeInMemory(text, p->width, *p->raster);
                RasterCache::storeInFolderLater(std::move(p->file));
                p->raster.reset();
            }
            textures.adoptRaster(*p->sprite, p->width, std::move(p->native), p->opaque);
            p->nativePixels.reset();
        }
    }
    for (std::thread& t : threads) t.join();
    // What the rasterising freed goes back to the system.
    returnFreedMemory();
}

}  // namespace engine
