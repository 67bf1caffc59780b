#include "engine/render/SoftwareQuad.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

constexpr uint64_t kLanes = 0x00ff00ff00ff00ffull;

// A 32-bit pixel spread over four 16-bit lanes (bytes 0 and 2 low, 1 and 3 high), so that
// one multiplication weighs all four channels at once.
inline uint64_t spread(uint32_t p) {
    return (static_cast<uint64_t>(p) & 0x00ff00ffu) | ((static_cast<uint64_t>(p >> 8) & 0x00ff00ffu) << 32);
}
inline uint32_t gather(uint64_t lanes) {
    return static_cast<uint32_t>(lanes & 0x00ff00ffu) | (static_cast<uint32_t>((lanes >> 32) & 0x00ff00ffu) << 8);
}
// a + (b - a) * f / 256 in every lane, f from 0 to 256.
inline uint64_t lerp(uint64_t a, uint64_t b, uint64_t f) { return ((a * (256 - f) + b * f) >> 8) & kLanes; }
// v / 255 in every lane, rounded, for v up to 255 * 255.
inline uint64_t divide255(uint64_t v) {
    v += 0x0080008000800080ull;
    return ((v + ((v >> 8) & kLanes)) >> 8) & kLanes;
}

// Lane by lane products of two spread pixels (each at most 255 * 255).
inline uint64_t multiplyLanes(uint64_t a, uint64_t b) {
    uint64_t out = 0;
    for (int lane = 0; lane < 64; lane += 16) out |= (((a >> lane) & 0xff) * ((b >> lane) & 0xff)) << lane;
    return out;
}

// The picture's pixel at (x, y), clamped to its edges.
inline uint32_t texel(const uint8_t* pixels, int pitch, int width, int height, int x, int y) {
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    return reinterpret_cast<const uint32_t*>(pixels + static_cast<ptrdiff_t>(y) * pitch)[x];
}

// The bilinear sample at texel position (fx, fy) in 16.16 fixed point, pixel centres at .5
// already taken away.
inline uint64_t sample(const uint8_t* pixels, int pitch, int width, int height, int32_t fx, int32_t fy) {
    const int ix = fx >> 16, iy = fy >> 16;
    const uint64_t wx = static_cast<uint32_t>(fx & 0xffff) >> 8, wy = static_cast<uint32_t>(fy & 0xffff) >> 8;
    uint32_t p00, p10, p01, p11;
    if (ix >= 0 && iy >= 0 && ix < width - 1 && iy < height - 1) {
        const auto* row = reinterpret_cast<const uint32_t*>(pixels + static_cast<ptrdiff_t>(iy) * pitch) + ix;
        const auto* next = reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(row) + pitch);
        p00 = row[0], p10 = row[1], p01 = next[0], p11 = next[1];
    } else {
        p00 = texel(pixels, pitch, width, height, ix, iy);
        p10 = texel(pixels, pitch, width, height, ix + 1, iy);
        p01 = texel(pixels, pitch, width, height, ix, iy + 1);
        p11 = texel(pixels, pitch, width, height, ix + 1, iy + 1);
    }
    if (p00 == p10 && p00 == p01 && p00 == p11) return spread(p00);  // inside a flat colour
    return lerp(lerp(spread(p00), spread(p10), wx), lerp(spread(p01), spread(p11), wx), wy);
}

}  // namespace

