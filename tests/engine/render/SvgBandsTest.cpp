// Large pictures are rasterised in bands of rows on several threads at once. A band must hold
// the rows of the whole picture's raster: shapes, strokes and gradients in the same places, no
// seam where two bands meet, whatever the picture's size and viewBox. Pictures whose root says
// more than that are rasterised whole.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/render/ParallelRaster.h"
#include "engine/render/Sprite.h"
#include "engine/render/SvgBands.h"
#include "engine/render/SvgExtent.h"

namespace playhouse::testing {
namespace {

namespace fs = std::filesystem;

// How far the rows of `band` stand from rows [top, top + band.h) of `whole`. The rasteriser
// steps along an edge from where it starts, and its steps drift: in the whole raster a long
// slanted edge may have wandered up to half a pixel to the side by the time a band starts,
// where the band starts afresh at the true place. So a band's pixel is held against the whole
// raster's pixel and its neighbours to either side: `largest` is the most any channel lies
// outside the range of those three, `over2` the pixels where one lies more than 2 outside.
struct Difference {
    int largest = 0;
    long over2 = 0;
};
Difference differenceOf(const SDL_Surface& whole, const SDL_Surface& band, int top) {
    Difference d;
    for (int y = 0; y < band.h; ++y) {
        const auto* a = static_cast<const uint8_t*>(whole.pixels) + static_cast<ptrdiff_t>(top + y) * whole.pitch;
        const auto* b = static_cast<const uint8_t*>(band.pixels) + static_cast<ptrdiff_t>(y) * band.pitch;
        for (int x = 0; x < band.w; ++x) {
            int pixel = 0;
            for (int c = 0; c < 4; ++c) {
                int low = 255, high = 0;
                for (int n = std::max(0, x - 1); n <= std::min(band.w - 1, x + 1); ++n) {
                    low = std::min<int>(low, a[n * 4 + c]);
                    high = std::max<int>(high, a[n * 4 + c]);
                }
                pixel = std::max({pixel, low - b[x * 4 + c], b[x * 4 + c] - high});
            }
            d.largest = std::max(d.largest, pixel);
            d.over2 += pixel > 2;
        }
    }
    return d;
}

// A picture with what bands could get wrong: gradients in user space (in percent of the
// viewBox) and in the shape's box, a root twice the size of a viewBox that does not start at 0, strokes
// across band edges (one mitred), turned and nested groups, curves and a see-through part.
constexpr const char* kBandedPicture = R"svg(<?xml version="1.0"?>
<!-- a test picture -->
<svg xmlns="http://www.w3.org/2000/svg" width="400" height="300" viewBox="-20 10 200 150">
<defs>
<linearGradient id="sky" gradientUnits="userSpaceOnUse" x1="0" y1="10" x2="0" y2="80%"><stop offset="0" stop-color="#2080F0"/><stop offset="1" stop-color="#F0F8FF"/></linearGradient>
<linearGradient id="sun" x1="0" y1="0" x2="100%" y2="100%"><stop offset="0%" stop-color="#FFD040"/><stop offset="100%" stop-color="#F04020"/></linearGradient>
</defs>
<rect x="-20" y="10" width="200" height="110" fill="url(#sky)"/>
<circle cx="120" cy="50" r="27" fill="url(#sun)" stroke="#803010" stroke-width="3"/>
<path d="M-20,120 C30,90 90,100 180,118 L180,160 L-20,160 Z" fill="#60B040" stroke="#306020" stroke-width="2.5"/>
<g transform="translate(40,90) rotate(25)"><rect x="-15" y="-25" width="30" height="50" rx="6" fill="#E04050" stroke="#602030" stroke-width="4"/></g>
<ellipse cx="20" cy="140" rx="30" ry="9" fill="#000000" opacity="0.3"/>
<polyline points="60,30 70,60 80,31" fill="none" stroke="#203040" stroke-width="6"/>
<g transform="translate(150,120)"><g transform="scale(1.5,0.5)"><path d="m-10,0 q5,-20 10,0 t10,0 s10,20 10,0 h5 v3 z" fill="#F0E040" stroke="#404010" stroke-width="2"/></g></g>
</svg>
)svg";

TEST(SvgBands, BandsHoldTheRowsOfTheWholeRaster) {
    auto sprite = engine::Sprite::fromSvgText(kBandedPicture, "banded.svg");
    ASSERT_TRUE(sprite && sprite->drawsInBands());
    // Scales above, at and below the picture's own, and one that is no round number.
    for (int width : {400, 548, 211}) {
        SCOPED_TRACE("width " + std::to_string(width));
        engine::SurfacePtr whole = sprite->drawSvg(width);
        ASSERT_TRUE(whole);
        const int height = sprite->svgRasterHeight(width);
        ASSERT_EQ(whole->h, height);
        // Bands of several heights, the first and the last among them.
        for (int rows : {1, 37, height / 3 + 1, height}) {
            for (int top = 0; top < height; top += rows) {
                SCOPED_TRACE("rows " + std::to_string(top) + " to " + std::to_string(top + rows));
                const int taken = std::min(rows, height - top);
                engine::SurfacePtr band = sprite->drawSvgRows(width, top, taken);
                ASSERT_TRUE(band);
                ASSERT_EQ(band->w, width);
                ASSERT_EQ(band->h, taken);
                EXPECT_LE(differenceOf(*whole, *band, top).largest, 2);
            }
        }
    }
    std::string why;
    EXPECT_FALSE(sprite->drawSvgRows(400, 290, 11, &why)) << "rows past the raster's bottom";
    EXPECT_FALSE(why.empty());
    EXPECT_FALSE(sprite->drawSvgRows(400, -1, 10));
    EXPECT_FALSE(sprite->drawSvgRows(400, 0, 0));
}

// Strokes under a transform that squeezes one way: the rasteriser draws a stroke as wide across
// as along (its width times the transform's mean scale), so the stroke reaches far beyond what
// the squeezed outline does. And a '>' in a quoted value, where the rasteriser ends the tag:
// the square is drawn at the top, not at y 250.
constexpr const char* kSqueezedStrokes =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="300" viewBox="0 0 200 300">
<rect x="20" y="7000" width="100" height="10" fill="#F04020" stroke="#2040F0" stroke-width="100" transform="scale(1,0.02)"/>
<g transform="translate(0,200) scale(1,0.02)"><circle cx="100" cy="2500" r="60" fill="#40F020" stroke="#203040" stroke-width="150"/></g>
<rect x="150" width="40" height="40" fill="#F0C020" id="a>b" y="250"/>
</svg>
)svg";

