#include "engine/render/SoftwareQuad.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/render/SampledSpan.h"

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
// v / 255 in every lane, rounded, for v up to 255 * 255.
inline uint64_t divide255(uint64_t v) {
    v += 0x0080008000800080ull;
    return ((v + ((v >> 8) & kLanes)) >> 8) & kLanes;
}

}  // namespace

namespace {

// Calls row(y, first, last, fx, fy, stepX, stepY) for every row of `target` the quad covers:
// pixels first..last, the first one's centre sampling the picture at (fx, fy) (16.16 fixed
// point, texel centres at whole numbers), each next pixel adding (stepX, stepY).
template <typename Row>
void forEachQuadRow(const SDL_Surface& target, const SDL_Rect* clip, const SoftwareQuad& q, Row&& row) {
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

    SDL_Rect bounds{0, 0, target.w, target.h};
    if (clip && !SDL_IntersectRect(&bounds, clip, &bounds)) return;
    const float ys[4] = {p0.y, p0.y + e1.y, p0.y + e2.y, p0.y + e1.y + e2.y};
    const int yFirst = std::max(bounds.y, static_cast<int>(std::floor(*std::min_element(ys, ys + 4))));
    const int yLast = std::min(bounds.y + bounds.h - 1, static_cast<int>(std::ceil(*std::max_element(ys, ys + 4))));
    const int xMin = bounds.x, xMax = bounds.x + bounds.w - 1;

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
        const int32_t fx = fixed(u0.x + uxPerX * px + uxPerY * cy - 0.5f);
        const int32_t fy = fixed(u0.y + uyPerX * px + uyPerY * cy - 0.5f);
        row(y, first, last, fx, fy, stepX, stepY);
    }
}

}  // namespace

void drawSoftwareQuad(SDL_Surface* target, const SDL_Rect* clip, const void* pixels, int width, int height, int pitch,
                      const SoftwareQuad& q) {
    if (!target || !pixels || width <= 0 || height <= 0) return;
    const SampledPicture picture{static_cast<const uint8_t*>(pixels), width, height, pitch};
    const SpanStyle style(*target->format, q.tint, q.blend);
    forEachQuadRow(*target, clip, q,
                   [&](int y, int first, int last, int32_t fx, int32_t fy, int32_t stepX, int32_t stepY) {
                       auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target->pixels) +
                                                               static_cast<ptrdiff_t>(y) * target->pitch);
                       drawSampledSpan(row, first, last, fx, fy, stepX, stepY, picture, style);
                   });
}

void sampleSoftwareQuad(const SDL_Surface& target, const SDL_Rect* clip, const void* pixels, int width, int height,
                        int pitch, const SoftwareQuad& q, QuadSamples& out) {
    out.rows.clear();
    out.pixels.clear();
    out.blend = q.blend;
    out.alphaByte = target.format->Ashift / 8;
    if (!pixels || width <= 0 || height <= 0) return;
    const SampledPicture picture{static_cast<const uint8_t*>(pixels), width, height, pitch};
    const SpanStyle style(*target.format, q.tint, q.blend, q.blend);
    const uint32_t alphaMask = target.format->Amask;
    forEachQuadRow(
        target, clip, q, [&](int y, int first, int last, int32_t fx, int32_t fy, int32_t stepX, int32_t stepY) {
            const size_t offset = out.pixels.size();
            out.pixels.resize(offset + static_cast<size_t>(last - first + 1));  // clear samples to start with
            drawSampledSpan(out.pixels.data() + offset, 0, last - first, fx, fy, stepX, stepY, picture, style);
            // Clear samples at either end change nothing: they are left out.
            int from = first, to = last;
            if (q.blend) {
                while (from <= to && (out.pixels[offset + static_cast<size_t>(from - first)] & alphaMask) == 0) ++from;
                while (to >= from && (out.pixels[offset + static_cast<size_t>(to - first)] & alphaMask) == 0) --to;
            }
            if (from > to) {
                out.pixels.resize(offset);
                return;
            }
            if (from > first)
                std::copy(out.pixels.begin() + static_cast<ptrdiff_t>(offset) + (from - first),
                          out.pixels.begin() + static_cast<ptrdiff_t>(offset) + (to - first) + 1,
                          out.pixels.begin() + static_cast<ptrdiff_t>(offset));
            out.pixels.resize(offset + static_cast<size_t>(to - from + 1));
            out.rows.push_back({y, from, to - from + 1, offset});
        });
    out.pixels.shrink_to_fit();
    out.rows.shrink_to_fit();
}

