// The kitchen on screens of other shapes, as windows and phones give them: the pan's limits
// follow a screen that changes shape, so that the view never leaves the background.

#include <gtest/gtest.h>

#include "engine/core/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/EngineFixture.h"

namespace playhouse::testing {
namespace {

class WindowShape : public EngineFixture {};

TEST_F(WindowShape, AWiderScreenKeepsTheKitchenViewInsideItsBackground) {
    useContentDir(projectContentDir());
    ASSERT_TRUE(engine().loadSceneNow("Kitchen Interior")) << logText();
    step();
    step(48);  // the character bar closes in the first 0.8 s and holds the pan meanwhile
    engine::Camera& camera = *engine::Camera::main();
    engine::Bounds background = engine().find("Background")->getComponent<engine::SpriteRenderer>()->worldBounds();
    auto view = [&] { return camera.viewBounds(); };

    // Pan as far right as the reference screen lets the finger go (beside the settings button
    // in the top right corner).
    auto& input = engine().input();
    input.pressFinger(0, {1200, 950});
    step();
    for (float x = 1200; x >= 0; x -= 100) {
        input.moveFinger(0, {x, 950});
        step();
    }
    input.releaseFinger(0, {0, 950});
    step();
    float right = view().center.x + view().size.x / 2;
    EXPECT_NEAR(right, background.center.x + background.size.x / 2, 1e-3) << "panned to the right edge";

    struct Case {
        int width, height;
    } shapes[] = {{1800, 900}, {1024, 1024}, {2400, 1080}};
    for (const auto& shape : shapes) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        engine().screen().width = shape.width;
        engine().screen().height = shape.height;
        step();
        EXPECT_LE(view().center.x + view().size.x / 2, background.center.x + background.size.x / 2 + 1e-3);
        EXPECT_GE(view().center.x - view().size.x / 2, background.center.x - background.size.x / 2 - 1e-3);
    }
}

}  // namespace
}  // namespace playhouse::testing
