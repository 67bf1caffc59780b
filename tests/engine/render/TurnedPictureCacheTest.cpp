// A turned picture drawn again exactly as before is blended from the samples kept the second
// time it was drawn. Every pixel must come out as sampling the picture anew makes it (within 2
// on every channel), whatever the quad, tint, blending, clip or pixel order; any change of the
// quad or its texture is drawn anew; and what is kept goes with its texture, when it is no
// longer drawn, and stays within the budget.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/SoftwareQuad.h"
#include "engine/render/TurnedPictureCache.h"
#include "tests/engine/render/RenderFixture.h"

namespace playhouse::testing {
namespace {

using engine::SoftwareQuad;
using engine::TurnedPictureCache;

constexpr int kWidth = 37, kHeight = 23, kTarget = 64;

// A streaming texture of a software renderer, its pixels a picture with an opaque block, a
// see-through band, a row of opaque texels with clear ones between, a part where colour and
// alpha change from texel to texel, and a clear margin.
class Picture {
public:
    Picture(SDL_Renderer* renderer, Uint32 format, int seed) {
        texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, kWidth, kHeight);
        SDL_PixelFormat* f = SDL_AllocFormat(format);
        void* locked = nullptr;
        if (!texture || !f || SDL_LockTexture(texture, nullptr, &locked, &pitch) != 0) return;
        pixels = static_cast<uint8_t*>(locked);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                Uint32 p = SDL_MapRGBA(f, static_cast<Uint8>(x * 7 + seed), static_cast<Uint8>(y * 11),
                                       static_cast<Uint8>(x * y + seed), static_cast<Uint8>((x * 37 + y * 17) % 256));
                if (x < 3 || y < 2 || x >= kWidth - 2)
                    p = SDL_MapRGBA(f, 9, 8, 7, 0);
                else if (x < 15 && y < 12)
                    p = SDL_MapRGBA(f, 200, static_cast<Uint8>(60 + seed), 30, 255);
                else if (y >= 18)
                    p = SDL_MapRGBA(f, 40, 160, 220, 100);
                else if (y == 15)  // opaque texels of many colours, every third one clear
                    p = SDL_MapRGBA(f, static_cast<Uint8>(x * 13), 90, static_cast<Uint8>(255 - x * 5),
                                    x % 3 == 0 ? 0 : 255);
                reinterpret_cast<Uint32*>(pixels + y * pitch)[x] = p;
            }
        SDL_FreeFormat(f);
    }
    ~Picture() {
        if (texture) SDL_DestroyTexture(texture);
    }
    SDL_Texture* texture = nullptr;
    uint8_t* pixels = nullptr;
    int pitch = 0;
};