void drawQuadSamples(SDL_Surface* target, const QuadSamples& samples) {
    if (!target || target->format->BytesPerPixel != 4) return;
    for (const QuadSamples::Row& r : samples.rows) {
        if (r.y < 0 || r.y >= target->h || r.first < 0 || r.first + r.count > target->w) continue;
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target->pixels) +
                                                static_cast<ptrdiff_t>(r.y) * target->pitch) +
                    r.first;
        const uint32_t* kept = samples.pixels.data() + r.offset;
        if (samples.blend)
            blendSampledRow(row, kept, r.count, samples.alphaByte);
        else
            std::copy(kept, kept + r.count, row);
    }
}

namespace {

// Twice the signed area of (u, v, p): positive on one side of the edge u -> v.
inline float edge(SDL_FPoint u, SDL_FPoint v, float px, float py) {
    return (v.x - u.x) * (py - u.y) - (v.y - u.y) * (px - u.x);
}

// A pixel centre exactly on an edge belongs to one of the two triangles that share it: the one
// that goes along it in the direction this picks (the other goes the opposite way).
inline bool ownsEdge(SDL_FPoint u, SDL_FPoint v) { return v.y > u.y || (v.y == u.y && v.x > u.x); }

}  // namespace

void drawSoftwareTriangles(SDL_Surface* target, const SDL_Rect* clip, const void* pixelsIn, int width, int height,
                           int pitch, std::span<const SoftwareVertex> vertices, std::span<const int> indices,
                           SDL_Color tint, bool blend) {
    if (!target || !pixelsIn || width <= 0 || height <= 0) return;
    const auto* pixels = static_cast<const uint8_t*>(pixelsIn);
    SDL_Rect bounds{0, 0, target->w, target->h};
    if (clip && !SDL_IntersectRect(&bounds, clip, &bounds)) return;
    const SampledPicture picture{pixels, width, height, pitch};
    const SpanStyle style(*target->format, tint, blend);
    const auto fixed = [](float v) { return static_cast<int32_t>(std::lround(v * 65536.0f)); };

    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (indices[i] < 0 || indices[i + 1] < 0 || indices[i + 2] < 0) continue;
        const size_t ia = static_cast<size_t>(indices[i]), ib = static_cast<size_t>(indices[i + 1]),
                     ic = static_cast<size_t>(indices[i + 2]);
        if (ia >= vertices.size() || ib >= vertices.size() || ic >= vertices.size()) continue;
        SoftwareVertex a = vertices[ia], b = vertices[ib], c = vertices[ic];
        float area = edge(a.position, b.position, c.position.x, c.position.y);
        if (std::fabs(area) < 1e-6f) continue;
        if (area < 0) {  // one winding for all, so that shared edges go opposite ways
            std::swap(b, c);
            area = -area;
        }
        const float ys[3] = {a.position.y, b.position.y, c.position.y};
        const float xs[3] = {a.position.x, b.position.x, c.position.x};
        const int yFirst = std::max(bounds.y, static_cast<int>(std::floor(*std::min_element(ys, ys + 3))));
        const int yLast = std::min(bounds.y + bounds.h - 1, static_cast<int>(std::ceil(*std::max_element(ys, ys + 3))));
        const int xFirst = std::max(bounds.x, static_cast<int>(std::floor(*std::min_element(xs, xs + 3))));
        const int xLast = std::min(bounds.x + bounds.w - 1, static_cast<int>(std::ceil(*std::max_element(xs, xs + 3))));
        if (xFirst > xLast || yFirst > yLast) continue;
        // Edge values at pixel centres: w0 across from a, w1 from b, w2 from c; each grows by
        // a constant step along x. The texel is their weighted mean of the corners' texels.
        const bool own0 = ownsEdge(b.position, c.position), own1 = ownsEdge(c.position, a.position),
                   own2 = ownsEdge(a.position, b.position);
        const float d0 = -(c.position.y - b.position.y), d1 = -(a.position.y - c.position.y),
                    d2 = -(b.position.y - a.position.y);
        const float inv = 1.0f / area;
        const float uxStep = (d0 * a.texel.x + d1 * b.texel.x + d2 * c.texel.x) * inv;
        const float uyStep = (d0 * a.texel.y + d1 * b.texel.y + d2 * c.texel.y) * inv;
        const int32_t fxStep = fixed(uxStep), fyStep = fixed(uyStep);
        for (int y = yFirst; y <= yLast; ++y) {
            const float py = static_cast<float>(y) + 0.5f, px = static_cast<float>(xFirst) + 0.5f;
            float w0 = edge(b.position, c.position, px, py), w1 = edge(c.position, a.position, px, py),
                  w2 = edge(a.position, b.position, px, py);
            // The span of pixel centres inside all three edges: each edge value is linear in x.
            float lo = 0, hi = static_cast<float>(xLast - xFirst);
            auto within = [&](float w, float d, bool own) {
                if (d == 0) {
                    if (w < 0 || (w == 0 && !own)) hi = -1;
                    return;
                }
                float at = -w / d;  // where the edge value is 0, in pixels from xFirst
                if (d > 0) {
                    float first = std::ceil(at);
                    if (first == at && !own) first += 1;
                    lo = std::max(lo, first);
                } else {
                    float last = std::floor(at);
                    if (last == at && !own) last -= 1;
                    hi = std::min(hi, last);
                }
            };
            within(w0, d0, own0);
            within(w1, d1, own1);
            within(w2, d2, own2);
            if (lo > hi) continue;
            const int skip = static_cast<int>(lo);
            int x = xFirst + skip;
            const int xEnd = xFirst + static_cast<int>(hi);
            w0 += d0 * static_cast<float>(skip), w1 += d1 * static_cast<float>(skip),
                w2 += d2 * static_cast<float>(skip);
            int32_t fx = fixed((w0 * a.texel.x + w1 * b.texel.x + w2 * c.texel.x) * inv - 0.5f);
            int32_t fy = fixed((w0 * a.texel.y + w1 * b.texel.y + w2 * c.texel.y) * inv - 0.5f);
            auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target->pixels) +
                                                    static_cast<ptrdiff_t>(y) * target->pitch);
            drawSampledSpan(row, x, xEnd, fx, fy, fxStep, fyStep, picture, style);
        }
    }
}

