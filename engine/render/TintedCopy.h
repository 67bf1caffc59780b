#pragma once
// A picture copied at its own size into a 32-bit surface in memory, its colour multiplied by a
// tint and blended over what is there: text in its colour. The integer arithmetic is that of
// SDL's software blitter for a tinted, blended copy (a colour times a tint over 255, rounded
// down; then src + dst (255 - a) / 255), so the pixels are the ones SDL draws, at a fraction of
// its cost (SDL takes every pixel apart through a generic loop).
//
// Both the picture and the surface are 4 bytes a pixel in the same pixel order, with straight
// (not premultiplied) alpha.

#include <SDL.h>

namespace engine {

// Copies the picture (`pixels`, `width` × `height`, `pitch` bytes a row) with its top-left
// corner at surface pixel (x, y), within `clip` (nullptr: the whole surface), tinted by `tint`
// and blended.
void drawTintedCopy(SDL_Surface* target, const SDL_Rect* clip, const void* pixels, int width, int height, int pitch,
                    int x, int y, SDL_Color tint);

}  // namespace engine
