// The first frame of a scene rasterises its pictures together on worker threads. It must draw
// what drawing them one at a time draws, keep them in the cache folder as before, and a start
// with that folder must read them back the same.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/render/ParallelRaster.h"
#include "engine/render/RasterCache.h"
#include "tests/engine/render/RenderFixture.h"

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

class ParallelRaster : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        engine::RasterCache::clearMemory();
        engine::RasterCache::setFolder(tempDir() / "pictures");
    }
    void TearDown() override {
        engine::forgetRastersMadeAhead();
        engine::RasterCache::setFolder({});
        engine::RasterCache::clearMemory();
        RenderFixture::TearDown();
    }
    // Pictures of the test art at several sizes: more of them than there are worker threads.
    std::vector<engine::RasterRequest> requests() {
        std::vector<engine::RasterRequest> wanted;
        for (const char* name : {"cup.svg", "ball.svg", "arm.svg", "panel.svg", "halves.svg", "quarters.svg"})
            for (int width : {17, 64, 130}) wanted.push_back({art(name), width});
        wanted.push_back(wanted.front());  // asked twice, made once
        return wanted;
    }
};

TEST_F(ParallelRaster, RastersMadeTogetherAreTheOnesMadeAloneAndGoToTheFolder) {
    const auto wanted = requests();
    engine::rasteriseAhead(wanted);
    for (size_t i = 0; i + 1 < wanted.size(); ++i) {
        const auto& r = wanted[i];
        SCOPED_TRACE(r.sprite->path + " at " + std::to_string(r.width));
        engine::SurfacePtr ahead = engine::takeRasterMadeAhead(*r.sprite, r.width);
        ASSERT_TRUE(ahead);
        EXPECT_FALSE(engine::takeRasterMadeAhead(*r.sprite, r.width)) << "handed over once";
        engine::SurfacePtr alone = r.sprite->drawSvg(r.width);
        ASSERT_TRUE(alone);
        EXPECT_TRUE(samePixels(*ahead, *alone));
        EXPECT_TRUE(fs::exists(engine::RasterCache::fileFor(r.sprite->svgText(), r.width)));
    }

    // A second start: nothing in memory, every raster read back from the folder by the workers.
    engine::RasterCache::clearMemory();
    engine::rasteriseAhead(wanted);
    for (size_t i = 0; i + 1 < wanted.size(); ++i) {
        const auto& r = wanted[i];
        engine::SurfacePtr read = engine::takeRasterMadeAhead(*r.sprite, r.width);
        ASSERT_TRUE(read) << r.sprite->path;
        EXPECT_TRUE(samePixels(*read, *r.sprite->drawSvg(r.width))) << r.sprite->path;
    }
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
