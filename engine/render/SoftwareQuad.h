#pragma once
// Drawing a picture on any parallelogram (a turned, scaled or slanted sprite) straight into a
// 32-bit surface in memory, with bilinear sampling: the software target's fast path. SDL's
// software triangles cost about ten times an upright copy; this costs a few times one.
//
// Both the picture and the surface are 4 bytes a pixel in the same pixel order, with straight
// (not premultiplied) alpha.

#include <SDL.h>

#include <array>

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

}  // namespace engine
