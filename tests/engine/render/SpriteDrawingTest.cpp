// How a sprite renderer puts its sprite on screen: size, pivot, flips, tint, sliced drawing and
// SVGs rasterised at the size they are shown.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/render/Draw2D.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderFixture.h"

namespace playhouse::testing {
namespace {

using engine::Color;

class SpriteDrawing : public RenderFixture {
protected:
    // Pixels across the middle row of the target that are neither background nor full white.
    int blurredPixelsInMiddleRow() {
        int blurred = 0;
        for (int x = 0; x < kSize; ++x) {
            Color c = target.pixelAt(x, kSize / 2);
            if (c.r > 0.05f && c.r < 0.95f) ++blurred;
        }
        return blurred;
    }
};

TEST_F(SpriteDrawing, NaturalSizeAtOneHundredPixelsPerUnitAroundThePivot) {
    spriteAt("Red", "red_square.svg", {0.5f, 0.5f, 0});  // covers world (0..1, 0..1)
    step();
    EXPECT_TRUE(colorNear(pixelAtWorld(0.05f, 0.05f), kRed));
    EXPECT_TRUE(colorNear(pixelAtWorld(0.95f, 0.95f), kRed));
    EXPECT_TRUE(colorNear(pixelAtWorld(-0.05f, 0.5f), kBlack));
    EXPECT_TRUE(colorNear(pixelAtWorld(0.5f, -0.05f), kBlack));

    auto& bottom = spriteAt("Bottom", "pivot_bottom.svg", {-0.5f, -1, 0});  // pivot at the bottom, 50 px per unit
    bottom.sortingOrder = 1;
    step();
    EXPECT_TRUE(colorNear(pixelAtWorld(-0.5f, 0.9f), kRed)) << "2 units tall from its pivot at the bottom";
    EXPECT_TRUE(colorNear(pixelAtWorld(-1.0f + 0.05f, -0.95f), kRed));
}

TEST_F(SpriteDrawing, ScaleAndRotationFollowTheObject) {
    auto& r = spriteAt("Halves", "halves.svg", {0, 0, 0});
    r.sceneObject().setLocalScale({1.8f, 0.5f, 1});
    step();
    EXPECT_TRUE(colorNear(pixelAtWorld(-0.85f, 0), kRed));
    EXPECT_TRUE(colorNear(pixelAtWorld(0.85f, 0), kBlue));
    EXPECT_TRUE(colorNear(pixelAtWorld(0, 0.3f), kBlack));

    r.sceneObject().setLocalEulerAngles({0, 0, 90});  // the red half turns to the bottom
    step();
    EXPECT_TRUE(colorNear(pixelAtWorld(0, -0.8f), kRed));
    EXPECT_TRUE(colorNear(pixelAtWorld(0, 0.8f), kBlue));
}

TEST_F(SpriteDrawing, FlipsTurnsAndNegativeScalesMirrorThePicture) {
    // quarters.svg: red top left, green top right, blue bottom left, white bottom right.
    struct Case {
        bool flipX, flipY;
        float turn, scaleX;
        Color topLeft, bottomLeft;
    } cases[] = {
        {false, false, 0, 1, kRed, kBlue},     {true, false, 0, 1, kGreen, kWhite}, {false, true, 0, 1, kBlue, kRed},
        {true, true, 0, 1, kWhite, kGreen},    {false, false, 180, 1, kWhite, kGreen},
        {true, false, 180, 1, kBlue, kRed},    {false, false, 0, -1, kGreen, kWhite},
        {false, false, 90, 1, kGreen, kRed},   {true, true, 0, -1, kBlue, kRed},
    };
    auto& r = spriteAt("Quarters", "quarters.svg", {0, 0, 0});
    for (const auto& c : cases) {
        r.flipX = c.flipX;
        r.flipY = c.flipY;
        r.sceneObject().setLocalEulerAngles({0, 0, c.turn});
        r.sceneObject().setLocalScale({c.scaleX, 1, 1});
        step();
        SCOPED_TRACE(::testing::Message() << "flipX " << c.flipX << " flipY " << c.flipY << " turn " << c.turn
                                          << " scale " << c.scaleX);
        EXPECT_TRUE(colorNear(pixelAtWorld(-0.25f, 0.25f), c.topLeft));
        EXPECT_TRUE(colorNear(pixelAtWorld(-0.25f, -0.25f), c.bottomLeft));
        EXPECT_TRUE(colorNear(pixelAtWorld(0.55f, 0), kBlack));
    }
}

TEST_F(SpriteDrawing, ColourTintsAndAlphaBlends) {
    spriteAt("Blue", "blue_square.svg", {0, 0, 0});
    auto& white = spriteAt("White", "white_square.svg", {0, 0, 0}, "Default", 1);
    white.color = {1, 0, 0, 0.5f};
    step();
    EXPECT_TRUE(colorNear(pixelAtWorld(0, 0), {0.5f, 0, 0.5f, 1}, 0.02f));
    white.color = {1, 1, 1, 0};
    step();
    EXPECT_TRUE(colorNear(pixelAtWorld(0, 0), kBlue)) << "fully transparent";
}

TEST_F(SpriteDrawing, SlicedDrawingKeepsTheBorderAndStretchesTheMiddle) {
    auto& r = spriteAt("Panel", "panel.svg", {0, 0, 0});
    r.drawMode = engine::SpriteDrawMode::Sliced;
    r.size = {1.8f, 1.0f};
    step();
    // The 20-pixel border stays 0.2 units wide: green up to 0.2 from each edge, red inside.
    EXPECT_TRUE(colorNear(pixelAtWorld(-0.85f, 0), kGreen));
    EXPECT_TRUE(colorNear(pixelAtWorld(-0.65f, 0), kRed));
    EXPECT_TRUE(colorNear(pixelAtWorld(0.65f, 0), kRed));
    EXPECT_TRUE(colorNear(pixelAtWorld(0, 0.4f), kGreen));
    EXPECT_TRUE(colorNear(pixelAtWorld(0, 0.25f), kRed));
    EXPECT_TRUE(colorNear(pixelAtWorld(0.95f, 0), kBlack));
    auto b = r.worldBounds();
    EXPECT_NEAR(b.size.x, 1.8f, 1e-5);
    EXPECT_NEAR(b.size.y, 1.0f, 1e-5);

    r.size = {0.2f, 0.2f};  // smaller than both borders: they shrink, no middle left
    step();
    EXPECT_TRUE(colorNear(pixelAtWorld(0, 0.05f), kGreen));
}

TEST_F(SpriteDrawing, SvgIsRasterisedAtTheSizeItIsDrawn) {
    // A 20-pixel dot shown 9 times larger: drawn from a raster of that size its edge stays sharp.
    auto& dot = spriteAt("Dot", "dot.svg", {0, 0, 0});
    dot.sceneObject().setLocalScale({9, 9, 1});
    step();
    EXPECT_EQ(target.textures().spriteTextureCount(), 1u);
    EXPECT_LE(blurredPixelsInMiddleRow(), 4) << "two edges, at most two soft pixels each";
    EXPECT_TRUE(colorNear(pixelAtWorld(0, 0), kWhite));

    // The same sprite small: another raster.
    dot.sceneObject().setLocalScale({1, 1, 1});
    step();
    EXPECT_EQ(target.textures().spriteTextureCount(), 2u) << "one texture per raster size";
    EXPECT_TRUE(colorNear(pixelAtWorld(0, 0), kWhite));
    EXPECT_TRUE(colorNear(pixelAtWorld(0.15f, 0), kBlack));
}

TEST_F(SpriteDrawing, APictureAHairFromItsOwnSizeIsCopiedWhole) {
    // A checkerboard of single pixels shows any row or column lost or doubled. Far from the
    // world's origin a picture's size on screen comes out a hair from its own (1537.9998 for
    // 1538): it must still be copied pixel for pixel, not squeezed by a pixel.
    const int side = 60;
    struct Case {
        const char* what;
        float width, height;
        uint8_t alpha;
    } cases[] = {
        {"its own size", 60, 60, 255},
        {"a hair short in height", 60, 59.9998f, 255},
        {"a hair short in width", 59.9998f, 60, 255},
        {"a hair long in both", 60.0002f, 60.0002f, 255},
        {"a hair short, with see-through pixels", 59.9998f, 59.9998f, 128},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> rgba;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const bool red = (x + y) % 2 == 0;
                rgba.insert(rgba.end(),
                            {static_cast<uint8_t>(red ? 255 : 0), 0, static_cast<uint8_t>(red ? 0 : 255), c.alpha});
            }
        auto checkers = engine::Sprite::fromPixels(side, side, rgba, std::string("checkers ") + c.what);
        engine::OffscreenTarget fresh(kSize, kSize);
        {
            engine::Draw2D draw(fresh);
            draw.clear(kBlack);
            draw.drawSprite(*checkers, {20, 30, c.width, c.height}, kWhite);
        }
        // Where the picture landed (SDL may put it a pixel off when its corner is a hair off):
        // exactly side × side pixels drawn, its top row on top. Rows of `frame` run from the top.
        std::vector<uint8_t> frame;
        ASSERT_TRUE(fresh.readPixels(frame));
        const auto at = [&](int x, int y) {
            return &frame[(static_cast<size_t>(y) * kSize + static_cast<size_t>(x)) * 4];
        };
        int left = kSize, right = -1, top = kSize, bottom = -1;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                if (at(x, y)[0] != 0 || at(x, y)[1] != 0 || at(x, y)[2] != 0) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
        ASSERT_EQ(right - left + 1, side) << "columns drawn";
        ASSERT_EQ(bottom - top + 1, side) << "rows drawn";
        int wrong = 0;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const bool red = (x + y) % 2 == 0;
                const uint8_t* p = at(left + x, top + y);
                const int r = red ? c.alpha : 0, b = red ? 0 : c.alpha;
                wrong += std::abs(p[0] - r) <= 2 && p[1] == 0 && std::abs(p[2] - b) <= 2 ? 0 : 1;
            }
        EXPECT_EQ(wrong, 0) << "pixels of the picture not where they belong";
    }
}

