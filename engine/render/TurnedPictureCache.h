#pragma once
// Turned and scaled pictures drawn again exactly as before (a thing put down at an angle stays
// so), kept as their samples (SoftwareQuad.h: QuadSamples), so that drawing one again is a
// blend of those, about as cheap as an upright picture, instead of sampling the picture anew.
// The pixels come out the same as drawing the quad itself.
//
// A quad is kept the second time it is drawn the same way: the same texture, corners, part of
// the picture, tint, blending, clip, and surface size and pixel order. One drawn once is only
// noted, so a picture that turns every frame costs a note and nothing is kept for it. Notes and
// kept samples not drawn for kUnusedFramesBeforeDrop frames are dropped, and so are those of a
// texture that goes (forget, before the texture is destroyed). All kept samples together stay
// within kBudgetBytes: past it, quads are drawn without being kept.

#include <SDL.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/SoftwareQuad.h"

namespace engine {

class TurnedPictureCache {
public:
    static constexpr size_t kBudgetBytes = size_t{24} << 20;
    static constexpr long kUnusedFramesBeforeDrop = 3;

    explicit TurnedPictureCache(size_t budgetBytes = kBudgetBytes) : budget_(budgetBytes) {}

    // Draws `quad` of `texture`'s picture (its locked pixels: `pixels`, `width` × `height`,
    // `pitch` bytes a row) into `target` within `clip` (nullptr: the whole surface), as
    // drawSoftwareQuad does.
    void draw(SDL_Surface* target, const SDL_Rect* clip, SDL_Texture* texture, const void* pixels, int width,
              int height, int pitch, const SoftwareQuad& quad);
    // Drops what is kept for `texture`.
    void forget(SDL_Texture* texture);
    // Drops what was not drawn for kUnusedFramesBeforeDrop frames; counts a frame.
    void endFrame();
    // Drops what was not drawn since this frame began; returns the bytes freed.
    size_t dropUndrawn();
    void clear();

    // The memory the kept samples take, and how many quads are kept.
    size_t bytes() const { return bytes_; }
    size_t keptCount() const;

private:
    // Everything that decides the samples, as bits.
    using Key = std::array<uint32_t, 24>;
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };
    struct Entry {
        std::unique_ptr<QuadSamples> samples;  // nullptr: drawn once, only noted
        long lastUsed = 0;
        bool fits = true;  // false: its samples did not fit in the budget
    };
    static Key keyOf(const SDL_Surface& target, const SDL_Rect* clip, SDL_Texture* texture, const SoftwareQuad& quad);
    static SDL_Texture* textureOf(const Key& key);

    std::unordered_map<Key, Entry, KeyHash> entries_;
    size_t budget_;
    size_t bytes_ = 0;
    long frame_ = 0;
};

}  // namespace engine
