// Line renderers, the full-screen fade overlay, screen drawers and text.

#include <gtest/gtest.h>

#include "engine/render/Draw2D.h"
#include "engine/render/DrawingSystem.h"
#include "engine/render/FadeOverlay.h"
#include "engine/render/Font.h"
#include "engine/render/LineRenderer.h"
#include "tests/engine/render/RenderFixture.h"

namespace playhouse::testing {
namespace {

using engine::Color;
using engine::Draw2D;
using engine::ScreenStage;

// Builds small scenes in code, draws them with step() and checks the pixels that land in the
// fixture's render target, together with the bounds, log text and call order that go with them.
// Lines and fades are components on scene objects, while screen drawers are callbacks registered
// with the drawing system under an owner object, a stage and an order. A change to a component or
// drawer shows in the pixels only after another step(), so each group of checks follows one. World
// content is sampled in world units through pixelAtWorld, screen content in target pixels through
// pixelAt.
class LinesAndOverlays : public RenderFixture {};

TEST_F(LinesAndOverlays, LineRunsItsWidthAndColourFromStartToEnd) {
    auto& o = make("Thread");
    auto& line = o.addComponent<engine::LineRenderer>();
    line.positions = {{-0.9f, 0, 0}, {0, 0, 0}, {0.9f, 0, 0}};
    line.startWidth = 0.4f;
    line.endWidth = 0.04f;
    line.startColor = kRed;
    line.endColor = kBlue;
    step();
    // Colour and width both run linearly over the 1.8 units of length. At x = -0.88 the line is
    // 0.02 / 1.8, about 1%, along, hence 0.99 red and 0.01 blue.
    EXPECT_TRUE(colorNear(pixelAtWorld(-0.88f, 0), {0.99f, 0, 0.01f, 1}, 0.03f));
    EXPECT_TRUE(colorNear(pixelAtWorld(0.88f, 0), {0.01f, 0, 0.99f, 1}, 0.03f));
    EXPECT_TRUE(colorNear(pixelAtWorld(0, 0), {0.5f, 0, 0.5f, 1}, 0.03f));
    // At x = -0.85 the width is still about 0.39, so y = 0.15 lies inside the half width of 0.195.
    // At x = 0.85 it is down to about 0.05, and y = 0.1 lies well outside.
    EXPECT_TRUE(colorNear(pixelAtWorld(-0.85f, 0.15f), {0.97f, 0, 0.03f, 1}, 0.04f)) << "wide at the start";
    EXPECT_TRUE(colorNear(pixelAtWorld(0.85f, 0.1f), kBlack)) << "narrow at the end";

    auto b = line.worldBounds();
    // The bounds grow by half the widest width on every side: -0.9 - 0.4 / 2 = -1.1, and 0.2
    // upwards.
    EXPECT_NEAR(b.min().x, -1.1f, 1e-5);
    EXPECT_NEAR(b.max().y, 0.2f, 1e-5);
}

TEST_F(LinesAndOverlays, LocalSpacePointsFollowTheObjectAndAccessorsCheckTheirIndex) {
    auto& o = make("Thread");
    o.setLocalPosition({0, 0.5f, 0});
    auto& line = o.addComponent<engine::LineRenderer>();
    line.useWorldSpace = false;
    line.setPositionCount(2);
    line.setPosition(0, {-0.5f, 0, 0});
    line.setPosition(1, {0.5f, 0, 0});
    // Two points allow indices 0 and 1 only. Writing past them logs a message and leaves the
    // stored points alone; reading past them gives a zero vector.
    line.setPosition(2, {9, 9, 0});
    EXPECT_TRUE(logContains("index 2 outside the 2 points"));
    EXPECT_EQ(line.getPosition(1), (engine::Vec3{0.5f, 0, 0}));
    EXPECT_EQ(line.getPosition(7), (engine::Vec3{}));
    line.startWidth = line.endWidth = 0.2f;
    step();
    EXPECT_TRUE(colorNear(pixelAtWorld(0, 0.5f), kWhite));
    EXPECT_TRUE(colorNear(pixelAtWorld(0, 0), kBlack));

    line.material = art("halves.svg");  // the picture is stretched along the line
    step();
    EXPECT_TRUE(colorNear(pixelAtWorld(-0.3f, 0.5f), kRed));
    EXPECT_TRUE(colorNear(pixelAtWorld(0.3f, 0.5f), kBlue));

    line.setPositionCount(1);  // a single point draws nothing
    step();
    EXPECT_FALSE(line.isVisible());
    EXPECT_TRUE(colorNear(pixelAtWorld(0, 0.5f), kBlack));
}

TEST_F(LinesAndOverlays, FadeOverlayCoversWorldAndCanvasesWithItsAlpha) {
    // The high sorting order here and the drawer's order of 1000 below check that the fade covers
    // both, however far forward they are placed.
    spriteAt("Red", "red_square.svg", {0, 0, 0}, "Drag_Layer", 9999);
    auto& owner = make("Canvas");
    engine().system<engine::DrawingSystem>().addScreenDrawer(owner, ScreenStage::Canvas, 1000, [](Draw2D& d) {
        d.fillRect({0, 0, 40, 40}, kGreen);
    });
    auto& fader = make("Fader").addComponent<engine::FadeOverlay>();
    fader.color = kBlack;

    struct Case {
        float alpha;
        Color world, canvas;
    } cases[] = {{1, kBlack, kBlack}, {0, kRed, kGreen}, {0.5f, {0.5f, 0, 0, 1}, {0, 0.5f, 0, 1}}};
    // The overlay blends over what is already drawn: black at alpha 0.5 halves red to {0.5, 0, 0},
    // and alpha 0 leaves it unchanged.
    for (const auto& c : cases) {
        fader.alpha = c.alpha;
        step();
        EXPECT_TRUE(colorNear(pixelAtWorld(0, 0), c.world, 0.02f)) << "alpha " << c.alpha;
        EXPECT_TRUE(colorNear(target.pixelAt(10, 10), c.canvas, 0.02f)) << "alpha " << c.alpha;
    }
    // At alpha 1 an overlay that still drew would turn the centre black, so red can only mean it
    // was skipped.
    fader.alpha = 1;
    fader.setEnabled(false);
    step();
    EXPECT_TRUE(colorNear(pixelAtWorld(0, 0), kRed)) << "a disabled overlay draws nothing";
}

TEST_F(LinesAndOverlays, FadeOverlayDrawsItsTextureAndLowerDepthIsOnTop) {
    auto& back = make("Back").addComponent<engine::FadeOverlay>();
    back.texture = art("halves.svg");
    back.depth = 0;
    step();
    EXPECT_TRUE(colorNear(target.pixelAt(5, 100), kRed)) << "stretched over the whole screen";
    EXPECT_TRUE(colorNear(target.pixelAt(195, 100), kBlue));

    auto& front = make("Front").addComponent<engine::FadeOverlay>();
    front.texture = art("green_square.svg");
    front.depth = -1000;
    step();
    EXPECT_TRUE(colorNear(target.pixelAt(5, 100), kGreen));
    // Depth 10 is greater than Back's 0, so Front goes underneath and the red left half of Back's
    // picture shows again.
    front.depth = 10;  // the depth is read when the overlay is enabled
    front.setEnabled(false);
    front.setEnabled(true);
    step();
    EXPECT_TRUE(colorNear(target.pixelAt(5, 100), kRed));
}

TEST_F(LinesAndOverlays, ScreenDrawersRunByStageThenOrderAndEndWithTheirOwner) {
    std::vector<std::string> calls;
    auto& drawing = engine().system<engine::DrawingSystem>();
    step();  // a scene's first frame calls the drawers twice: once to see which pictures they need
    auto& a = make("A");
    auto& b = make("B");
    drawing.addScreenDrawer(a, ScreenStage::Overlay, -5, [&](Draw2D&) { calls.push_back("overlay -5"); });
    drawing.addScreenDrawer(a, ScreenStage::Canvas, 2, [&](Draw2D&) { calls.push_back("canvas 2"); });
    // The returned id removes this one drawer; the others of the same owner stay registered.
    int removed = drawing.addScreenDrawer(b, ScreenStage::Canvas, 0, [&](Draw2D&) { calls.push_back("removed"); });
    drawing.addScreenDrawer(b, ScreenStage::Canvas, 2, [&](Draw2D&) { calls.push_back("canvas 2 second"); });
    drawing.addScreenDrawer(b, ScreenStage::Canvas, -1, [&](Draw2D&) { calls.push_back("canvas -1"); });
    drawing.removeScreenDrawer(removed);
    step();
    // The stage outranks the order, so overlay -5 runs after canvas 2. Equal orders run in the
    // order they were added, which puts a's canvas 2 before b's.
    EXPECT_EQ(calls, (std::vector<std::string>{"canvas -1", "canvas 2", "canvas 2 second", "overlay -5"}));
    calls.clear();
    engine().destroyNow(b);
    step();
    EXPECT_EQ(calls, (std::vector<std::string>{"canvas 2", "overlay -5"}));
}

TEST_F(LinesAndOverlays, TextIsDrawnInItsBoxAlignedAndWrapped) {
    auto font = engine::Font::defaultFont();
    ASSERT_TRUE(font) << "fonts-sil-andika is installed on this machine";
    EXPECT_NE(font->file().string().find("Andika"), std::string::npos);

    auto& owner = make("Label");
    engine::TextStyle style;
    style.pixelSize = 24;
    style.color = kWhite;
    style.align = engine::TextAlign::Right;
    engine::Rect box{0, 100, 200, 100};
    engine().system<engine::DrawingSystem>().addScreenDrawer(owner, ScreenStage::Canvas, 0, [&](Draw2D& d) {
        d.drawText("Hello", box, style);
    });
    // With the camera off, the label's text is all that the ink counts below should find.
    camera->setEnabled(false);
    step();
    // Right aligned at the top of the box: ink in the top-right part only.
    std::vector<uint8_t> frame;
    ASSERT_TRUE(target.readPixels(frame));
    auto inkIn = [&](int x0, int x1, int y0, int y1) {  // screen pixels, origin bottom left
        int ink = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) ink += frame[(static_cast<size_t>(kSize - 1 - y) * kSize + x) * 4] > 128;
        return ink;
    };
    EXPECT_GT(inkIn(120, 200, 165, 200), 20);
    EXPECT_EQ(inkIn(0, 100, 0, 200), 0);
    EXPECT_EQ(inkIn(0, 200, 0, 150), 0);

