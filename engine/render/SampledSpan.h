#pragma once
// One row of a turned, scaled or mirrored picture drawn into a 32-bit surface in memory: the
// pixels from `first` to `last` of the row, each the bilinear sample of the picture at a texel
// position that moves by one constant step from pixel to pixel, tinted and blended over what
// is there. The inner loop of drawing pictures on parallelograms and mesh triangles.
//
// Inside the picture, four pixels are sampled and blended at once (on x86-64, with SSE2), with
// the same integer arithmetic as one at a time, so the result does not depend on how a row is
// cut into groups; near the picture's edges, where samples are clamped, and on processors
// without that path, pixels go one at a time. (A phone draws through its GPU, not this.)
// Both the picture and the surface are 4 bytes a pixel in the same pixel order, with straight
// (not premultiplied) alpha.

#include <SDL.h>

#include <cstdint>

namespace engine {

// The picture sampled: its pixels, size and row pitch in bytes.
struct SampledPicture {
    const uint8_t* pixels = nullptr;
    int width = 0, height = 0, pitch = 0;
};

// How a sampled pixel is put down: multiplied by `tint` (colour and alpha), then blended over
// the pixel below as SDL blends (a + below (1 - a)), or copied with full alpha when `blend` is
// false. With `keep`, the tinted sample itself is put down, its alpha as it is, into a row
// that starts clear (samples of four clear texels are left as they were): blending the kept
// row later with blendSampledRow gives what drawing with `blend` would have given.
struct SpanStyle {
    SpanStyle(const SDL_PixelFormat& format, SDL_Color tint, bool blend, bool keep = false);

    int alphaByte;    // which byte of a pixel holds its alpha
    uint8_t tint[4];  // the tint by byte of a pixel
    bool tinted, blend, keep;
};

// Draws pixels `first`..`last` of `row`. The first pixel's centre samples the picture at
// (fx, fy), texel centres at whole numbers, in 16.16 fixed point; each next pixel adds
// (stepX, stepY). Samples beyond the picture take its edge pixels.
void drawSampledSpan(uint32_t* row, int first, int last, int32_t fx, int32_t fy, int32_t stepX, int32_t stepY,
                     const SampledPicture& picture, const SpanStyle& style);

// Blends `count` samples kept by drawSampledSpan (SpanStyle::keep) over `row`, with the same
// arithmetic as drawing them blended; alpha is byte `alphaByte` of a pixel.
void blendSampledRow(uint32_t* row, const uint32_t* samples, int count, int alphaByte);

}  // namespace engine
