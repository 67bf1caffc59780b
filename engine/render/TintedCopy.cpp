/*
 * Clips the picture's rectangle to the surface and the clip, then goes through what is left row by
 * row, tinting each source pixel and blending it over the target in integers. Nothing is allocated
 * or kept between calls, and target pixels outside the clipped area are untouched.
 */
#include "engine/render/TintedCopy.h"

#include <cstdint>

namespace engine {

void drawTintedCopy(SDL_Surface* target, const SDL_Rect* clip, const void* pixels, int width, int height, int pitch,
                    int x, int y, SDL_Color tint) {
    if (!target || !target->pixels || !pixels || target->format->BytesPerPixel != 4 || width <= 0 || height <= 0)
        return;
    SDL_Rect area{x, y, width, height};
    const SDL_Rect whole{0, 0, target->w, target->h};
    if (!SDL_IntersectRect(&area, &whole, &area) || (clip && !SDL_IntersectRect(&area, clip, &area))) return;
    const SDL_PixelFormat& f = *target->format;
    const int rShift = f.Rshift, gShift = f.Gshift, bShift = f.Bshift, aShift = f.Ashift;
    const uint32_t r = tint.r, g = tint.g, b = tint.b, a = tint.a;
    for (int row = area.y; row < area.y + area.h; ++row) {
        // Clipping moves only `area`, so the source start is its distance from (x, y): with x = -5
        // the area begins at column 0 and reading at source column 5. Pitches are in bytes, so
        // rows are stepped before the cast to pixels.
        const auto* src = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(pixels) +
                                                            static_cast<ptrdiff_t>(row - y) * pitch) +
                          (area.x - x);
        auto* dst = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target->pixels) +
                                                static_cast<ptrdiff_t>(row) * target->pitch) +
                    area.x;
        for (int i = 0; i < area.w; ++i) {
            const uint32_t s = src[i];
            uint32_t sa = (s >> aShift) & 0xff;
            if (sa == 0) continue;  // leaves the pixel as it is
            uint32_t sr = ((s >> rShift) & 0xff) * r / 255, sg = ((s >> gShift) & 0xff) * g / 255,
                     sb = ((s >> bShift) & 0xff) * b / 255;
            sa = sa * a / 255;
            if (sa < 255) {
                sr = sr * sa / 255;
                sg = sg * sa / 255;
                sb = sb * sa / 255;
            }
            // Each colour is at most `sa` by now and the kept part at most 255 - sa, so no sum
            // passes 255 and spills into the next channel. Colour 200 at alpha 64 gives 50; over
            // 100 it adds 191 * 100 / 255 = 74, making 124.
            const uint32_t d = dst[i], keep = 255 - sa;
            const uint32_t dr = sr + keep * ((d >> rShift) & 0xff) / 255, dg = sg + keep * ((d >> gShift) & 0xff) / 255,
                           db = sb + keep * ((d >> bShift) & 0xff) / 255, da = sa + keep * ((d >> aShift) & 0xff) / 255;
            dst[i] = (dr << rShift) | (dg << gShift) | (db << bShift) | (da << aShift);
        }
    }
}

}  // namespace engine
