// Rasters kept between runs: a second run finds what the first rasterised, a changed picture
// is rasterised again, and a damaged cache file is ignored and replaced, never drawn.

#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/RasterCache.h"
#include "tests/engine/render/RasterCacheFixture.h"

namespace playhouse::testing {
namespace {

namespace fs = std::filesystem;

std::string squareSvg(const std::string& fill) {
    return "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'><rect width='40' height='20' fill='" + fill +
           "'/></svg>";
}

// The colour of the middle pixel of a raster (RGBA32).
engine::Color middleOf(const SDL_Surface& s) {
    // Rows are stepped by pitch, in bytes, because a surface may pad its rows; a pixel takes 4
    // bytes. For an 80 by 40 raster this is row 20, column 40.
    const auto* p = static_cast<const uint8_t*>(s.pixels) + (s.h / 2) * s.pitch + (s.w / 2) * 4;
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

class RasterCacheTest : public RasterCacheFixture {
protected:
    // A run of its own: nothing in memory, a fresh sprite of `svg` rasterised at 80 pixels wide.
    engine::SurfacePtr rasterInANewRun(const std::string& svg) {
        engine::RasterCache::clearMemory();
        auto sprite = engine::Sprite::fromSvgText(svg, "square.svg");
        return sprite ? sprite->rasterise(80) : nullptr;
    }
};

TEST_F(RasterCacheTest, ASecondRunReadsTheRasterAndAChangedPictureIsRasterisedAgain) {
    const std::string red = squareSvg("#ff0000");
    auto first = rasterInANewRun(red);
    ASSERT_TRUE(first);
    const fs::path file = engine::RasterCache::fileFor(red, 80);
    ASSERT_TRUE(fs::exists(file));

    auto kept = engine::RasterCache::find(red, 80);
    ASSERT_TRUE(kept) << "found in the folder";
    EXPECT_EQ(kept->w, 80);
    // The picture is 40 by 20, so a width of 80 doubles it and gives a height of 40.
    EXPECT_EQ(kept->h, 40);
    EXPECT_TRUE(colorNear(middleOf(*kept), kRed));
    EXPECT_FALSE(engine::RasterCache::find(red, 81)) << "another width is another raster";

    // The file depends on the picture's text as well as the width, so the blue square does not
    // find the red one's raster.
    auto blue = rasterInANewRun(squareSvg("#0000ff"));
    ASSERT_TRUE(blue);
    EXPECT_TRUE(colorNear(middleOf(*blue), kBlue)) << "a changed picture is not the old raster";
}

TEST_F(RasterCacheTest, ADamagedFileIsIgnoredAndReplaced) {
    const std::string green = squareSvg("#00ff00");
    ASSERT_TRUE(rasterInANewRun(green));
    const fs::path file = engine::RasterCache::fileFor(green, 80);
    std::string good;
    {
        std::ifstream in(file, std::ios::binary);
        good.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The cuts below reach up to offset 56, and substr throws when it starts past the end, so a
    // shorter file has to stop the test here.
    ASSERT_GE(good.size(), 64u);  // the header and one run of one colour
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"cut in the header", good.substr(0, 20)},
        {"cut in the pixels", good.substr(0, good.size() - 3)},
        {"a pixel changed", good.substr(0, good.size() - 1) + static_cast<char>(good.back() ^ 0x40)},
        {"another height", good.substr(0, 36) + std::string("\x7f\x00\x00\x00", 4) + good.substr(40)},
        {"a huge size", good.substr(0, 48) + std::string(8, '\xff') + good.substr(56)},
        {"not ours", std::string(good.size(), 'x')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The stream is a temporary, closed at the end of this statement, so the bytes are in the
        // file before find reads it.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.bytes;
        engine::RasterCache::clearMemory();
        EXPECT_FALSE(engine::RasterCache::find(green, 80)) << "a damaged file is not used";
        auto raster = rasterInANewRun(green);
        ASSERT_TRUE(raster);
        EXPECT_TRUE(colorNear(middleOf(*raster), kGreen));
        EXPECT_EQ(raster->h, 40);
        // The raster just made could otherwise be answered from memory; emptied, only a rewritten
        // file can satisfy the next check.
        engine::RasterCache::clearMemory();
        EXPECT_TRUE(engine::RasterCache::find(green, 80)) << "the file was written again";
    }
}

// A start queues the rasters it made and writes them once its first picture is drawn. Until
// then they are found in memory; the folder has them when the writing is done, and before it
// is changed.
TEST_F(RasterCacheTest, QueuedRastersAreFoundAtOnceAndWrittenBeforeTheFolderChanges) {
    const std::string red = squareSvg("#ff0000"), blue = squareSvg("#0000ff");
    const fs::path redFile = engine::RasterCache::fileFor(red, 80);
    engine::RasterCache::storeInFolderLater(red, 80, *engine::Sprite::fromSvgText(red, "red.svg")->drawSvg(80));
    EXPECT_FALSE(fs::exists(redFile)) << "not written before it is asked for";
    auto queued = engine::RasterCache::findInMemory(red, 80);
    ASSERT_TRUE(queued) << "found while it waits to be written";
    EXPECT_TRUE(colorNear(middleOf(*queued), kRed));
    EXPECT_FALSE(engine::RasterCache::findInMemory(red, 81));

    engine::RasterCache::writeQueued();
    engine::RasterCache::finishWrites();
    engine::RasterCache::clearMemory();
    EXPECT_TRUE(fs::exists(redFile));
    auto written = engine::RasterCache::findInFolder(red, 80);
    ASSERT_TRUE(written) << "written whole by the thread";
    EXPECT_TRUE(colorNear(middleOf(*written), kRed));
    EXPECT_FALSE(engine::RasterCache::findInMemory(red, 80)) << "no longer waiting";

    // Queued, never handed to a thread, and the folder changes: written to the old folder first.
    const fs::path blueFile = engine::RasterCache::fileFor(blue, 80);
    engine::RasterCache::storeInFolderLater(blue, 80, *engine::Sprite::fromSvgText(blue, "blue.svg")->drawSvg(80));
    EXPECT_FALSE(fs::exists(blueFile));
    engine::RasterCache::setFolder(tempDir() / "elsewhere");
    EXPECT_TRUE(fs::exists(blueFile));
    EXPECT_FALSE(engine::RasterCache::findInMemory(blue, 80));
}

TEST_F(RasterCacheTest, TheKitchenDrawsTheSameFromKeptRasters) {
    useContentDir(projectContentDir());
    engine::OffscreenTarget first(1368, 1024), second(1368, 1024);
    std::vector<uint8_t> pictures[2];
    engine::OffscreenTarget* targets[2] = {&first, &second};
    for (int run = 0; run < 2; ++run) {
        useContentDir(projectContentDir());
        // The first run has to rasterise and the second can only read the folder, since memory is
        // emptied before both.
        engine::RasterCache::clearMemory();
        engine().screen().width = 1368;
        engine().screen().height = 1024;
        engine().system<engine::DrawingSystem>().setTarget(targets[run]);
        ASSERT_TRUE(engine().loadSceneNow("Kitchen Interior")) << logText();
        step();
        ASSERT_TRUE(targets[run]->readPixels(pictures[run]));
        // The targets are locals of this test, so the drawing system must let go of them before
        // they are destroyed.
        engine().system<engine::DrawingSystem>().setTarget(nullptr);
    }
    // Without this count the comparison below could pass with nothing kept at all, both runs
    // simply rasterising afresh.
    EXPECT_GT(std::distance(fs::directory_iterator(tempDir() / "pictures"), fs::directory_iterator()), 20);
    EXPECT_TRUE(pictures[0] == pictures[1]) << "the second run's frame is the first's, pixel for pixel";
}

}  // namespace
}  // namespace playhouse::testing