// The surfaces, a renderer to make textures with, and the pattern below every drawing.
class Surfaces {
public:
    explicit Surfaces(Uint32 format)
        : pattern(SDL_CreateRGBSurfaceWithFormat(0, kTarget, kTarget, 32, format)),
          drawn(SDL_CreateRGBSurfaceWithFormat(0, kTarget, kTarget, 32, format)),
          expected(SDL_CreateRGBSurfaceWithFormat(0, kTarget, kTarget, 32, format)),
          renderer(SDL_CreateSoftwareRenderer(pattern)) {
        SDL_SetSurfaceBlendMode(pattern, SDL_BLENDMODE_NONE);  // copied as it is
        for (int y = 0; y < kTarget; ++y)
            for (int x = 0; x < kTarget; ++x)
                at(pattern, x, y) = SDL_MapRGBA(pattern->format, static_cast<Uint8>(x * 4), static_cast<Uint8>(y * 3),
                                                static_cast<Uint8>(x ^ y), static_cast<Uint8>(100 + (x + y) % 156));
    }
    ~Surfaces() {
        SDL_DestroyRenderer(renderer);
        for (SDL_Surface* s : {pattern, drawn, expected}) SDL_FreeSurface(s);
    }
    static Uint32& at(SDL_Surface* s, int x, int y) { return static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x]; }
    void reset(SDL_Surface* s) { SDL_BlitSurface(pattern, nullptr, s, nullptr); }

    // `quad` of `picture` drawn anew into `expected`, over the pattern.
    void drawExpected(const Picture& picture, const SoftwareQuad& quad, const SDL_Rect* clip) {
        reset(expected);
        engine::drawSoftwareQuad(expected, clip, picture.pixels, kWidth, kHeight, picture.pitch, quad);
    }
    // `quad` drawn through `cache` into `drawn`, over the pattern.
    void drawCached(TurnedPictureCache& cache, const Picture& picture, const SoftwareQuad& quad, const SDL_Rect* clip) {
        reset(drawn);
        cache.draw(drawn, clip, picture.texture, picture.pixels, kWidth, kHeight, picture.pitch, quad);
    }
    ::testing::AssertionResult same() {
        for (int y = 0; y < kTarget; ++y)
            for (int x = 0; x < kTarget; ++x)
                for (int c = 0; c < 4; ++c) {
                    const int got = static_cast<int>((at(drawn, x, y) >> (8 * c)) & 0xff);
                    const int want = static_cast<int>((at(expected, x, y) >> (8 * c)) & 0xff);
                    if (std::abs(got - want) > 2)
                        return ::testing::AssertionFailure()
                               << "pixel (" << x << ", " << y << ") byte " << c << " is " << got << ", not " << want;
                }
        return ::testing::AssertionSuccess();
    }

    SDL_Surface *pattern, *drawn, *expected;
    SDL_Renderer* renderer;
};

// The picture turned by `degrees` and scaled by `scale` around (cx, cy), drawing the texel
// rectangle (u0, v0)-(u1, v1); surface y grows downwards.
SoftwareQuad turned(float degrees, float scale, float cx = 30, float cy = 28, float u0 = 0, float v0 = 0,
                    float u1 = kWidth, float v1 = kHeight) {
    const float a = degrees * 3.14159265f / 180, c = std::cos(a) * scale, s = std::sin(a) * scale;
    const float w = kWidth, h = kHeight;
    auto corner = [&](float x, float y) { return SDL_FPoint{cx + x * c - y * s, cy + x * s + y * c}; };
    SoftwareQuad q;
    q.corners = {corner(-w / 2, h / 2), corner(w / 2, h / 2), corner(-w / 2, -h / 2)};
    q.texelAtBottomLeft = {u0, v1};
    q.texelAtBottomRight = {u1, v1};
    q.texelAtTopLeft = {u0, v0};
    return q;
}

TEST(TurnedPictureCache, DrawnAgainEveryPixelIsWhatSamplingAnewMakesIt) {
    struct Case {
        const char* what;
        SoftwareQuad quad;
        std::optional<SDL_Rect> clip;
    } cases[] = {
        {"upright on whole pixels: the samples are the texels", turned(0, 1, 30.5f, 28.5f), {}},
        {"turned a third of a right angle", turned(30, 1), {}},
        {"enlarged and turned back", turned(-107, 1.6f), {}},
        {"shrunk", turned(12, 0.55f), {}},
        {"mirrored", turned(200, 1, 30, 28, kWidth, 0, 0, kHeight), {}},
        {"a part of the picture", turned(45, 1.3f, 30, 28, 5.5f, 3, 30, 20), {}},
        {"partly beyond the surface's edges", turned(70, 1.4f, 4, 60), {}},
        {"within a clip", turned(33, 1.2f), SDL_Rect{20, 13, 21, 30}},
        {"tinted and see-through",
         [] {
             SoftwareQuad q = turned(150, 0.9f);
             q.tint = {250, 120, 60, 140};
             return q;
         }(),
         {}},
        {"copied, opaque",
         [] {
             SoftwareQuad q = turned(80, 1.1f);
             q.blend = false;
             return q;
         }(),
         {}},
    };
    for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGBA8888}) {
        Surfaces surfaces(format);
        ASSERT_NE(surfaces.renderer, nullptr) << SDL_GetError();
        const Picture picture(surfaces.renderer, format, 0);
        ASSERT_NE(picture.pixels, nullptr) << SDL_GetError();
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(SDL_GetPixelFormatName(format)) + ", " + c.what);
            const SDL_Rect* clip = c.clip ? &*c.clip : nullptr;
            surfaces.drawExpected(picture, c.quad, clip);
            TurnedPictureCache cache;
            // Noted the first time, kept the second, blended from what is kept after that.
            for (size_t time = 1; time <= 3; ++time) {
                SCOPED_TRACE("time " + std::to_string(time));
                surfaces.drawCached(cache, picture, c.quad, clip);
                EXPECT_TRUE(surfaces.same());
                EXPECT_EQ(cache.keptCount(), time >= 2 ? 1u : 0u);
                cache.endFrame();
            }
        }
    }
}