TEST_F(SpriteDrawing, APicturesClearEdgesAreLeftOutWhereverItLands) {
    // A picture with a clear margin round a checkerboard is copied without its margin: the
    // board must land where the whole copy puts it, at whole, fractional and negative places
    // and half off the target. The whole copy is what the same picture with a barely visible
    // pixel in each corner draws (nothing of it is clear at the edges), the colour of the
    // background (blending it moves a channel by two steps at most).
    const int side = 40, margin = 9;
    const auto picture = [&](bool cornersShow) {
        std::vector<uint8_t> rgba;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const bool inside = x >= margin && x < side - margin && y >= margin + 2 && y < side - margin;
                const bool corner = (x == 0 || x == side - 1) && (y == 0 || y == side - 1);
                const bool red = (x + y) % 2 == 0;
                if (corner && cornersShow) {
                    rgba.insert(rgba.end(), {51, 102, 153, 1});  // the background's colour: no change
                    continue;
                }
                const uint8_t alpha = inside ? 200 : 0;
                rgba.insert(rgba.end(),
                            {static_cast<uint8_t>(red ? 255 : 0), 0, static_cast<uint8_t>(red ? 0 : 255), alpha});
            }
        return engine::Sprite::fromPixels(side, side, rgba, cornersShow ? "board, corners showing" : "board");
    };
    const auto trimmed = picture(false), whole = picture(true);
    const auto draw = [&](const engine::Sprite& sprite, float x, float y, std::vector<uint8_t>& frame) {
        engine::OffscreenTarget fresh(kSize, kSize);
        {
            engine::Draw2D d(fresh);
            d.clear({51.0f / 255, 102.0f / 255, 153.0f / 255, 1});
            d.drawSprite(sprite, {x, y, side, side}, kWhite);
        }
        ASSERT_TRUE(fresh.readPixels(frame));
    };
    const float places[][2] = {{20, 30}, {20.7f, 30.3f}, {-0.6f, -0.4f}, {-25.5f, 100.5f}, {175.2f, 181.9f}};
    for (const auto& place : places) {
        SCOPED_TRACE(::testing::Message() << "at " << place[0] << ", " << place[1]);
        std::vector<uint8_t> left, expected;
        draw(*trimmed, place[0], place[1], left);
        draw(*whole, place[0], place[1], expected);
        int off = 0, board = 0;
        for (size_t i = 0; i < left.size(); ++i) {
            off += i % 4 != 3 && std::abs(left[i] - expected[i]) > 2 ? 1 : 0;
            board += i % 4 == 0 && left[i] > 120 ? 1 : 0;
        }
        EXPECT_EQ(off, 0) << "channels apart from the whole copy";
        EXPECT_GT(board, 0) << "the board is drawn";
    }
}

TEST_F(SpriteDrawing, TexturesOfSpritesNoLongerDrawnAreDropped) {
    auto& r = spriteAt("Red", "red_square.svg", {0, 0, 0});
    step();
    EXPECT_EQ(target.textures().spriteTextureCount(), 1u);
    r.setEnabled(false);
    step(static_cast<int>(engine::TextureCache::kUnusedFramesBeforeDrop) + 2);
    EXPECT_EQ(target.textures().spriteTextureCount(), 0u);
}

TEST_F(SpriteDrawing, ScreenshotIsAPngOfTheTargetsSize) {
    spriteAt("Red", "red_square.svg", {0, 0, 0});
    step();
    auto file = tempDir() / "frame.png";
    std::string error;
    ASSERT_TRUE(target.savePng(file, &error)) << error;
    auto back = engine::Sprite::load({}, file.string());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pixelSize(), (engine::Vec2{kSize, kSize}));
}

}  // namespace
}  // namespace playhouse::testing
