// Positions that are not finite numbers, from whatever sends them, never reach the game: one
// such position in a pan used to leave the kitchen's camera at NaN, and the screen blank, for good.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "tests/support/EngineFixture.h"

namespace playhouse::testing {
namespace {

class NonFiniteInput : public EngineFixture {};

TEST_F(NonFiniteInput, APanThroughANaNLeavesTheKitchenCameraWhereValidPositionsPutIt) {
    useContentDir(projectContentDir());
    ASSERT_TRUE(engine().loadSceneNow("Kitchen Interior")) << logText();
    step();
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    auto& input = engine().input();
    auto cameraX = [] { return engine::Camera::main()->sceneObject().worldPosition().x; };

    // A pan on the wall above the furniture: press, a bad move of each kind, then a real one.
    EXPECT_TRUE(input.pressFinger(0, {700, 950}));
    step();
    for (engine::Vec2 bad : {engine::Vec2{nan, 950}, engine::Vec2{700, inf}, engine::Vec2{-inf, nan}}) {
        EXPECT_FALSE(input.moveFinger(0, bad));
        step();
        EXPECT_TRUE(std::isfinite(cameraX()));
    }
    EXPECT_EQ(std::count_if(engine::Log::captured().begin(), engine::Log::captured().end(),
                            [](const std::string& l) { return l.find("not a finite position") != std::string::npos; }),
              1)
        << "said once:\n"
        << logText();
    input.moveFinger(0, {600, 950});
    step();
    float panned = cameraX();
    EXPECT_GT(panned, 0.5f) << "the finger moved left by 100 pixels: the view goes right";

    // A release at NaN still lets go, where the finger last was.
    EXPECT_FALSE(input.releaseFinger(0, {nan, nan}));
    step();
    EXPECT_FALSE(input.pointerHeld());
    EXPECT_TRUE(input.pointerReleasedThisFrame());
    EXPECT_EQ(input.pointerPosition(), (engine::Vec3{600, 950, 0}));
    EXPECT_FALSE(input.pressFinger(1, {nan, 1}));
    step();
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_EQ(cameraX(), panned);
}

}  // namespace
}  // namespace playhouse::testing