TEST(TurnedPictureCache, AnyChangeOfTheQuadOrItsTextureIsDrawnAnew) {
    const SoftwareQuad kept = turned(30, 1);
    struct Case {
        const char* what;
        SoftwareQuad quad;
        bool otherTexture = false;
        std::optional<SDL_Rect> clip;
    } cases[] = {
        {"moved a quarter of a pixel", turned(30, 1, 30.25f, 28), false, {}},
        {"turned a little further", turned(30.5f, 1), false, {}},
        {"scaled a little", turned(30, 1.02f), false, {}},
        {"another part of the picture", turned(30, 1, 30, 28, 1, 0, kWidth, kHeight), false, {}},
        {"tinted",
         [&] {
             SoftwareQuad q = kept;
             q.tint = {255, 255, 255, 128};
             return q;
         }(),
         false,
         {}},
        {"copied instead of blended",
         [&] {
             SoftwareQuad q = kept;
             q.blend = false;
             return q;
         }(),
         false,
         {}},
        {"another texture", kept, true, {}},
        {"within a clip", kept, false, SDL_Rect{0, 0, 30, 64}},
    };
    Surfaces surfaces(SDL_PIXELFORMAT_ARGB8888);
    const Picture picture(surfaces.renderer, SDL_PIXELFORMAT_ARGB8888, 0);
    const Picture other(surfaces.renderer, SDL_PIXELFORMAT_ARGB8888, 90);
    ASSERT_NE(picture.pixels, nullptr);
    ASSERT_NE(other.pixels, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TurnedPictureCache cache;
        surfaces.drawCached(cache, picture, kept, nullptr);
        surfaces.drawCached(cache, picture, kept, nullptr);
        ASSERT_EQ(cache.keptCount(), 1u);
        const Picture& drawnPicture = c.otherTexture ? other : picture;
        const SDL_Rect* clip = c.clip ? &*c.clip : nullptr;
        surfaces.drawExpected(drawnPicture, c.quad, clip);
        for (int time = 1; time <= 2; ++time) {  // noted, then kept beside the first
            surfaces.drawCached(cache, drawnPicture, c.quad, clip);
            EXPECT_TRUE(surfaces.same()) << "time " << time;
        }
        EXPECT_EQ(cache.keptCount(), 2u);
    }
}