// A band leaves out the shapes that cannot reach its rows: what it draws is what it would draw
// with them, pixel for pixel, and most of a large picture is left out of each band.
TEST(SvgBands, ABandLeavesOutOnlyWhatCannotReachIt) {
    std::ifstream in(fs::path(PLAYHOUSE_SOURCE_DIR) / "content/art/kitchen/background.svg");
    std::stringstream kitchen;
    kitchen << in.rdbuf();
    struct Case {
        std::string picture;
        int width, rows;
    } cases[] = {{kBandedPicture, 548, 23},
                 {kBandedPicture, 211, 9},
                 {kSqueezedStrokes, 200, 20},
                 {kitchen.str(), 2600, engine::kBandRows}};
    for (const Case& c : cases) {
        SCOPED_TRACE("width " + std::to_string(c.width));
        auto layout = engine::svgBandLayout(c.picture);
        ASSERT_TRUE(layout);
        engine::SvgBandLayout everything = *layout;
        everything.parts = {{0, layout->contentEnd - layout->rootEnd, false, 0, 0}};
        auto sprite = engine::Sprite::fromSvgText(c.picture, "picture.svg");
        const int height = sprite->svgRasterHeight(c.width);
        int short_ = 0, bands = 0;
        for (int top = 0; top < height; top += c.rows, ++bands) {
            SCOPED_TRACE("rows from " + std::to_string(top));
            const int rows = std::min(c.rows, height - top);
            const std::string band = engine::svgBandText(c.picture, *layout, c.width, top, rows);
            const std::string whole = engine::svgBandText(c.picture, everything, c.width, top, rows);
            short_ += band.size() * 2 < whole.size();
            engine::SurfacePtr left = engine::Sprite::fromSvgText(band, "band.svg")->drawSvg(c.width);
            engine::SurfacePtr kept = engine::Sprite::fromSvgText(whole, "band.svg")->drawSvg(c.width);
            ASSERT_TRUE(left && kept);
            ASSERT_EQ(left->h, rows);
            ASSERT_EQ(kept->h, rows);
            EXPECT_EQ(differenceOf(*kept, *left, 0).largest, 0);
            EXPECT_EQ(std::memcmp(left->pixels, kept->pixels, static_cast<size_t>(left->pitch) * rows), 0);
        }
        if (c.width == 2600) {
            EXPECT_GT(short_ * 2, bands) << "most of the kitchen's bands leave out most of it";
        }
    }
}

