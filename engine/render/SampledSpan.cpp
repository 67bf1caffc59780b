#include "engine/render/SampledSpan.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

#if defined(__SSE2__)

// Four pixels at once with SSE2, which every 64-bit x86 processor has: each channel widened to
// 16 bits, two pixels to a register.

// The texels around four samples: `top01` is [top left of 0, of 1, top right of 0, of 1], and
// so on for samples 2 and 3 and for the bottom row.
struct Texels4 {
    __m128i top01, top23, bottom01, bottom23;
};

inline __m128i loadPair(const uint8_t* at) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(at)); }

// [w, w, v, v] in 32 bits to w over the first pixel's four 16-bit channels, v over the second's.
inline __m128i spread(__m128i pairs) { return _mm_or_si128(pairs, _mm_slli_epi32(pairs, 16)); }

inline __m128i lerp4(__m128i a, __m128i b, __m128i w) {
    const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(256), w);
    return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(a, rest), _mm_mullo_epi16(b, w)), 8);
}
inline __m128i divide255x8(__m128i v) {
    v = _mm_add_epi16(v, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), 8);
}

// How pixels are put down: blended over what is there, copied with full alpha, or kept as
// sampled (with their own alpha).
enum Put { kBlend, kCopy, kKeep };

// How a span is drawn, fixed for all its pixels so that the loop has no choices to make.
template <int AlphaByte, Put Mode, bool Tinted>
class FourAtOnce {
public:
    static constexpr bool Blend = Mode == kBlend, Keep = Mode == kKeep;
    static constexpr uint32_t kAlpha = 0xffu << (8 * AlphaByte);

    explicit FourAtOnce(const SpanStyle& style) {
        const __m128i bytes = _mm_setr_epi8(static_cast<char>(style.tint[0]), static_cast<char>(style.tint[1]),
                                            static_cast<char>(style.tint[2]), static_cast<char>(style.tint[3]), 0, 0, 0,
                                            0, 0, 0, 0, 0, 0, 0, 0, 0);
        tint_ = _mm_unpacklo_epi8(_mm_shuffle_epi32(bytes, 0), _mm_setzero_si128());
        fullAlpha_ = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(kAlpha)), _mm_setzero_si128());
    }

    // Pixels out[0 .. count - 1] (count 1 to 4), sampled at (fx[k], fy[k]) from texels `t`.
    void put(uint32_t* out, int count, const Texels4& t, __m128i fx, __m128i fy) const {
        const __m128i zero = _mm_setzero_si128();
        // Four clear texels each: nothing changes, whatever the tint (kept samples go into
        // a buffer of clear pixels).
        if constexpr (Blend || Keep) {
            const __m128i any = _mm_or_si128(_mm_or_si128(t.top01, t.top23), _mm_or_si128(t.bottom01, t.bottom23));
            const __m128i clear = _mm_cmpeq_epi32(_mm_and_si128(any, _mm_set1_epi32(static_cast<int>(kAlpha))), zero);
            if (_mm_movemask_epi8(clear) == 0xffff) return;
        }
        __m128i result;
        // Inside one colour, opaque or copied: the colour itself.
        const __m128i first = _mm_shuffle_epi32(t.top01, 0);
        const __m128i same =
            _mm_and_si128(_mm_and_si128(_mm_cmpeq_epi32(t.top01, first), _mm_cmpeq_epi32(t.top23, first)),
                          _mm_and_si128(_mm_cmpeq_epi32(t.bottom01, first), _mm_cmpeq_epi32(t.bottom23, first)));
        const uint32_t colour = static_cast<uint32_t>(_mm_cvtsi128_si32(first));
        if (!Tinted && _mm_movemask_epi8(same) == 0xffff && (Mode == kCopy || (colour & kAlpha) == kAlpha)) {
            result = _mm_set1_epi32(static_cast<int>(colour | kAlpha));
        } else {
            const __m128i wx = _mm_and_si128(_mm_srai_epi32(fx, 8), _mm_set1_epi32(0xff));
            const __m128i wy = _mm_and_si128(_mm_srai_epi32(fy, 8), _mm_set1_epi32(0xff));
            __m128i below = zero;
            if constexpr (Blend) {
                if (count == 4) {
                    below = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out));
                } else {
                    alignas(16) uint32_t pixels[4] = {};
                    std::copy(out, out + count, pixels);
                    below = _mm_load_si128(reinterpret_cast<const __m128i*>(pixels));
                }
            }
            const __m128i result01 = shade(t.top01, t.bottom01, spread(_mm_unpacklo_epi32(wx, wx)),
                                           spread(_mm_unpacklo_epi32(wy, wy)), _mm_unpacklo_epi8(below, zero));
            const __m128i result23 = shade(t.top23, t.bottom23, spread(_mm_unpackhi_epi32(wx, wx)),
                                           spread(_mm_unpackhi_epi32(wy, wy)), _mm_unpackhi_epi8(below, zero));
            result = _mm_packus_epi16(result01, result23);
        }
        if (count == 4) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out), result);
            return;
        }
        alignas(16) uint32_t pixels[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(pixels), result);
        std::copy(pixels, pixels + count, out);
    }

