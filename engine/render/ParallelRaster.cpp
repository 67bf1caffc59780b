#include "engine/render/ParallelRaster.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <thread>
#include <unordered_map>

#include "engine/render/RasterCache.h"

namespace engine {

namespace {

uint64_t keyOf(const Sprite& sprite, int width) {
    return sprite.id() * (static_cast<uint64_t>(Sprite::kMaxRasterSize) + 1) + static_cast<uint64_t>(width);
}

std::unordered_map<uint64_t, SurfacePtr>& madeAhead() {
    static std::unordered_map<uint64_t, SurfacePtr> rasters;
    return rasters;
}

}  // namespace

void rasteriseAhead(const std::vector<RasterRequest>& requests) {
    struct Job {
        const Sprite* sprite;
        int width;
        uint64_t key;
        SurfacePtr raster;
        bool drawn;  // rasterised now, not read from the folder
    };
    std::vector<Job> jobs;
    auto& ahead = madeAhead();
    for (const RasterRequest& r : requests) {
        if (!r.sprite || !r.sprite->isVector()) continue;
        const int width = std::clamp(r.width, 1, Sprite::kMaxRasterSize);
        const uint64_t key = keyOf(*r.sprite, width);
        if (ahead.contains(key) || std::any_of(jobs.begin(), jobs.end(), [key](const Job& j) { return j.key == key; }))
            continue;
        if (SurfacePtr kept = RasterCache::findInMemory(r.sprite->svgText(), width)) {
            ahead[key] = std::move(kept);
            continue;
        }
        jobs.push_back({r.sprite.get(), width, key, nullptr, false});
    }
    if (jobs.empty()) return;
    // The largest first, so that no thread is left with a big picture at the end.
    auto area = [](const Job& j) {
        return static_cast<double>(j.width) * j.sprite->pixelSize().y / j.sprite->pixelSize().x * j.width;
    };
    std::sort(jobs.begin(), jobs.end(), [&](const Job& a, const Job& b) { return area(a) > area(b); });

    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < jobs.size(); i = next++) {
            Job& j = jobs[i];
            const std::string& text = j.sprite->svgText();
            j.raster = RasterCache::findInFolder(text, j.width);
            if (j.raster) continue;
            j.raster = j.sprite->drawSvg(j.width);
            j.drawn = j.raster != nullptr;
            if (j.drawn) RasterCache::storeInFolder(text, j.width, *j.raster);
        }
    };
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const size_t helpers = std::min<size_t>({jobs.size(), cores, static_cast<size_t>(kMaxRasterWorkers)}) - 1;
    std::vector<std::thread> threads;
    try {
        for (size_t i = 0; i < helpers; ++i) threads.emplace_back(work);
    } catch (const std::system_error&) {
        // No more threads to be had: the ones started and this one do the rest.
    }
    work();
    for (std::thread& t : threads) t.join();

    for (Job& j : jobs) {
        if (!j.raster) continue;  // drawn again when used, which reports why it fails
        if (j.drawn) RasterCache::storeInMemory(j.sprite->svgText(), j.width, *j.raster);
        ahead[j.key] = std::move(j.raster);
    }
}

SurfacePtr takeRasterMadeAhead(const Sprite& sprite, int width) {
    auto& ahead = madeAhead();
    if (ahead.empty()) return nullptr;
    auto it = ahead.find(keyOf(sprite, width));
    if (it == ahead.end()) return nullptr;
    SurfacePtr raster = std::move(it->second);
    ahead.erase(it);
    return raster;
}

void forgetRastersMadeAhead() { madeAhead().clear(); }

}  // namespace engine