// Where the parts of a picture can draw: shapes by their points, strokes, transforms and groups;
// what cannot be told for sure is kept in every band.
TEST(SvgBands, EachPartsRowsAreCoveredAndTheUnsureAreKept) {
    struct Case {
        const char* part;
        bool bounded;
        double top, bottom;
    } cases[] = {
        {R"x(<rect x="5" y="10" width="20" height="30" fill="#fff"/>)x", true, 10, 40},
        {R"x(<rect x="5" y="10" width="20" height="30" stroke="#000" stroke-width="3"/>)x", true, 4, 46},
        {R"x(<circle cx="5" cy="-10" r="4"/>)x", true, -14, -6},
        {R"x(<ellipse cx="0" cy="50" rx="40" ry="5"/>)x", true, 45, 55},
        {R"x(<line x1="0" y1="70" x2="10" y2="60" stroke="#000"/>)x", true, 58, 72},
        {R"x(<polygon points="0,0 10,-5 3e1,2.5"/>)x", true, -5, 2.5},
        {R"x(<path d="M10,10 l5,5 c0,10 0,-30 5,0 z m0,-1 V-4"/>)x", true, -15, 25},
        {R"x(<path d="M0 0Q5-8 10 0T20 0"/>)x", true, -8, 8},
        {R"x(<rect width="10" height="10" transform="translate(0,100) scale(2)"/>)x", true, 100, 120},
        {R"x(<rect x="-5" y="-5" width="10" height="10" transform="rotate(45)"/>)x", true, -7.0711, 7.0711},
        {R"x(<g transform="translate(0,-50)"><circle cy="0" r="1"/><g transform="scale(1,3)"><rect y="2" height="1" width="1"/></g></g>)x",
         true, -51, -41},
        {R"x(<path d="M0,0 A10,10 0 0 1 20,0"/>)x", false, 0, 0},
        {R"x(<rect width="10" height="10" style="stroke:#000;stroke-width:40"/>)x", false, 0, 0},
        {R"x(<rect width="10" height="10%"/>)x", false, 0, 0},
        {R"x(<rect width="10" height="10" transform="scale(1e200) scale(1e200)"/>)x", false, 0, 0},  // no number
        {R"x(<g stroke="#000" stroke-width="9"><rect width="10" height="10"/></g>)x", false, 0, 0},
        {R"x(<defs><linearGradient id="a"><stop offset="0"/></linearGradient></defs>)x", false, 0, 0},
        {R"x(<use href="#a" y="500"/>)x", false, 0, 0},
        {R"x(<!-- a comment -->)x", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        auto parts = engine::svgParts(c.part);
        ASSERT_TRUE(parts);
        ASSERT_EQ(parts->size(), 1u);
        EXPECT_EQ(parts->front().end, std::string_view(c.part).size());
        EXPECT_EQ(parts->front().bounded, c.bounded);
        if (c.bounded && parts->front().bounded) {
            EXPECT_NEAR(parts->front().top, c.top, 1e-3);
            EXPECT_NEAR(parts->front().bottom, c.bottom, 1e-3);
        }
    }
    EXPECT_FALSE(engine::svgParts("<g><rect/>")) << "an element left open";
    EXPECT_FALSE(engine::svgParts("<rect/></g>")) << "a stray end";
    auto several = engine::svgParts("\n<rect y='1' height='1' width='1'/>\n<circle r='1'/>");
    ASSERT_TRUE(several);
    EXPECT_EQ(several->size(), 4u) << "text, rect, text, circle";
}

TEST(SvgBands, OnlyRootsThatSayNoMoreThanSizeAndViewBoxAreBanded) {
    struct Case {
        const char* root;
        bool banded;
    } cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100" viewBox="0 0 200 100">)", true},
        {R"(<svg xmlns='http://www.w3.org/2000/svg' version='1.1' width='200px' height='100px' viewBox='5,5,100,50'>)",
         true},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 100">)", true},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">)", false},  // no viewBox
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="120" viewBox="0 0 200 100">)", false},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100" viewBox="0 0 200 100" preserveAspectRatio="none">)",
         false},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100" viewBox="0 0 200 100" fill="red">)",
         false},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="100%" height="100%" viewBox="0 0 200 100">)", false},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="20mm" height="10mm" viewBox="0 0 200 100">)", false},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100" viewBox="0 0 200">)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.root);
        const std::string text = std::string(c.root) + "<rect width=\"200\" height=\"100\" fill=\"#ff0000\"/></svg>";
        EXPECT_EQ(engine::svgBandLayout(text).has_value(), c.banded);
    }
    EXPECT_FALSE(engine::svgBandLayout(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 10"/>)"));
}

