// The orthographic camera: screen-to-world and world-to-screen for landscape and portrait
// screens of any size, the visible width, and which camera is the main one.

#include <gtest/gtest.h>

#include "engine/core/Camera.h"
#include "tests/support/EngineFixture.h"

namespace playhouse::testing {
namespace {

using engine::Vec3;

// The conversions depend on the engine's screen size as well as on the camera, so the tests set
// both.
class CameraTest : public EngineFixture {
protected:
    // Makes a new scene object on each call, so two calls give two cameras even under one name.
    // The returned reference is to a component of that object and dies with it. A null tag leaves
    // the object's tag as it was made.
    engine::Camera& camera(const std::string& name, Vec3 at, float size, const char* tag = nullptr) {
        auto& o = make(name);
        o.setLocalPosition(at);
        if (tag) o.setTag(tag);
        auto& c = o.addComponent<engine::Camera>();
        c.orthographicSize = size;
        return c;
    }
};

TEST_F(CameraTest, ConversionTableForLandscapeAndPortraitScreens) {
    struct Case {
        int width, height;
        float size;
        Vec3 at;
        float halfWidth;           // world units
        Vec3 bottomLeft, topRight;  // world points of the screen corners
    };
    // The half width is size * width / height: 5 * 1368 / 1024 = 6.6796875. In the 1080 x 1920 row
    // it is 8 * 1080 / 1920 = 4.5, so with the camera at (2, -1) x runs from -2.5 to 6.5 and y
    // from -9 to 7.
    const Case cases[] = {
        {1368, 1024, 5, {0, 0, -10}, 6.6796875f, {-6.6796875f, -5, -10}, {6.6796875f, 5, -10}},
        {1024, 1368, 5, {0, 0, -10}, 3.7426901f, {-3.7426901f, -5, -10}, {3.7426901f, 5, -10}},
        {1920, 1080, 5, {0, 0, -10}, 8.8888889f, {-8.8888889f, -5, -10}, {8.8888889f, 5, -10}},
        {1080, 1920, 8, {2, -1, -10}, 4.5f, {-2.5f, -9, -10}, {6.5f, 7, -10}},
        {800, 1280, 6.4f, {-3, 0.5f, -10}, 4, {-7, -5.9f, -10}, {1, 6.9f, -10}},
        {100, 100, 1, {0, 0, 0}, 1, {-1, -1, 0}, {1, 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        engine().screen().width = c.width;
        engine().screen().height = c.height;
        engine::Camera& cam = camera("Camera", c.at, c.size);
        float w = static_cast<float>(c.width), h = static_cast<float>(c.height);

        EXPECT_NEAR(cam.halfWidth(), c.halfWidth, 1e-4);
        Vec3 lo = cam.screenToWorldPoint({0, 0, 0});
        // Pixel (0, 0) is the bottom left corner and y goes up, so (w, h) is the top right one.
        Vec3 hi = cam.screenToWorldPoint({w, h, 0});
        for (auto [got, want] : {std::pair{lo, c.bottomLeft}, std::pair{hi, c.topRight}}) {
            EXPECT_NEAR(got.x, want.x, 1e-4);
            EXPECT_NEAR(got.y, want.y, 1e-4);
            EXPECT_NEAR(got.z, want.z, 1e-4);
        }
        Vec3 centre = cam.screenToWorldPoint({w / 2, h / 2, 10});
        EXPECT_NEAR(centre.x, c.at.x, 1e-4);
        EXPECT_NEAR(centre.y, c.at.y, 1e-4);
        EXPECT_NEAR(centre.z, c.at.z + 10, 1e-4) << "the screen z is the depth in front of the camera";

        // Back and forth: a world point lands on the same pixel it came from.
        Vec3 pixel{w * 0.25f, h * 0.75f, 0};
        // The tolerance is wider than for world units because pixel values reach 1440 here, where
        // float rounding is coarser.
        Vec3 back = cam.worldToScreenPoint(cam.screenToWorldPoint(pixel));
        EXPECT_NEAR(back.x, pixel.x, 1e-2);
        EXPECT_NEAR(back.y, pixel.y, 1e-2);
        engine::Bounds view = cam.viewBounds();
        EXPECT_NEAR(view.size.x, 2 * c.halfWidth, 1e-3);
        EXPECT_NEAR(view.size.y, 2 * c.size, 1e-4);
        // Keeps the cameras of earlier rows from piling up in the scene; cam must not be used
        // after this.
        engine().destroyNow(cam.sceneObject());
    }
}

TEST_F(CameraTest, MovingTheCameraOrItsSizeChangesWhatAPixelShows) {
    engine().screen().width = 1000;
    engine().screen().height = 500;
    engine::Camera& cam = camera("Camera", {0, 0, -10}, 5);
    cam.sceneObject().setWorldPosition({3, 0, -10});
    // The half width is 5 * 1000 / 500 = 10, and the middle pixel shows the camera's own x.
    EXPECT_NEAR(cam.screenToWorldPoint({500, 250, 0}).x, 3, 1e-5);
    cam.orthographicSize = 2.5f;  // zoomed in: a pixel covers half as much
    EXPECT_NEAR(cam.screenToWorldPoint({1000, 250, 0}).x, 3 + 5, 1e-5);
    // At size 2.5 the world y 2.5 is the top edge of the view, which is pixel row 500, the screen
    // height.
    EXPECT_NEAR(cam.worldToScreenPoint({3, 2.5f, 0}).y, 500, 1e-3);
}

TEST_F(CameraTest, TheMainCameraIsTheEnabledOneTaggedMainCamera) {
    EXPECT_EQ(engine::Camera::main(), nullptr);
    engine::Camera& first = camera("First", {}, 5);
    EXPECT_EQ(engine::Camera::main(), &first) << "without a tag the first enabled camera";
    engine::Camera& tagged = camera("Tagged", {}, 5, "MainCamera");
    EXPECT_EQ(engine::Camera::main(), &tagged);
    tagged.setEnabled(false);
    EXPECT_EQ(engine::Camera::main(), &first);
    // The tagged camera is still disabled, so this leaves no candidate: an enabled camera on an
    // inactive object does not count.
    first.sceneObject().setActive(false);
    EXPECT_EQ(engine::Camera::main(), nullptr);
}

}  // namespace
}  // namespace playhouse::testing