    Draw2D measure(target);
    engine::Vec2 one = measure.measureText("Hello friends", style);
    // A limit of 60% of the single-line width cannot hold both words, so the text breaks at the
    // space.
    engine::Vec2 wrapped = measure.measureText("Hello friends", style, one.x * 0.6f);
    EXPECT_GT(one.x, 50);
    EXPECT_GT(wrapped.y, one.y * 1.5f) << "breaks into two lines";
    EXPECT_EQ(measure.measureText("", style), (engine::Vec2{}));

    std::string error;
    EXPECT_FALSE(engine::Font::load(renderTestDir(), "No Such Font", &error));
    EXPECT_NE(error.find("no such font"), std::string::npos);
    EXPECT_TRUE(engine::Font::load(renderTestDir(), "Quicksand-Bold"));
}

TEST_F(LinesAndOverlays, ClipRectanglesNestAndEndWithTheFrame) {
    spriteAt("Red", "red_square.svg", {0, 0, 0});
    auto& owner = make("Mask");
    engine().system<engine::DrawingSystem>().addScreenDrawer(owner, ScreenStage::Canvas, 0, [](Draw2D& d) {
        d.pushClip({0, 0, 100, 100});
        d.pushClip({60, 60, 100, 100});  // intersected: 60..100
        d.fillRect({0, 0, 200, 200}, kBlue);
        d.popClip();
        // After the pop only the outer clip is left, so this 200 wide bar is cut at x = 100: green
        // at (20, 20), nothing at (150, 20).
        d.fillRect({0, 0, 200, 40}, kGreen);
        d.pushClip({0, 0, 1, 1});  // left pushed: must not clip the next frame's world
    });
    // The second frame is the one that a clip left over from the first would spoil.
    step(2);
    EXPECT_TRUE(colorNear(target.pixelAt(80, 80), kBlue));
    EXPECT_TRUE(colorNear(target.pixelAt(120, 120), kRed)) << "outside the clip: the world below";
    EXPECT_TRUE(colorNear(target.pixelAt(20, 20), kGreen));
    EXPECT_TRUE(colorNear(target.pixelAt(150, 20), kBlack)) << "outside the outer clip";
}

}  // namespace
}  // namespace playhouse::testing
