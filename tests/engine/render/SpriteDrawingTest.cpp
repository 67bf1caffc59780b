// How a sprite renderer puts its sprite on screen: size, pivot, flips, tint, sliced drawing and
// SVGs rasterised at the size they are shown.

#include <gtest/gtest.h>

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
