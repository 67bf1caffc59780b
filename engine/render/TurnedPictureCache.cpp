/*
 * Remembers quads by a key of everything that shapes their pixels, and moves each from a bare note
 * to stored samples when it is drawn again. `bytes_` is the running total of the stored samples,
 * so each path that erases an entry must subtract its share. Entries carry the frame they were
 * last drawn in, which endFrame and dropUndrawn compare with `frame_`.
 */
#include "engine/render/TurnedPictureCache.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace engine {

TurnedPictureCache::Key TurnedPictureCache::keyOf(const SDL_Surface& target, const SDL_Rect* clip, SDL_Texture* texture,
                                                  const SoftwareQuad& q) {
    Key key{};
    size_t i = 0;
    // Nothing checks `i` against the key's length, so a word added here needs `Key` made longer as
    // well.
    const auto put = [&](uint32_t v) { key[i++] = v; };
    const auto address = reinterpret_cast<uintptr_t>(texture);
    put(static_cast<uint32_t>(address));
    put(static_cast<uint32_t>(static_cast<uint64_t>(address) >> 32));
    for (const SDL_FPoint& p : q.corners) {
        // Floats go in as their bits, so only exactly equal coordinates match; even 0.0 and -0.0
        // make different keys.
        put(std::bit_cast<uint32_t>(p.x));
        put(std::bit_cast<uint32_t>(p.y));
    }
    for (const SDL_FPoint& p : {q.texelAtBottomLeft, q.texelAtBottomRight, q.texelAtTopLeft}) {
        put(std::bit_cast<uint32_t>(p.x));
        put(std::bit_cast<uint32_t>(p.y));
    }
    put(uint32_t{q.tint.r} | uint32_t{q.tint.g} << 8 | uint32_t{q.tint.b} << 16 | uint32_t{q.tint.a} << 24);
    put(q.blend ? 1 : 0);
    put(clip ? 1 : 0);
    const SDL_Rect c = clip ? *clip : SDL_Rect{};
    for (int v : {c.x, c.y, c.w, c.h, target.w, target.h}) put(static_cast<uint32_t>(v));
    put(target.format->format);
    return key;
}

// Relies on keyOf putting the texture's address first, low half and then high half.
SDL_Texture* TurnedPictureCache::textureOf(const Key& key) {
    return reinterpret_cast<SDL_Texture*>(static_cast<uintptr_t>(uint64_t{key[0]} | uint64_t{key[1]} << 32));
}

size_t TurnedPictureCache::KeyHash::operator()(const Key& key) const {
    uint64_t h = 1469598103934665603ull;  // FNV-1a over the words
    for (uint32_t v : key) h = (h ^ v) * 1099511628211ull;
    return static_cast<size_t>(h);
}

void TurnedPictureCache::draw(SDL_Surface* target, const SDL_Rect* clip, SDL_Texture* texture, const void* pixels,
                              int width, int height, int pitch, const SoftwareQuad& quad) {
    if (!target || !pixels || width <= 0 || height <= 0) return;
    const Key key = keyOf(*target, clip, texture, quad);
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        // Drawn once: noted only, in case it is drawn the same way again.
        entries_.emplace(key, Entry{nullptr, frame_, true});
        drawSoftwareQuad(target, clip, pixels, width, height, pitch, quad);
        return;
    }
    Entry& entry = it->second;
    entry.lastUsed = frame_;
    // A full budget skips the sampling but leaves `fits` true, so the quad can still be kept once
    // room is freed.
    if (!entry.samples && entry.fits && bytes_ < budget_) {
        auto samples = std::make_unique<QuadSamples>();
        sampleSoftwareQuad(*target, clip, pixels, width, height, pitch, quad, *samples);
        if (bytes_ + samples->bytes() <= budget_) {
            bytes_ += samples->bytes();
            entry.samples = std::move(samples);
        } else {
            // Stays false for the life of the entry, so a quad too large for the room left is not
            // sampled again on every draw. `bytes_` is not raised, as these samples are freed on
            // return.
            entry.fits = false;  // drawn from these once, then as before
            drawQuadSamples(target, *samples);
            return;
        }
    }
    if (entry.samples)
        drawQuadSamples(target, *entry.samples);
    else
        drawSoftwareQuad(target, clip, pixels, width, height, pitch, quad);
}

// Must run before the texture is destroyed: a new texture could get the same address and match the
// old one's keys.
void TurnedPictureCache::forget(SDL_Texture* texture) {
    std::erase_if(entries_, [&](const auto& item) {
        if (textureOf(item.first) != texture) return false;
        if (item.second.samples) bytes_ -= item.second.samples->bytes();
        return true;
    });
}

void TurnedPictureCache::endFrame() {
    std::erase_if(entries_, [&](const auto& item) {
        // With a limit of 3, a quad last drawn in frame 10 survives the ends of frames 10 to 12
        // and goes at the end of frame 13.
        if (frame_ - item.second.lastUsed < kUnusedFramesBeforeDrop) return false;
        if (item.second.samples) bytes_ -= item.second.samples->bytes();
        return true;
    });
    ++frame_;
}

size_t TurnedPictureCache::dropUndrawn() {
    // Notes without samples are erased too but add nothing to the result, which counts sample
    // bytes only.
    const size_t before = bytes_;
    std::erase_if(entries_, [&](const auto& item) {
        if (item.second.lastUsed == frame_) return false;
        if (item.second.samples) bytes_ -= item.second.samples->bytes();
        return true;
    });
    return before - bytes_;
}

void TurnedPictureCache::clear() {
    entries_.clear();
    bytes_ = 0;
}

size_t TurnedPictureCache::keptCount() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                             [](const auto& item) { return item.second.samples != nullptr; }));
}

}  // namespace engine
