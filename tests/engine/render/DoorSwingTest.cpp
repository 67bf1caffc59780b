// A flat picture turned about the vertical axis reads as a door swinging on its hinge: it
// narrows with the turn, shows mirrored past a quarter turn, and shades as it turns edge on.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderFixture.h"

namespace playhouse::testing {
namespace {

class DoorSwing : public RenderFixture {
protected:
    // A door 0.8 units wide hinged at the world origin: the hinge object turns, the picture
    // (red half at the hinge, blue half at the free edge) hangs off it to the right.
    engine::SpriteRenderer& hingedDoor() {
        hinge = &make("Door");
        engine::SpriteRenderer& picture = spriteAt("Picture", "halves.svg", {0.4f, 0, 0}, "Default", 0, hinge);
        picture.sceneObject().setLocalScale({0.8f, 0.8f, 1});
        return picture;
    }
    engine::SceneObject* hinge = nullptr;
};

TEST_F(DoorSwing, DrawnBoundsNarrowAndTurnOverTheHinge) {
    struct Case {
        float angleY;
        float left, right;  // drawn x range in the world
        bool mirrored;      // the blue free edge on the left of the red hinge side
    };
    const float w = 0.8f;
    const Case cases[] = {
        {0, 0, w, false},
        {60, 0, w * 0.5f, false},
        {-60, 0, w * 0.5f, false},
        {120, -w * 0.5f, 0, true},
        {150, -w * std::cos(30 * 3.14159265f / 180), 0, true},
        {-150, -w * std::cos(30 * 3.14159265f / 180), 0, true},
    };
    engine::SpriteRenderer& picture = hingedDoor();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angleY);
        hinge->setLocalEulerAngles({0, c.angleY, 0});
        step();
        engine::Bounds b = picture.worldBounds();
        EXPECT_NEAR(b.min().x, c.left, 1e-4);
        EXPECT_NEAR(b.max().x, c.right, 1e-4);
        EXPECT_NEAR(b.size.y, w, 1e-4) << "the height stays";

        // What is drawn: just inside each end of the range, and nothing beyond it.
        float nearLeft = c.left + 0.04f, nearRight = c.right - 0.04f;
        engine::Color leftColour = pixelAtWorld(nearLeft, 0), rightColour = pixelAtWorld(nearRight, 0);
        if (c.mirrored) {
            EXPECT_GT(leftColour.b, 0.5f) << "the free edge swung to the far side";
            EXPECT_GT(rightColour.r, 0.5f) << "the hinge side stays at the hinge";
        } else {
            EXPECT_GT(leftColour.r, 0.5f);
            EXPECT_GT(rightColour.b, 0.5f);
        }
        EXPECT_TRUE(colorNear(pixelAtWorld(c.left - 0.04f, 0), kBlack));
        EXPECT_TRUE(colorNear(pixelAtWorld(c.right + 0.04f, 0), kBlack));
    }
}

TEST_F(DoorSwing, EdgeOnNothingShowsAndTheTurnShadesThePicture) {
    engine::SpriteRenderer& picture = hingedDoor();
    hinge->setLocalEulerAngles({0, 90, 0});
    step();
    EXPECT_LT(picture.worldBounds().size.x, 1e-4);
    for (float x = -0.9f; x < 0.9f; x += 0.02f) EXPECT_TRUE(colorNear(pixelAtWorld(x, 0), kBlack)) << x;

    struct Case {
        float angleY, red;
    };
    // 72% of the colour edge on, growing with the cosine of the turn.
    const Case cases[] = {{0, 1.0f}, {60, 0.86f}, {120, 0.86f}, {180, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angleY);
        hinge->setLocalEulerAngles({0, c.angleY, 0});
        step();
        float hingeSide = c.angleY < 90 ? 0.08f : -0.08f;
        EXPECT_NEAR(pixelAtWorld(hingeSide, 0).r, c.red, 0.02f);
    }
}

}  // namespace
}  // namespace playhouse::testing
