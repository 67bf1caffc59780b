#include "engine/render/ParallelRaster.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

#include "engine/platform/ProcessMemory.h"
#include "engine/render/RasterCache.h"

namespace engine {

void rasteriseAhead(const std::vector<RasterRequest>& requests, TextureCache& textures) {
    struct Job {
        const Sprite* sprite;
        int width;
        SurfacePtr raster;
        bool drawn = false;   // rasterised now, not read from the folder
        bool native = false;  // in the textures' pixel order already
        std::optional<bool> opaque;
    };
    std::vector<Job> jobs;
    for (const RasterRequest& r : requests) {
        if (!r.sprite || !r.sprite->isVector()) continue;
        const int width = std::clamp(r.width, 1, Sprite::kMaxRasterSize);
        if (std::any_of(jobs.begin(), jobs.end(),
                        [&](const Job& j) { return j.sprite == r.sprite.get() && j.width == width; }))
            continue;
        if (SurfacePtr kept = RasterCache::findInMemory(r.sprite->svgText(), width)) {
            textures.adoptRaster(*r.sprite, width, std::move(kept));
            continue;
        }
        jobs.push_back({r.sprite.get(), width, nullptr, false, false, std::nullopt});
    }
    if (jobs.empty()) return;
    // The largest first, so that no thread is left with a big picture at the end.
    auto area = [](const Job& j) {
        return static_cast<double>(j.width) * j.width * j.sprite->pixelSize().y / j.sprite->pixelSize().x;
    };
    std::sort(jobs.begin(), jobs.end(), [&](const Job& a, const Job& b) { return area(a) > area(b); });

    // Workers allocate from the main heap: with a heap each, what one freed would stay with it,
    // and every place visited would add its rasterising's memory to the program's peak.
    settleHeap();
    const Uint32 format = textures.nativeFormat();
    std::atomic<size_t> next{0};
    std::mutex mutex;
    std::condition_variable finished;
    std::vector<size_t> done;  // jobs finished and not yet made into textures
    auto work = [&] {
        for (size_t i = next++; i < jobs.size(); i = next++) {
            Job& j = jobs[i];
            const std::string& text = j.sprite->svgText();
            j.raster = RasterCache::findInFolder(text, j.width);
            if (!j.raster) {
                j.raster = j.sprite->drawSvg(j.width);
                j.drawn = j.raster != nullptr;
                if (j.drawn) RasterCache::storeInFolder(text, j.width, *j.raster);
            }
            // A raster the memory does not keep is put in the textures' pixel order here, and its
            // opacity found, so that the main thread only copies it into its texture.
            const bool kept = j.raster && j.drawn &&
                              static_cast<size_t>(j.raster->w) * static_cast<size_t>(j.raster->h) * 4 <=
                                  RasterCache::kMemoryEntryBytes;
            if (j.raster && !kept) {
                j.raster = TextureCache::inPixelOrder(std::move(j.raster), format);
                j.native = true;
                if (j.raster) j.opaque = TextureCache::isOpaque(*j.raster);
            }
            {
                std::lock_guard lock(mutex);
                done.push_back(i);
            }
            finished.notify_one();
        }
    };
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const size_t workers = std::min<size_t>({jobs.size(), cores, static_cast<size_t>(kMaxRasterWorkers)});
    std::vector<std::thread> threads;
    try {
        for (size_t i = 0; i < workers; ++i) threads.emplace_back(work);
    } catch (const std::system_error&) {
        // No more threads to be had: the ones started do the rest.
    }
    if (threads.empty()) work();

    for (size_t made = 0; made < jobs.size();) {
        std::vector<size_t> ready;
        {
            std::unique_lock lock(mutex);
            finished.wait(lock, [&] { return !done.empty(); });
            ready.swap(done);
        }
        for (size_t i : ready) {
            Job& j = jobs[i];
            if (j.raster) {
                if (j.drawn && !j.native) RasterCache::storeInMemory(j.sprite->svgText(), j.width, *j.raster);
                textures.adoptRaster(*j.sprite, j.width, std::move(j.raster), j.opaque);
            }
            ++made;
        }
    }
    for (std::thread& t : threads) t.join();
    // What the rasterising freed goes back to the system.
    returnFreedMemory();
}

}  // namespace engine
