#pragma once
// The render fixture with the picture cache in a folder of the test's own, empty in memory at
// the start and put back to no folder at the end, so no test sees another's rasters.

#include "engine/render/RasterCache.h"
#include "tests/engine/render/RenderFixture.h"

namespace playhouse::testing {

class RasterCacheFixture : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        engine::RasterCache::clearMemory();
        engine::RasterCache::setFolder(tempDir() / "pictures");
    }
    void TearDown() override {
        engine::RasterCache::setFolder({});
        engine::RasterCache::clearMemory();
        RenderFixture::TearDown();
    }
};

}  // namespace playhouse::testing
