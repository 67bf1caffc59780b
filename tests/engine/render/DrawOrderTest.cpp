// Drawing order: sorting layers back to front, then sorting order, then hierarchy order; read
// back from the offscreen target.

#include <gtest/gtest.h>

#include "engine/render/DrawingSystem.h"
#include "tests/engine/render/RenderFixture.h"

namespace playhouse::testing {
namespace {

using engine::Color;

struct Part {
    const char* picture;
    const char* layer;
    int order;
};

// Three squares drawn at the same spot and created in the order first, second, third, so hierarchy
// order alone would leave the third on top. onTop is the colour expected at their common centre.
struct OrderCase {
    const char* what;
    Part first, second, third;
    Color onTop;
};

class DrawOrder : public RenderFixture {};

TEST_F(DrawOrder, LayerThenOrderThenHierarchyDecidesWhatIsOnTop) {
    // In the first row red wins with order 0 because Drag_Layer lies above Default, where green
    // has 500. In the last row red's unknown layer counts as Default, so its order 1 beats 0 and
    // -1.
    const OrderCase cases[] = {
        {"higher layer beats higher order",
         {"red_square.svg", "Drag_Layer", 0}, {"green_square.svg", "Default", 500}, {"blue_square.svg", "Character_Layer", 9}, kRed},
        {"layers back to front", {"red_square.svg", "Default", 0}, {"green_square.svg", "Drag", 0}, {"blue_square.svg", "Character_Layer", 0}, kGreen},
        {"same layer: higher order on top", {"red_square.svg", "Default", 3}, {"green_square.svg", "Default", -2}, {"blue_square.svg", "Default", 1}, kRed},
        {"negative orders", {"red_square.svg", "Default", -5}, {"green_square.svg", "Default", -1}, {"blue_square.svg", "Default", -3}, kGreen},
        {"a tie keeps hierarchy order: the last is on top",
         {"red_square.svg", "Default", 2}, {"green_square.svg", "Default", 2}, {"blue_square.svg", "Default", 2}, kBlue},
        {"an unknown layer draws as Default", {"red_square.svg", "Nowhere", 1}, {"green_square.svg", "Default", 0}, {"blue_square.svg", "Default", -1}, kRed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto& root = make("Group");
        for (const Part& p : {c.first, c.second, c.third}) spriteAt(p.picture, p.picture, {0, 0, 0}, p.layer, p.order, &root);
        step();
        EXPECT_TRUE(colorNear(pixelAtWorld(0, 0), c.onTop));
        // Destroying the group takes its three squares along, so the next row starts with an empty
        // scene instead of drawing over this one.
        engine().destroyNow(root);
        step();
    }
    EXPECT_TRUE(logContains("Sorting layer \"Nowhere\" does not exist"));
}

TEST_F(DrawOrder, ChildrenTieAfterTheirParentAndChangesShowInTheNextFrame) {
    auto& parent = spriteAt("Parent", "red_square.svg", {0, 0, 0});
    auto& child = spriteAt("Child", "green_square.svg", {0, 0, 0}, "Default", 0, &parent.sceneObject());
    step();
    EXPECT_TRUE(colorNear(pixelAtWorld(0, 0), kGreen)) << "a child ties after its parent";

    // Order 1 against the child's 0 now outweighs the hierarchy tie. Below, the child's higher
    // layer in turn outweighs that order, so each change overrules the one before it.
    parent.sortingOrder = 1;
    step();
    EXPECT_TRUE(colorNear(pixelAtWorld(0, 0), kRed));

    child.sortingLayerName = "Drag_Layer";
    step();
    EXPECT_TRUE(colorNear(pixelAtWorld(0, 0), kGreen));

    child.setEnabled(false);
    step();
    EXPECT_TRUE(colorNear(pixelAtWorld(0, 0), kRed)) << "a disabled renderer is not drawn";
    parent.sceneObject().setActive(false);
    step();
    EXPECT_TRUE(colorNear(pixelAtWorld(0, 0), kBlack)) << "nor one of an inactive object";
}

// D comes first with order -7, then B and C, which tie at 7 and keep the order they were made in.
// A comes last in spite of its order 0, because its layer is in front of Default.
TEST_F(DrawOrder, RenderersInDrawingOrderListsBackToFront) {
    auto& a = spriteAt("A", "red_square.svg", {0, 0, 0}, "Character_Layer", 0);
    auto& b = spriteAt("B", "red_square.svg", {0, 0, 0}, "Default", 7);
    auto& c = spriteAt("C", "red_square.svg", {0, 0, 0}, "Default", 7);
    auto& d = spriteAt("D", "red_square.svg", {0, 0, 0}, "Default", -7);
    auto order = engine().system<engine::DrawingSystem>().renderersInDrawingOrder();
    ASSERT_EQ(order.size(), 4u);
    EXPECT_EQ(order[0], &d);
    EXPECT_EQ(order[1], &b);
    EXPECT_EQ(order[2], &c);
    EXPECT_EQ(order[3], &a);
}

// The corner at -0.9, -0.9 lies outside the red square and so shows the background. Without the
// camera even the centre is black: neither the sprite nor the blue background is drawn.
TEST_F(DrawOrder, NoMainCameraDrawsBlackAndTheCameraBackgroundFillsTheRest) {
    camera->backgroundColor = {0, 0, 1, 1};
    spriteAt("Red", "red_square.svg", {0, 0, 0});
    step();
    EXPECT_TRUE(colorNear(pixelAtWorld(-0.9f, -0.9f), kBlue));
    camera->setEnabled(false);
    step();
    EXPECT_TRUE(colorNear(pixelAtWorld(0, 0), kBlack));
}

}  // namespace
}  // namespace playhouse::testing