private:
    // Two pixels from their texels ([left 0, left 1, right 0, right 1] of each row), their
    // weights and the pixels below, as 16-bit channels.
    __m128i shade(__m128i top, __m128i bottom, __m128i wx, __m128i wy, __m128i below) const {
        const __m128i zero = _mm_setzero_si128();
        const __m128i upper = lerp4(_mm_unpacklo_epi8(top, zero), _mm_unpackhi_epi8(top, zero), wx);
        const __m128i lower = lerp4(_mm_unpacklo_epi8(bottom, zero), _mm_unpackhi_epi8(bottom, zero), wx);
        __m128i colour = lerp4(upper, lower, wy);
        if constexpr (Tinted) colour = divide255x8(_mm_mullo_epi16(colour, tint_));
        if constexpr (Keep) {
            return colour;
        } else if constexpr (!Blend) {
            return _mm_or_si128(colour, fullAlpha_);
        } else {
            // (colour with full alpha) a + below (255 - a), over 255: alpha becomes a + below (1 - a).
            constexpr int a = _MM_SHUFFLE(AlphaByte, AlphaByte, AlphaByte, AlphaByte);
            const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(colour, a), a);
            const __m128i over = _mm_add_epi16(_mm_mullo_epi16(_mm_or_si128(colour, fullAlpha_), alpha),
                                               _mm_mullo_epi16(below, _mm_sub_epi16(_mm_set1_epi16(255), alpha)));
            return divide255x8(over);
        }
    }

    __m128i tint_, fullAlpha_;
};

template <int AlphaByte, Put Mode, bool Tinted>
void drawSpan(uint32_t* row, int first, int last, int32_t fx, int32_t fy, int32_t stepX, int32_t stepY,
              const SampledPicture& picture, const SpanStyle& style) {
    const FourAtOnce<AlphaByte, Mode, Tinted> four(style);
    const uint8_t* pixels = picture.pixels;
    const ptrdiff_t pitch = picture.pitch;
    const int width = picture.width, height = picture.height;
    const uint32_t lastX = static_cast<uint32_t>(width - 1), lastY = static_cast<uint32_t>(height - 1);
    // A sample at texel x needs x and x + 1 inside the picture (likewise y).
    const auto inside = [&](int32_t x, int32_t y) {
        return static_cast<uint32_t>(x >> 16) < lastX && static_cast<uint32_t>(y >> 16) < lastY;
    };
    const auto at = [&](int32_t x, int32_t y) { return pixels + (y >> 16) * pitch + (x >> 16) * 4; };
    const auto clamped = [&](int x, int y) {
        uint32_t p;
        std::memcpy(&p, pixels + std::clamp(y, 0, height - 1) * pitch + std::clamp(x, 0, width - 1) * 4, 4);
        return static_cast<int>(p);
    };
    __m128i xs = _mm_setr_epi32(fx, fx + stepX, fx + 2 * stepX, fx + 3 * stepX);
    __m128i ys = _mm_setr_epi32(fy, fy + stepY, fy + 2 * stepY, fy + 3 * stepY);
    const __m128i stepsX = _mm_set1_epi32(4 * stepX), stepsY = _mm_set1_epi32(4 * stepY);
    for (int x = first; x <= last; x += 4) {
        const int count = std::min(4, last - x + 1);
        Texels4 t;
        // Positions are linear along the row: when a group's two ends are inside, all are.
        const int32_t x3 = fx + 3 * stepX, y3 = fy + 3 * stepY;
        if (count == 4 && inside(fx, fy) && inside(x3, y3)) {
            const uint8_t *a0 = at(fx, fy), *a1 = at(fx + stepX, fy + stepY), *a2 = at(fx + 2 * stepX, fy + 2 * stepY),
                          *a3 = at(x3, y3);
            t.top01 = _mm_unpacklo_epi32(loadPair(a0), loadPair(a1));
            t.top23 = _mm_unpacklo_epi32(loadPair(a2), loadPair(a3));
            t.bottom01 = _mm_unpacklo_epi32(loadPair(a0 + pitch), loadPair(a1 + pitch));
            t.bottom23 = _mm_unpacklo_epi32(loadPair(a2 + pitch), loadPair(a3 + pitch));
        } else {
            // At the picture's edges: each texel clamped to the picture (and the last sample
            // repeated past the end of the row).
            int tx[4], ty[4];
            for (int k = 0; k < 4; ++k) {
                const int step = std::min(k, count - 1);
                tx[k] = (fx + step * stepX) >> 16;
                ty[k] = (fy + step * stepY) >> 16;
            }
            auto row4 = [&](int a, int b, int dy) {
                return _mm_setr_epi32(clamped(tx[a], ty[a] + dy), clamped(tx[b], ty[b] + dy),
                                      clamped(tx[a] + 1, ty[a] + dy), clamped(tx[b] + 1, ty[b] + dy));
            };
            t = {row4(0, 1, 0), row4(2, 3, 0), row4(0, 1, 1), row4(2, 3, 1)};
        }
        four.put(row + x, count, t, xs, ys);
        fx += 4 * stepX;
        fy += 4 * stepY;
        xs = _mm_add_epi32(xs, stepsX);
        ys = _mm_add_epi32(ys, stepsY);
    }
}

