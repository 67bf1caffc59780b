// The first frame of a scene rasterises its pictures together on worker threads. It must draw
// what drawing them one at a time draws, keep them in the cache folder as before, and a start
// with that folder must read them back the same.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/render/ParallelRaster.h"
#include "engine/render/RasterCache.h"
#include "tests/engine/render/RasterCacheFixture.h"

namespace playhouse::testing {
namespace {

namespace fs = std::filesystem;

bool samePixels(const SDL_Surface& a, const SDL_Surface& b) {
    if (a.w != b.w || a.h != b.h || a.format->format != b.format->format) return false;
    for (int y = 0; y < a.h; ++y)
        if (std::memcmp(static_cast<const uint8_t*>(a.pixels) + y * a.pitch,
                        static_cast<const uint8_t*>(b.pixels) + y * b.pitch, static_cast<size_t>(a.w) * 4) != 0)
            return false;
    return true;
}

class ParallelRaster : public RasterCacheFixture {
protected:
    struct Picture {
        std::shared_ptr<const engine::Sprite> sprite;
        engine::Vec2 drawn;  // pixels on screen
    };
    // Pictures of the test art at several sizes: more of them than there are worker threads,
    // the largest drawn in bands.
    std::vector<Picture> pictures() {
        std::vector<Picture> all;
        for (const char* name :
             {"cup.svg", "ball.svg", "arm.svg", "panel.svg", "halves.svg", "quarters.svg", "green_square.svg"})
            for (float scale : {0.2f, 0.7f, 1.6f, 6.0f, 9.0f}) {
                auto sprite = art(name);
                all.push_back({sprite, sprite->pixelSize() * scale});
            }
        return all;
    }
    static std::vector<engine::RasterRequest> requestsFor(const std::vector<Picture>& pictures) {
        std::vector<engine::RasterRequest> wanted;
        for (const Picture& p : pictures) wanted.push_back({p.sprite, p.sprite->rasterWidthFor(p.drawn)});
        wanted.push_back(wanted.front());  // asked twice, made once
        return wanted;
    }
    // The picture rasterised on this thread alone: whole, or band after band where the first
    // frame draws it in bands.
    static engine::SurfacePtr drawnAlone(const engine::Sprite& sprite, int width) {
        const auto bands = engine::rasterBands(sprite, width);
        if (bands.empty()) return sprite.drawSvg(width);
        engine::SurfacePtr all(
            SDL_CreateRGBSurfaceWithFormat(0, width, sprite.svgRasterHeight(width), 32, SDL_PIXELFORMAT_RGBA32));
        for (auto [top, rows] : bands) {
            engine::SurfacePtr band = sprite.drawSvgRows(width, top, rows);
            if (!band) return nullptr;
            SDL_Rect to{0, top, width, rows};
            SDL_SetSurfaceBlendMode(band.get(), SDL_BLENDMODE_NONE);
            SDL_BlitSurface(band.get(), nullptr, all.get(), &to);
        }
        return all;
    }
    // Every picture's texture in `target` holds the pixels the picture has rasterised alone.
    static void expectTexturesOfAlone(engine::OffscreenTarget& target, const std::vector<Picture>& pictures) {
        for (const Picture& p : pictures) {
            SCOPED_TRACE(p.sprite->path + " at " + std::to_string(p.drawn.x));
            SDL_Texture* texture = target.textures().spriteTexture(*p.sprite, p.drawn);
            ASSERT_NE(texture, nullptr);
            void* pixels = nullptr;
            int pitch = 0, w = 0, h = 0;
            Uint32 format = 0;
            SDL_QueryTexture(texture, &format, nullptr, &w, &h);
            ASSERT_EQ(SDL_LockTexture(texture, nullptr, &pixels, &pitch), 0);
            SDL_Surface* made = SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, pitch, format);
            engine::SurfacePtr alone = drawnAlone(*p.sprite, p.sprite->rasterWidthFor(p.drawn));
            ASSERT_TRUE(alone);
            SDL_Surface* expected = SDL_ConvertSurfaceFormat(alone.get(), format, 0);
            EXPECT_TRUE(samePixels(*made, *expected));
            // Copied when it has no see-through pixel, blended when it has.
            SDL_BlendMode mode = SDL_BLENDMODE_INVALID;
            SDL_GetTextureBlendMode(texture, &mode);
            EXPECT_EQ(mode, engine::TextureCache::isOpaque(*expected) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_FreeSurface(expected);
            SDL_FreeSurface(made);
            SDL_UnlockTexture(texture);
        }
    }
};

TEST_F(ParallelRaster, TexturesMadeTogetherHoldThePicturesMadeAloneAndTheFolderKeepsThem) {
    const std::vector<Picture> all = pictures();
    {
        engine::OffscreenTarget first(kSize, kSize);
        engine::rasteriseAhead(requestsFor(all), first.textures());
        EXPECT_EQ(first.textures().spriteTextureCount(), all.size()) << "one texture each, made ahead";
        EXPECT_TRUE(std::any_of(all.begin(), all.end(), [](const Picture& p) {
            return !engine::rasterBands(*p.sprite, p.sprite->rasterWidthFor(p.drawn)).empty();
        })) << "the largest are drawn in bands";
        expectTexturesOfAlone(first, all);
        for (const Picture& p : all)
            EXPECT_TRUE(
                fs::exists(engine::RasterCache::fileFor(p.sprite->svgText(), p.sprite->rasterWidthFor(p.drawn))));
        EXPECT_EQ(first.textures().spriteTextureCount(), all.size()) << "none made again when drawn";
    }
    // A second start: nothing in memory, every raster read back from the folder by the workers.
    engine::RasterCache::clearMemory();
    engine::OffscreenTarget second(kSize, kSize);
    engine::rasteriseAhead(requestsFor(all), second.textures());
    EXPECT_EQ(second.textures().spriteTextureCount(), all.size());
    expectTexturesOfAlone(second, all);
}

TEST_F(ParallelRaster, TheFirstFrameDrawsWhatDrawingOneAtATimeDraws) {
    const char* pictures[] = {"cup.svg", "ball.svg", "arm.svg", "panel.svg", "halves.svg", "quarters.svg"};
    for (int i = 0; i < 12; ++i) {
        auto& r = spriteAt("Thing " + std::to_string(i), pictures[i % 6],
                           {-0.8f + 0.15f * static_cast<float>(i), (i % 3) * 0.4f - 0.4f, 0}, "Default", i);
        r.sceneObject().setLocalScale(
            {0.3f + 0.1f * static_cast<float>(i % 4), 0.3f + 0.1f * static_cast<float>(i % 4), 1});
        r.sceneObject().setLocalEulerAngles({0, 0, 20.0f * static_cast<float>(i % 3)});
    }
    step();  // the first frame: every picture rasterised ahead
    std::vector<uint8_t> together;
    ASSERT_TRUE(target.readPixels(together));

    // The same frame with nothing kept anywhere: each picture is rasterised as it is drawn.
    target.textures().clear();
    engine::RasterCache::setFolder({});
    engine::RasterCache::clearMemory();
    engine().system<engine::DrawingSystem>().drawFrame();
    std::vector<uint8_t> alone;
    ASSERT_TRUE(target.readPixels(alone));
    EXPECT_TRUE(together == alone);
    EXPECT_GT(target.textures().spriteTextureCount(), 6u);
}

}  // namespace
}  // namespace playhouse::testing