TEST(TurnedPictureCache, KeptSamplesGoWithTheirTextureWhenUndrawnAndPastTheBudget) {
    Surfaces surfaces(SDL_PIXELFORMAT_ARGB8888);
    const Picture picture(surfaces.renderer, SDL_PIXELFORMAT_ARGB8888, 0);
    const Picture other(surfaces.renderer, SDL_PIXELFORMAT_ARGB8888, 90);
    ASSERT_NE(picture.pixels, nullptr);
    ASSERT_NE(other.pixels, nullptr);
    const SoftwareQuad quad = turned(30, 1);
    auto keepBoth = [&](TurnedPictureCache& cache) {
        for (int time = 0; time < 2; ++time) {
            surfaces.drawCached(cache, picture, quad, nullptr);
            surfaces.drawCached(cache, other, quad, nullptr);
        }
    };

    {
        SCOPED_TRACE("a texture that goes");
        TurnedPictureCache cache;
        keepBoth(cache);
        ASSERT_EQ(cache.keptCount(), 2u);
        const size_t both = cache.bytes();
        cache.forget(other.texture);
        EXPECT_EQ(cache.keptCount(), 1u);
        EXPECT_GT(cache.bytes(), 0u);
        EXPECT_LT(cache.bytes(), both);
        cache.forget(picture.texture);
        EXPECT_EQ(cache.bytes(), 0u);
    }
    {
        SCOPED_TRACE("frames without drawing");
        TurnedPictureCache cache;
        keepBoth(cache);
        cache.endFrame();
        for (long frame = 1; frame <= TurnedPictureCache::kUnusedFramesBeforeDrop; ++frame) {
            EXPECT_EQ(cache.keptCount(), 2u) << "frame " << frame;
            surfaces.drawCached(cache, picture, quad, nullptr);  // only this one goes on being drawn
            cache.endFrame();
        }
        EXPECT_EQ(cache.keptCount(), 1u);
        surfaces.drawExpected(picture, quad, nullptr);
        surfaces.drawCached(cache, picture, quad, nullptr);
        EXPECT_TRUE(surfaces.same());
        // The frame it was drawn in, then frames without it.
        for (long frame = 0; frame <= TurnedPictureCache::kUnusedFramesBeforeDrop; ++frame) cache.endFrame();
        EXPECT_EQ(cache.keptCount(), 0u);
        EXPECT_EQ(cache.bytes(), 0u);
    }
    {
        SCOPED_TRACE("a budget for one");
        TurnedPictureCache one;
        surfaces.drawCached(one, picture, quad, nullptr);
        surfaces.drawCached(one, picture, quad, nullptr);
        TurnedPictureCache cache(one.bytes() + 16);
        keepBoth(cache);
        EXPECT_EQ(cache.keptCount(), 1u);
        EXPECT_LE(cache.bytes(), one.bytes() + 16);
        surfaces.drawExpected(other, quad, nullptr);
        surfaces.drawCached(cache, other, quad, nullptr);
        EXPECT_TRUE(surfaces.same());
    }
}

// The game's own path: a turned sprite drawn frame after frame looks the same every frame, and
// from the second frame on comes from what is kept, until the child goes to another place.
class TurnedSprite : public RenderFixture {};

TEST_F(TurnedSprite, LooksTheSameEveryFrameFromWhatIsKept) {
    auto& r = spriteAt("Cup", "cup.svg", {0.1f, -0.05f, 0});
    r.sceneObject().setLocalEulerAngles({0, 0, 33});
    r.sceneObject().setLocalScale({1.3f, 1.3f, 1});
    spriteAt("Ball", "ball.svg", {-0.4f, 0.3f, 0}, "Default", -1).sceneObject().setLocalEulerAngles({0, 0, -20});
    step();
    SDL_Surface* surface = target.softwareSurface();
    ASSERT_NE(surface, nullptr);
    const std::vector<Uint32> first(static_cast<Uint32*>(surface->pixels),
                                    static_cast<Uint32*>(surface->pixels) + surface->h * surface->pitch / 4);
    EXPECT_EQ(target.textures().turnedPictures().keptCount(), 0u);
    for (int frame = 2; frame <= 4; ++frame) {
        step();
        SCOPED_TRACE("frame " + std::to_string(frame));
        EXPECT_EQ(target.textures().turnedPictures().keptCount(), 2u);
        const auto* pixels = static_cast<const Uint32*>(surface->pixels);
        int differ = 0;
        for (size_t i = 0; i < first.size(); ++i)
            for (int c = 0; c < 4; ++c)
                differ += std::abs(static_cast<int>((pixels[i] >> (8 * c)) & 0xff) -
                                   static_cast<int>((first[i] >> (8 * c)) & 0xff)) > 2;
        EXPECT_EQ(differ, 0);
    }
    // Another place that draws neither: what was kept goes with the textures it does not draw.
    ASSERT_TRUE(loadSceneText(R"({"scene": "Elsewhere", "objects": []})"));
    setUpDrawing();
    step();
    EXPECT_EQ(target.textures().turnedPictures().keptCount(), 0u);
    EXPECT_EQ(target.textures().turnedPictures().bytes(), 0u);
}

}  // namespace
}  // namespace playhouse::testing