template <int AlphaByte>
void drawSpanFor(uint32_t* row, int first, int last, int32_t fx, int32_t fy, int32_t stepX, int32_t stepY,
                 const SampledPicture& picture, const SpanStyle& style) {
    const Put mode = style.keep ? kKeep : style.blend ? kBlend : kCopy;
    if (mode == kBlend && style.tinted)
        return drawSpan<AlphaByte, kBlend, true>(row, first, last, fx, fy, stepX, stepY, picture, style);
    if (mode == kBlend)
        return drawSpan<AlphaByte, kBlend, false>(row, first, last, fx, fy, stepX, stepY, picture, style);
    if (mode == kKeep && style.tinted)
        return drawSpan<AlphaByte, kKeep, true>(row, first, last, fx, fy, stepX, stepY, picture, style);
    if (mode == kKeep) return drawSpan<AlphaByte, kKeep, false>(row, first, last, fx, fy, stepX, stepY, picture, style);
    if (style.tinted) return drawSpan<AlphaByte, kCopy, true>(row, first, last, fx, fy, stepX, stepY, picture, style);
    return drawSpan<AlphaByte, kCopy, false>(row, first, last, fx, fy, stepX, stepY, picture, style);
}

// Samples kept with their alpha, blended over a row four at a time: the arithmetic of
// FourAtOnce's blend.
template <int AlphaByte>
void blendRow(uint32_t* row, const uint32_t* samples, int count) {
    constexpr uint32_t kAlpha = 0xffu << (8 * AlphaByte);
    const __m128i zero = _mm_setzero_si128(), alphaMask = _mm_set1_epi32(static_cast<int>(kAlpha));
    const __m128i fullAlpha = _mm_unpacklo_epi8(alphaMask, zero);
    const auto blendTwo = [&](__m128i colour, __m128i below) {
        constexpr int a = _MM_SHUFFLE(AlphaByte, AlphaByte, AlphaByte, AlphaByte);
        const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(colour, a), a);
        return divide255x8(_mm_add_epi16(_mm_mullo_epi16(_mm_or_si128(colour, fullAlpha), alpha),
                                         _mm_mullo_epi16(below, _mm_sub_epi16(_mm_set1_epi16(255), alpha))));
    };
    for (int x = 0; x < count; x += 4) {
        const int n = std::min(4, count - x);
        alignas(16) uint32_t kept[4] = {}, below[4] = {};
        __m128i s, b;
        if (n == 4) {
            s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(samples + x));
        } else {
            std::copy(samples + x, samples + x + n, kept);
            s = _mm_load_si128(reinterpret_cast<const __m128i*>(kept));
        }
        const __m128i alphas = _mm_and_si128(s, alphaMask);
        __m128i result = s;  // four opaque samples cover what is below
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alphas, alphaMask)) != 0xffff) {
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(alphas, zero)) == 0xffff) continue;  // four clear ones
            if (n == 4) {
                b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
            } else {
                std::copy(row + x, row + x + n, below);
                b = _mm_load_si128(reinterpret_cast<const __m128i*>(below));
            }
            result = _mm_packus_epi16(blendTwo(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(b, zero)),
                                      blendTwo(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(b, zero)));
        }
        if (n == 4) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), result);
        } else {
            _mm_store_si128(reinterpret_cast<__m128i*>(kept), result);
            std::copy(kept, kept + n, row + x);
        }
    }
}