// The large pictures of the first views as they are drawn there: the menu's and the kitchen's
// backgrounds and the curtain, at the raster widths their first frames ask for, in the bands
// the first frame draws them in. An edge that lies on one of the rasteriser's sampling rows may
// fall to the other side of it in a band: a fifth of a pixel row (at most 51 on a channel), on
// at most one pixel in ten thousand.
TEST(SvgBands, TheFirstViewsLargePicturesDrawTheSameInBands) {
    struct Case {
        const char* picture;
        int width;
    } cases[] = {
        {"art/shell/menu_background.svg", 1627},
        {"art/shell/curtain.svg", 1627},
        {"art/kitchen/background.svg", 2600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        std::ifstream in(fs::path(PLAYHOUSE_SOURCE_DIR) / "content" / c.picture);
        std::stringstream text;
        text << in.rdbuf();
        auto sprite = engine::Sprite::fromSvgText(text.str(), c.picture);
        ASSERT_TRUE(sprite);
        const auto bands = engine::rasterBands(*sprite, c.width);
        ASSERT_GE(bands.size(), 4u) << "drawn in bands";
        engine::SurfacePtr whole = sprite->drawSvg(c.width);
        ASSERT_TRUE(whole);
        Difference all;
        for (auto [top, rows] : bands) {
            engine::SurfacePtr band = sprite->drawSvgRows(c.width, top, rows);
            ASSERT_TRUE(band);
            Difference d = differenceOf(*whole, *band, top);
            all.largest = std::max(all.largest, d.largest);
            all.over2 += d.over2;
        }
        EXPECT_LE(all.largest, 51);
        EXPECT_LE(all.over2 * 10000, static_cast<long>(whole->w) * whole->h)
            << all.over2 << " pixels differ by more than 2";
    }
}

}  // namespace
}  // namespace playhouse::testing
