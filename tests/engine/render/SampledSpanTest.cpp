// A turned, scaled or mirrored picture is drawn row by row, four pixels at a time where it
// can. Every pixel must come out as the plain one-pixel-at-a-time bilinear sampling, tinting
// and blending makes it (within 2 on every channel), wherever the row starts and ends, near the
// picture's edges and beyond them, in both orders of a pixel's bytes; pixels outside the span
// stay as they were.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/SampledSpan.h"

namespace playhouse::testing {
namespace {

using engine::SampledPicture;
using engine::SpanStyle;

// The plain arithmetic, one pixel and one channel at a time: 8-bit weights from the top of the
// position's fraction, products rounded down, the tint and the blend divided by 255 and rounded,
// samples beyond the picture taken from its edge.
uint32_t expectedPixel(const std::vector<uint32_t>& picture, int width, int height, int32_t fx, int32_t fy,
                       uint32_t below, const SDL_PixelFormat& format, SDL_Color tint, bool blend) {
    auto texel = [&](int x, int y) {
        return picture[static_cast<size_t>(std::clamp(y, 0, height - 1) * width + std::clamp(x, 0, width - 1))];
    };
    auto byteOf = [](uint32_t p, int k) { return static_cast<int>((p >> (8 * k)) & 0xff); };
    auto lerp = [](int a, int b, int w) { return (a * (256 - w) + b * w) >> 8; };
    auto divide255 = [](int v) { return static_cast<int>(std::lround(v / 255.0)); };
    const int x = fx >> 16, y = fy >> 16, wx = (fx >> 8) & 0xff, wy = (fy >> 8) & 0xff;
    const int alphaByte = format.Ashift / 8;
    int tintOf[4];
    tintOf[format.Rshift / 8] = tint.r;
    tintOf[format.Gshift / 8] = tint.g;
    tintOf[format.Bshift / 8] = tint.b;
    tintOf[alphaByte] = tint.a;
    int colour[4];
    for (int k = 0; k < 4; ++k) {
        colour[k] = lerp(lerp(byteOf(texel(x, y), k), byteOf(texel(x + 1, y), k), wx),
                         lerp(byteOf(texel(x, y + 1), k), byteOf(texel(x + 1, y + 1), k), wx), wy);
        colour[k] = divide255(colour[k] * tintOf[k]);
    }
    const int a = colour[alphaByte];
    uint32_t out = 0;
    for (int k = 0; k < 4; ++k) {
        int v = k == alphaByte ? 255 : colour[k];
        if (blend) v = divide255(v * a + byteOf(below, k) * (255 - a));
        out |= static_cast<uint32_t>(v) << (8 * k);
    }
    return out;
}

// 13 × 9 texels: an opaque flat block above a see-through flat block, a clear block, and a part
// where colour and alpha change from texel to texel (with some alphas of 0 and 255 among them).
std::vector<uint32_t> makePicture(const SDL_PixelFormat& format, int width, int height) {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (x < 5 && y < 5)
                pixels.push_back(SDL_MapRGBA(&format, 200, 80, 40, 255));
            else if (x < 5)
                pixels.push_back(SDL_MapRGBA(&format, 60, 170, 90, 120));
            else if (x >= 9 && y >= 4)
                pixels.push_back(SDL_MapRGBA(&format, 10, 20, 30, 0));
            else
                pixels.push_back(SDL_MapRGBA(&format, static_cast<Uint8>(x * 19 + y * 7),
                                             static_cast<Uint8>(255 - x * 13), static_cast<Uint8>(y * 29),
                                             static_cast<Uint8>((x * 53 + y * 31) % 6 * 51)));
        }
    return pixels;
}

int32_t fixed(double v) { return static_cast<int32_t>(std::lround(v * 65536)); }

TEST(SampledSpan, EveryPixelIsThePlainSampleWithinTwo) {
    struct Span {
        const char* what;
        double x, y, stepX, stepY;  // texel position of the first pixel, and its step
        int first, last;            // the pixels drawn of a row of 40
    } spans[] = {
        {"upright at texel centres", 0, 0, 1, 0, 0, 11},
        {"turned a third of a right angle", 0.3, 0.2, std::cos(0.52), std::sin(0.52), 3, 14},
        {"shrunk and turned", 0.1, 7.6, 0.83, -0.41, 5, 21},
        {"enlarged", 1.2, 1.7, 0.23, 0.05, 0, 39},
        {"mirrored", 11.9, 2.5, -0.97, 0.11, 2, 13},
        {"from beyond the left and top edges", -0.5, -0.5, 0.61, 0.37, 0, 23},
        {"past the right and bottom edges", 9.5, 6.1, 0.7, 0.4, 6, 17},
        {"inside the flat block", 0.5, 0.5, 0.25, 0.125, 1, 16},
        {"inside the clear block", 9.2, 4.3, 0.2, 0.2, 4, 19},
        {"inside the see-through flat block", 0.5, 5.5, 0.2, 0.1, 0, 15},
        {"one pixel", 3.3, 3.8, 1, 0, 7, 7},
        {"three pixels", 5.1, 2.2, 0.9, 0.3, 30, 32},
        {"a group that crosses the right edge", 11.0, 1.0, 1.0, 0, 10, 13},
    };
    struct Style {
        const char* what;
        SDL_Color tint;
        bool blend;
        bool keep = false;  // kept with their alpha into a clear row, then blended (as kept turned pictures are)
    } styles[] = {
        {"blended", {255, 255, 255, 255}, true},
        {"blended, tinted and see-through", {250, 128, 40, 140}, true},
        {"copied", {255, 255, 255, 255}, false},
        {"copied and tinted", {90, 255, 170, 255}, false},
        {"kept, then blended", {255, 255, 255, 255}, true, true},
        {"kept tinted and see-through, then blended", {250, 128, 40, 140}, true, true},
    };
    const int width = 13, height = 9;
    for (Uint32 formatName : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGBA8888}) {
        SDL_PixelFormat* format = SDL_AllocFormat(formatName);
        ASSERT_NE(format, nullptr);
        const std::vector<uint32_t> texels = makePicture(*format, width, height);
        const SampledPicture picture{reinterpret_cast<const uint8_t*>(texels.data()), width, height, width * 4};
        for (const Style& style : styles)
            for (const Span& span : spans) {
                SCOPED_TRACE(std::string(SDL_GetPixelFormatName(formatName)) + ", " + style.what + ", " + span.what);
                std::vector<uint32_t> row(40);
                for (int x = 0; x < 40; ++x)
                    row[static_cast<size_t>(x)] =
                        SDL_MapRGBA(format, static_cast<Uint8>(x * 31), static_cast<Uint8>(90 + x),
                                    static_cast<Uint8>(255 - x * 5), static_cast<Uint8>(x * 47 % 256));
                const std::vector<uint32_t> before = row;
                const int32_t fx = fixed(span.x), fy = fixed(span.y), stepX = fixed(span.stepX),
                              stepY = fixed(span.stepY);
                const SpanStyle spanStyle(*format, style.tint, style.blend, style.keep);
                if (style.keep) {
                    std::vector<uint32_t> kept(40, 0);
                    engine::drawSampledSpan(kept.data(), span.first, span.last, fx, fy, stepX, stepY, picture,
                                            spanStyle);
                    engine::blendSampledRow(row.data() + span.first, kept.data() + span.first,
                                            span.last - span.first + 1, spanStyle.alphaByte);
                } else {
                    engine::drawSampledSpan(row.data(), span.first, span.last, fx, fy, stepX, stepY, picture,
                                            spanStyle);
                }
                for (int x = 0; x < 40; ++x) {
                    const size_t i = static_cast<size_t>(x);
                    const int k = x - span.first;
                    const uint32_t want = x < span.first || x > span.last
                                              ? before[i]
                                              : expectedPixel(texels, width, height, fx + k * stepX, fy + k * stepY,
                                                              before[i], *format, style.tint, style.blend);
                    for (int c = 0; c < 4; ++c) {
                        const int got = static_cast<int>((row[i] >> (8 * c)) & 0xff);
                        const int expected = static_cast<int>((want >> (8 * c)) & 0xff);
                        ASSERT_LE(std::abs(got - expected), 2) << "pixel " << x << ", byte " << c;
                    }
                }
            }
        SDL_FreeFormat(format);
    }
}

}  // namespace
}  // namespace playhouse::testing
