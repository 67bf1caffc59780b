#pragma once
// Drawing a picture on any parallelogram (a turned, scaled or slanted sprite), or on the
// triangles of a mesh (a character's skin), straight into a 32-bit surface in memory, with
// bilinear sampling, and filling a rectangle with a see-through colour (a fade): the software
// target's fast path. SDL's software triangles cost about ten
// times an upright copy; these cost a few times one.
//
// Both the picture and the surface are 4 bytes a pixel in the same pixel order, with straight
// (not premultiplied) alpha.

#include <SDL.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

struct SoftwareQuad {
    // The corners of the picture's bottom-left, bottom-right and top-left, in surface pixels
    // (origin top left, y down); the fourth corner follows.
    std::array<SDL_FPoint, 3> corners;
    // The part of the picture drawn, in picture pixels (origin top left): the texel rectangle
    // that goes from the bottom-left corner to the opposite one. A mirrored part runs backwards.
    SDL_FPoint texelAtBottomLeft, texelAtBottomRight, texelAtTopLeft;
    SDL_Color tint{255, 255, 255, 255};  // multiplies the picture's colour and alpha
    bool blend = true;                   // false: the picture's pixels are copied (opaque)
};

// Draws `quad` of the picture (`pixels`, `width` × `height`, `pitch` bytes a row) into
// `target`, within `clip` (nullptr: the whole surface).
void drawSoftwareQuad(SDL_Surface* target, const SDL_Rect* clip, const void* pixels, int width, int height, int pitch,
                      const SoftwareQuad& quad);

// What drawSoftwareQuad puts down, sampled and tinted but not yet blended: kept so that the
// same quad can be drawn again by blending these (TurnedPictureCache.h). Samples are in the
// surface's pixel order with their own alpha; rows leave out clear samples at either end.
struct QuadSamples {
    struct Row {
        int y, first, count;  // pixels first .. first + count - 1 of surface row y
        size_t offset;        // where its samples start in `pixels`
    };
    std::vector<Row> rows;
    std::vector<uint32_t> pixels;
    bool blend = true;  // false: the samples are opaque and copied
    int alphaByte = 3;
    size_t bytes() const { return rows.capacity() * sizeof(Row) + pixels.capacity() * sizeof(uint32_t); }
};

// Samples `quad` of the picture as drawSoftwareQuad would draw it into a surface like
// `target` (its size and pixel order), within `clip`, into `samples`.
void sampleSoftwareQuad(const SDL_Surface& target, const SDL_Rect* clip, const void* pixels, int width, int height,
                        int pitch, const SoftwareQuad& quad, QuadSamples& samples);
// Draws samples made by sampleSoftwareQuad into `target` (of the size and pixel order they
// were made for): the same pixels as drawing the quad itself.
void drawQuadSamples(SDL_Surface* target, const QuadSamples& samples);

// A corner of a triangle: its place in surface pixels (origin top left) and its picture pixel.
struct SoftwareVertex {
    SDL_FPoint position;
    SDL_FPoint texel;
};

// Draws the textured triangles (three indices each) of a mesh the same way, tinted by one
// colour. A pixel on an edge that two triangles share is drawn once.
void drawSoftwareTriangles(SDL_Surface* target, const SDL_Rect* clip, const void* pixels, int width, int height,
                           int pitch, std::span<const SoftwareVertex> vertices, std::span<const int> indices,
                           SDL_Color tint, bool blend);

// Fills `area` (surface pixels, origin top left) within `clip` (nullptr: the whole surface)
// with `color`, blended over what is there as SDL blends (alpha 255 covers). SDL's own blended
// fill takes each channel apart and costs a few times this.
void fillSoftwareRect(SDL_Surface* target, const SDL_Rect* clip, SDL_Rect area, SDL_Color color);

}  // namespace engine
