// Sprites as assets: measuring SVGs, loading, settings files, raster sizes and outlines.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Polygon.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteOutline.h"
#include "engine/render/SvgInfo.h"
#include "tests/engine/render/RenderFixture.h"

namespace playhouse::testing {
namespace {

using engine::Sprite;
using engine::Vec2;

// One row of the table below: the text to measure, whether measuring succeeds, and the expected
// size in pixels. The size means nothing when `ok` is false.
struct SvgSizeCase {
    const char* svg;
    bool ok;
    Vec2 size;
};

TEST(SvgNaturalSize, ReadsWidthHeightUnitsAndViewBox) {
    // An inch is 96 pixels and a point 1/72 inch, so 1in and 72pt both give 96. Percentages give
    // no size of their own, so the viewBox decides. With one side given, the other follows the
    // viewBox's proportions: width 300 with a 150 × 50 box gives height 300 × 50 / 150 = 100. An
    // element whose name merely begins with "svg" is refused, as is an svg without any size.
    const SvgSizeCase cases[] = {
        {R"(<svg width="200" height="100">)", true, {200, 100}},
        {R"(<?xml version="1.0"?><svg xmlns="http://www.w3.org/2000/svg" width="30px" height='40px'>)", true, {30, 40}},
        {R"(<svg width="1in" height="72pt">)", true, {96, 96}},
        {R"(<svg viewBox="0 0 120 80">)", true, {120, 80}},
        {R"(<svg viewBox="10,10,50,25" width="100%" height="100%">)", true, {50, 25}},
        {R"(<svg width="300" viewBox="0 0 150 50">)", true, {300, 100}},
        {R"(<svg stroke-width="3" viewBox="0 0 10 20">)", true, {10, 20}},  // "width" inside another name
        {R"(<svgx width="10" height="10">)", false, {}},
        {R"(<svg>)", false, {}},
        {"not a picture", false, {}},
    };
    for (const auto& c : cases) {
        Vec2 size;
        EXPECT_EQ(engine::svgNaturalSize(c.svg, size), c.ok) << c.svg;
        // On failure only the return value is checked; what `size` then holds is left open.
        if (c.ok) {
            EXPECT_NEAR(size.x, c.size.x, 1e-3) << c.svg;
            EXPECT_NEAR(size.y, c.size.y, 1e-3) << c.svg;
        }
    }
}

// Adds nothing to the render fixture; the tests need its art folder, temporary folder and log.
class SpriteLoading : public RenderFixture {};

TEST_F(SpriteLoading, MeasuresWithoutDrawingAndSharesLoadedSprites) {
    auto cup = art("cup.svg");
    ASSERT_TRUE(cup);
    EXPECT_EQ(cup->path, "art/cup.svg");
    EXPECT_EQ(cup->pixelSize(), (Vec2{120, 100}));
    // 120 pixels at the default 100 pixels per unit.
    EXPECT_FLOAT_EQ(cup->worldSize().x, 1.2f);
    EXPECT_FLOAT_EQ(cup->worldSize().y, 1.0f);
    EXPECT_EQ(cup->pivot(), (Vec2{0.5f, 0.5f}));
    EXPECT_TRUE(cup->isVector());
    // `cup` must still be held here: the second load can only return the same object while the
    // first is alive.
    EXPECT_EQ(art("cup.svg").get(), cup.get()) << "the same file is loaded once while in use";
}

TEST_F(SpriteLoading, SettingsFileSetsPivotBorderAndScaleAndBadValuesAreLogged) {
    // The settings lie beside the picture in a file named after it with ".json" added. At 50
    // pixels per unit the 100-pixel picture measures 2 units instead of 1.
    auto bottom = art("pivot_bottom.svg");
    EXPECT_EQ(bottom->pivot(), (Vec2{0.5f, 0.0f}));
    EXPECT_EQ(bottom->pixelsPerUnit(), 50);
    EXPECT_EQ(bottom->worldSize(), (Vec2{2, 2}));
    EXPECT_EQ(art("panel.svg")->border().left, 20);

    // Bad settings do not make the load fail. Pivot and scale keep their defaults, the centre and
    // 100 pixels per unit, and each gets its own log entry with file and key.
    auto bad = art("bad_settings.svg");
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->pivot(), (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(bad->pixelsPerUnit(), 100);
    EXPECT_TRUE(logContains("bad_settings.svg.json: pivot"));
    EXPECT_TRUE(logContains("bad_settings.svg.json: pixelsPerUnit"));
}

TEST_F(SpriteLoading, MissingOrUnknownFilesFailWithAReason) {
    struct Case {
        const char* path;
        // Only a part of the message, so the rest of its wording may change without breaking the
        // test.
        const char* reason;
    } cases[] = {{"art/none.svg", "no such file"}, {"art/panel.svg.json", "only .svg and .png"}, {"", "no path"}};
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(Sprite::load(renderTestDir(), c.path, &error)) << c.path;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.path << ": " << error;
    }
}

TEST_F(SpriteLoading, PngIsReadFromItsPixels) {
    // A 2 × 1 PNG written through the offscreen target: left red, right blue.
    engine::OffscreenTarget small(2, 1);
    // Draws with SDL directly, so each pixel is set by itself with no camera or sprite involved.
    SDL_Renderer* r = small.sdlRenderer();
    SDL_SetRenderDrawColor(r, 255, 0, 0, 255);
    SDL_RenderDrawPoint(r, 0, 0);
    SDL_SetRenderDrawColor(r, 0, 0, 255, 255);
    SDL_RenderDrawPoint(r, 1, 0);
    auto file = tempDir() / "two.png";
    ASSERT_TRUE(small.savePng(file));
    // The picture lies in the temporary folder, not among the test art, so the content folder is
    // left empty and the full path given.
    auto png = Sprite::load({}, file.string());
    ASSERT_TRUE(png);
    EXPECT_FALSE(png->isVector());
    EXPECT_EQ(png->pixelSize(), (Vec2{2, 1}));
    // Although 100 times the size is asked for, the width stays at the bitmap's own 2 pixels. Only
    // vector sprites get a raster to suit the drawn size.
    EXPECT_EQ(png->rasterWidthFor({200, 100}), 2) << "a bitmap has one raster";
}

// The width is the natural width times a power of 2^(1/4), rounded up to the next step, so sizes
// close together share one raster. For 110 × 55 the scale is 1.1, the next step is 1.189, and 100
// × 1.189 rounds to 119. A drawn size of zero still gives a width of 1.
TEST(SpriteRaster, WidthStepsUpByQuarterOctavesAndStaysBounded) {
    auto s = Sprite::fromSvgText(R"(<svg width="100" height="50"><rect width="100" height="50"/></svg>)", "test");
    ASSERT_TRUE(s);
    struct Case {
        Vec2 drawn;
        int width;
    } cases[] = {
        {{100, 50}, 100},                         // natural size
        {{101, 50}, 119},                         // just above: the next step, 2^(1/4)
        {{110, 55}, 119},                         // the same step
        {{100, 100}, 200},                        // the larger scale of the two axes counts
        {{50, 25}, 50},                           // smaller
        {{0, 0}, 1},       {{1e6f, 1e6f}, 4096},  // never above the limit
    };
    for (const auto& c : cases) EXPECT_EQ(s->rasterWidthFor(c.drawn), c.width) << c.drawn.x << " x " << c.drawn.y;

    // Only the width is passed; the height follows from the proportions, 50 × 200 / 100 = 100.
    auto surface = s->rasterise(200);
    ASSERT_TRUE(surface);
    EXPECT_EQ(surface->w, 200);
    EXPECT_EQ(surface->h, 100);
}

TEST(SpriteOutline, SquareGivesItsCornersAndCircleStaysWithinPointBudget) {
    auto square = Sprite::fromSvgText(R"(<svg width="100" height="100"><rect width="100" height="100"/></svg>)", "sq");
    // The budget is an upper limit: a square needs no more than its 4 corners. At 100 pixels per
    // unit around a central pivot they lie at ±0.5, and the tolerance of 0.01 is one pixel.
    auto outline = square->outlinePolygon(8);
    ASSERT_EQ(outline.size(), 4u);
    for (Vec2 p : outline) {
        EXPECT_NEAR(std::fabs(p.x), 0.5f, 0.01f);
        EXPECT_NEAR(std::fabs(p.y), 0.5f, 0.01f);
    }
    EXPECT_GT(engine::signedArea(outline), 0) << "counter-clockwise";

    auto circle =
        Sprite::fromSvgText(R"(<svg width="200" height="200"><circle cx="100" cy="100" r="100"/></svg>)", "c");
    // A curve uses up the whole budget, down to 3, the fewest points that enclose an area. The
    // radius is 100 pixels or 1 unit, so no point may lie more than two pixels outside the circle.
    for (int budget : {3, 6, 8}) {
        auto ring = circle->outlinePolygon(budget);
        EXPECT_EQ(static_cast<int>(ring.size()), budget);
        for (Vec2 p : ring) EXPECT_LE(p.length(), 1.0f + 0.02f);
        EXPECT_GT(engine::signedArea(ring), 0);
    }
    // A regular octagon inscribed in the unit circle has the area 4 × sin 45°, about 2.83, so 2.5
    // leaves room for uneven spacing but not for a badly placed point.
    EXPECT_GT(engine::signedArea(circle->outlinePolygon(8)), 2.5f) << "eight points cover most of the disc (pi)";
}

TEST(SpriteOutline, OutlineFollowsThePivotAndEmptyPictureHasNone) {
    auto s = Sprite::fromSvgText(R"(<svg width="100" height="100"><rect width="100" height="100"/></svg>)", "sq");
    // Outline points are relative to the pivot. With the pivot in the bottom left corner the
    // square spans 0 to 1 on both axes, so nothing may be negative.
    s->setPivot({0, 0});
    for (Vec2 p : s->outlinePolygon(4)) {
        EXPECT_GE(p.x, -0.01f);
        EXPECT_GE(p.y, -0.01f);
    }
    // A picture with a size but nothing drawn in it is still a valid sprite; its outline is an
    // empty list.
    auto empty = Sprite::fromSvgText(R"(<svg width="10" height="10"></svg>)", "empty");
    EXPECT_TRUE(empty->outlinePolygon(8).empty());
}

}  // namespace
}  // namespace playhouse::testing
