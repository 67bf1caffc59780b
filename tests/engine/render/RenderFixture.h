#pragma once
// A headless engine drawing into a 200 × 200 offscreen target through a camera that shows
// 2 × 2 world units, so one world unit is 100 target pixels and the world origin is the
// target's centre. Sprites come from tests/engine/render/art.

#include <memory>
#include <string>

#include "engine/core/Camera.h"
#include "engine/render/DrawingSystem.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/EngineFixture.h"

namespace playhouse::testing {

class RenderFixture : public EngineFixture {
protected:
    static constexpr int kSize = 200;

    void SetUp() override {
        EngineFixture::SetUp();
        useContentDir(renderTestDir());
        setUpDrawing();
    }

    static std::filesystem::path renderTestDir() { return std::filesystem::path(PLAYHOUSE_SOURCE_DIR) / "tests/engine/render"; }

    // The screen, the target and a main camera (call again after replacing the engine).
    void setUpDrawing() {
        engine().screen().width = kSize;
        engine().screen().height = kSize;
        engine().system<engine::DrawingSystem>().setTarget(&target);
        auto& cameraObject = make("Main Camera");
        cameraObject.setTag("MainCamera");
        cameraObject.setLocalPosition({0, 0, -10});
        camera = &cameraObject.addComponent<engine::Camera>();
        camera->orthographicSize = 1;
        camera->backgroundColor = engine::Color::black();
    }

    std::shared_ptr<const engine::Sprite> art(const std::string& name) {
        std::string error;
        auto sprite = engine::Sprite::load(renderTestDir(), "art/" + name, &error);
        EXPECT_TRUE(sprite) << name << ": " << error;
        return sprite;
    }

    engine::SpriteRenderer& spriteAt(const std::string& name, const std::string& picture, engine::Vec3 position,
                                     const std::string& layer = "Default", int order = 0,
                                     engine::SceneObject* parent = nullptr) {
        auto& o = make(name, parent);
        o.setLocalPosition(position);
        auto& r = o.addComponent<engine::SpriteRenderer>();
        r.sprite = art(picture);
        r.sortingLayerName = layer;
        r.sortingOrder = order;
        return r;
    }

    // Target pixel at world point (x, y).
    engine::Color pixelAtWorld(float x, float y) {
        return target.pixelAt(static_cast<int>(kSize / 2 + x * 100), static_cast<int>(kSize / 2 + y * 100));
    }

    engine::OffscreenTarget target{kSize, kSize};
    engine::Camera* camera = nullptr;
};

// Channels compared at a tolerance of about two steps of 255.
inline ::testing::AssertionResult colorNear(const engine::Color& actual, const engine::Color& expected, float tolerance = 0.01f) {
    auto near = [&](float a, float b) { return std::fabs(a - b) <= tolerance; };
    if (near(actual.r, expected.r) && near(actual.g, expected.g) && near(actual.b, expected.b) && near(actual.a, expected.a))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "colour (" << actual.r << ", " << actual.g << ", " << actual.b << ", "
                                         << actual.a << ") is not (" << expected.r << ", " << expected.g << ", "
                                         << expected.b << ", " << expected.a << ")";
}

inline const engine::Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kBlack{0, 0, 0, 1},
    kWhite{1, 1, 1, 1};

}  // namespace playhouse::testing