namespace {

// Four pixels' sixteen channels, as bytes and widened to 16 bits: the compiler turns the
// arithmetic on these into vector instructions on any processor that has them. Channel i of
// the four is byte i % 4 of its pixel's 32-bit value, as on little-endian processors.
static_assert(std::endian::native == std::endian::little);
using Channels8 = uint8_t __attribute__((vector_size(16)));
using Channels16 = uint16_t __attribute__((vector_size(32)));

// Four pixels at `pixels` become weighted + pixel * below, divided by 255 and rounded.
inline void blendFour(uint32_t* pixels, Channels16 weighted, uint64_t below) {
    Channels8 bytes;
    std::memcpy(&bytes, pixels, sizeof bytes);
    Channels16 v = __builtin_convertvector(bytes, Channels16) * static_cast<uint16_t>(below) + weighted + 128;
    v = (v + (v >> 8)) >> 8;
    bytes = __builtin_convertvector(v, Channels8);
    std::memcpy(pixels, &bytes, sizeof bytes);
}

}  // namespace

void fillSoftwareRect(SDL_Surface* target, const SDL_Rect* clip, SDL_Rect area, SDL_Color color) {
    if (!target || !target->pixels || target->format->BytesPerPixel != 4) return;
    const SDL_Rect whole{0, 0, target->w, target->h};
    if (!SDL_IntersectRect(&area, &whole, &area) || (clip && !SDL_IntersectRect(&area, clip, &area)) || color.a == 0)
        return;
    const SDL_PixelFormat* format = target->format;
    const uint32_t opaque = (uint32_t{color.r} << format->Rshift) | (uint32_t{color.g} << format->Gshift) |
                            (uint32_t{color.b} << format->Bshift) | (uint32_t{255} << format->Ashift);
    auto* rows = static_cast<uint8_t*>(target->pixels) + static_cast<ptrdiff_t>(area.y) * target->pitch;
    // The colour with full alpha weighs a, the pixel below 255 - a: alpha becomes a + below (1 - a).
    const uint64_t weighted = spread(opaque) * color.a, below = 255 - color.a;
    Channels16 weightedFour;
    for (int i = 0; i < 16; ++i) weightedFour[i] = static_cast<uint16_t>(((opaque >> (8 * (i % 4))) & 0xff) * color.a);
    for (int y = 0; y < area.h; ++y, rows += target->pitch) {
        auto* row = reinterpret_cast<uint32_t*>(rows) + area.x;
        if (color.a == 255) {
            std::fill(row, row + area.w, opaque);
            continue;
        }
        int x = 0;
        for (; x + 4 <= area.w; x += 4) blendFour(row + x, weightedFour, below);
        for (; x < area.w; ++x) row[x] = gather(divide255(weighted + spread(row[x]) * below));
    }
}

}  // namespace engine