#else

// a + (b - a) w / 256, w from 0 to 255, rounded down: the weights are the top 8 bits of a
// texel position's fraction.
inline unsigned lerp(unsigned a, unsigned b, unsigned w) { return (a * (256 - w) + b * w) >> 8; }
// v / 255 rounded, for v up to 255 * 255.
inline unsigned divide255(unsigned v) {
    v += 128;
    return (v + (v >> 8)) >> 8;
}

// The picture's pixel at (x, y), clamped to its edges.
inline uint32_t texel(const SampledPicture& picture, int x, int y) {
    x = std::clamp(x, 0, picture.width - 1);
    y = std::clamp(y, 0, picture.height - 1);
    uint32_t p;
    std::memcpy(&p, picture.pixels + static_cast<ptrdiff_t>(y) * picture.pitch + x * 4, 4);
    return p;
}

inline unsigned byteOf(uint32_t pixel, int k) { return (pixel >> (8 * k)) & 0xff; }

// One pixel, channel by channel, for processors without the path above: the same arithmetic.
void putOne(uint32_t& out, int32_t fx, int32_t fy, const SampledPicture& picture, const SpanStyle& style) {
    const int x = fx >> 16, y = fy >> 16;
    const unsigned wx = (static_cast<uint32_t>(fx) >> 8) & 0xff, wy = (static_cast<uint32_t>(fy) >> 8) & 0xff;
    const uint32_t p00 = texel(picture, x, y), p10 = texel(picture, x + 1, y), p01 = texel(picture, x, y + 1),
                   p11 = texel(picture, x + 1, y + 1);
    unsigned colour[4];
    for (int k = 0; k < 4; ++k) {
        colour[k] = lerp(lerp(byteOf(p00, k), byteOf(p10, k), wx), lerp(byteOf(p01, k), byteOf(p11, k), wx), wy);
        if (style.tinted) colour[k] = divide255(colour[k] * style.tint[k]);
    }
    const unsigned a = colour[style.alphaByte];
    uint32_t result = 0;
    for (int k = 0; k < 4; ++k) {
        unsigned v = k == style.alphaByte && !style.keep ? 255 : colour[k];
        // (colour with full alpha) a + below (255 - a), over 255: alpha becomes a + below (1 - a).
        if (style.blend && !style.keep) v = divide255(v * a + byteOf(out, k) * (255 - a));
        result |= v << (8 * k);
    }
    out = result;
}

#endif

}  // namespace

SpanStyle::SpanStyle(const SDL_PixelFormat& format, SDL_Color colour, bool blendPixels, bool keepSamples)
    : alphaByte(format.Ashift / 8), blend(blendPixels), keep(keepSamples) {
    tint[format.Rshift / 8] = colour.r;
    tint[format.Gshift / 8] = colour.g;
    tint[format.Bshift / 8] = colour.b;
    tint[alphaByte] = colour.a;
    tinted = colour.r != 255 || colour.g != 255 || colour.b != 255 || colour.a != 255;
}

void drawSampledSpan(uint32_t* row, int first, int last, int32_t fx, int32_t fy, int32_t stepX, int32_t stepY,
                     const SampledPicture& picture, const SpanStyle& style) {
    if (first > last || !picture.pixels || picture.width <= 0 || picture.height <= 0) return;
#if defined(__SSE2__)
    // 32-bit pixel formats keep alpha in the first or the last byte.
    if (style.alphaByte == 0) return drawSpanFor<0>(row, first, last, fx, fy, stepX, stepY, picture, style);
    return drawSpanFor<3>(row, first, last, fx, fy, stepX, stepY, picture, style);
#else
    for (int x = first; x <= last; ++x, fx += stepX, fy += stepY) putOne(row[x], fx, fy, picture, style);
#endif
}

void blendSampledRow(uint32_t* row, const uint32_t* samples, int count, int alphaByte) {
    if (count <= 0) return;
#if defined(__SSE2__)
    if (alphaByte == 0) return blendRow<0>(row, samples, count);
    return blendRow<3>(row, samples, count);
#else
    for (int x = 0; x < count; ++x) {
        const unsigned a = byteOf(samples[x], alphaByte);
        uint32_t result = 0;
        for (int k = 0; k < 4; ++k) {
            const unsigned v = k == alphaByte ? 255 : byteOf(samples[x], k);
            result |= divide255(v * a + byteOf(row[x], k) * (255 - a)) << (8 * k);
        }
        row[x] = result;
    }
#endif
}

}  // namespace engine