void drawSoftwareQuad(SDL_Surface* target, const SDL_Rect* clip, const void* pixelsIn, int width, int height,
                      int pitch, const SoftwareQuad& q) {
    if (!target || !pixelsIn || width <= 0 || height <= 0) return;
    const SDL_PixelFormat* format = target->format;
    const int aShift = format->Ashift, rShift = format->Rshift, gShift = format->Gshift, bShift = format->Bshift;
    const auto* pixels = static_cast<const uint8_t*>(pixelsIn);

    // Surface point p = P0 + s (P1 - P0) + t (P3 - P0), for s, t in [0, 1].
    const SDL_FPoint p0 = q.corners[0], e1{q.corners[1].x - p0.x, q.corners[1].y - p0.y},
                     e2{q.corners[2].x - p0.x, q.corners[2].y - p0.y};
    const float det = e1.x * e2.y - e1.y * e2.x;
    if (std::fabs(det) < 1e-6f) return;
    // s and t of a surface point, as affine functions of x and y.
    const float sx = e2.y / det, sy = -e2.x / det, tx = -e1.y / det, ty = e1.x / det;
    // Texel coordinates as functions of s and t (pixel centres at +0.5).
    const SDL_FPoint u0 = q.texelAtBottomLeft;
    const SDL_FPoint du{q.texelAtBottomRight.x - u0.x, q.texelAtBottomRight.y - u0.y};
    const SDL_FPoint dv{q.texelAtTopLeft.x - u0.x, q.texelAtTopLeft.y - u0.y};

    SDL_Rect bounds{0, 0, target->w, target->h};
    if (clip && !SDL_IntersectRect(&bounds, clip, &bounds)) return;
    const float ys[4] = {p0.y, p0.y + e1.y, p0.y + e2.y, p0.y + e1.y + e2.y};
    const int yFirst = std::max(bounds.y, static_cast<int>(std::floor(*std::min_element(ys, ys + 4))));
    const int yLast = std::min(bounds.y + bounds.h - 1, static_cast<int>(std::ceil(*std::max_element(ys, ys + 4))));
    const int xMin = bounds.x, xMax = bounds.x + bounds.w - 1;

    // The lane of each channel (see spread), and the tint as lane multipliers.
    auto laneOf = [](int shift) { return shift == 0 ? 0 : shift == 8 ? 32 : shift == 16 ? 16 : 48; };
    const int alphaAt = laneOf(aShift);
    const uint64_t alphaBits = 0xffull << alphaAt;
    const uint64_t tintLanes = (uint64_t{q.tint.r} << laneOf(rShift)) | (uint64_t{q.tint.g} << laneOf(gShift)) |
                               (uint64_t{q.tint.b} << laneOf(bShift)) | (uint64_t{q.tint.a} << alphaAt);
    const bool tinted = tintLanes != (0xffull | 0xffull << 16 | 0xffull << 32 | 0xffull << 48);

    // The texel position as a function of the surface point, in 16.16 fixed point.
    const float uxPerX = du.x * sx + dv.x * tx, uyPerX = du.y * sx + dv.y * tx;
    const float uxPerY = du.x * sy + dv.x * ty, uyPerY = du.y * sy + dv.y * ty;
    const auto fixed = [](float v) { return static_cast<int32_t>(std::lround(v * 65536.0f)); };
    const int32_t stepX = fixed(uxPerX), stepY = fixed(uyPerX);
    for (int y = yFirst; y <= yLast; ++y) {
        const float cy = static_cast<float>(y) + 0.5f - p0.y;
        // s(x) = s0 + sx * x, t(x) = t0 + tx * x at the pixel centre x + 0.5.
        const float s0 = sx * (0.5f - p0.x) + sy * cy, t0 = tx * (0.5f - p0.x) + ty * cy;
        float lo = static_cast<float>(xMin), hi = static_cast<float>(xMax);
        auto within = [&](float base, float slope) {
            // base + slope * x in [0, 1]
            if (std::fabs(slope) < 1e-9f) {
                if (base < 0 || base > 1) hi = lo - 1;
                return;
            }
            float a = (0 - base) / slope, b = (1 - base) / slope;
            if (a > b) std::swap(a, b);
            lo = std::max(lo, std::ceil(a));
            hi = std::min(hi, std::floor(b));
        };
        within(s0, sx);
        within(t0, tx);
        if (lo > hi) continue;
        const int first = static_cast<int>(lo), last = static_cast<int>(hi);
        // Texel position of the first pixel's centre (texel centres at .5).
        const float px = static_cast<float>(first) + 0.5f - p0.x;
        int32_t fx = fixed(u0.x + uxPerX * px + uxPerY * cy - 0.5f);
        int32_t fy = fixed(u0.y + uyPerX * px + uyPerY * cy - 0.5f);
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target->pixels) + static_cast<ptrdiff_t>(y) * target->pitch);
        for (int x = first; x <= last; ++x, fx += stepX, fy += stepY) {
            uint64_t src = sample(pixels, pitch, width, height, fx, fy);
            if (tinted) src = divide255(multiplyLanes(src, tintLanes));
            if (!q.blend) {
                row[x] = gather(src | alphaBits);
                continue;
            }
            const uint64_t a = (src >> alphaAt) & 0xff;
            if (a == 0) continue;
            if (a == 255) {
                row[x] = gather(src);
                continue;
            }
            // out = (src * a + dst * (255 - a)) / 255 per channel; alpha: a + dst alpha * (255 - a) / 255.
            const uint64_t srcWithFullAlpha = (src & ~(0xffffull << alphaAt)) | (0xffull << alphaAt);
            row[x] = gather(divide255(srcWithFullAlpha * a + spread(row[x]) * (255 - a)));
        }
    }
}

}  // namespace engine
