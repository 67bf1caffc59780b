// Particles draw among sprites by sorting layer and order; read back from an offscreen target.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Camera.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/DrawingSystem.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/EngineFixture.h"

namespace playhouse::testing {
namespace {

using engine::Color;

// 200 × 200 pixels showing 2 × 2 world units around the origin.
class ParticleDrawingTest : public EngineFixture {
protected:
    // The screen has the same size as the target, and an orthographicSize of 1 is half the height
    // of the view, so one world unit covers 100 pixels. The black background shows where nothing
    // was drawn.
    void SetUp() override {
        EngineFixture::SetUp();
        engine().screen().width = 200;
        engine().screen().height = 200;
        engine().system<engine::DrawingSystem>().setTarget(&target);
        auto& cam = make("Main Camera");
        cam.setTag("MainCamera");
        cam.setLocalPosition({0, 0, -10});
        auto& camera = cam.addComponent<engine::Camera>();
        camera.orthographicSize = 1;
        camera.backgroundColor = Color::black();
    }

    // Left at the origin, so the square lies under the pixel that centre() reads. A failed load is
    // reported with its error but does not end the test, which goes on with an empty sprite.
    engine::SpriteRenderer& greenSquare(const std::string& layer, int order) {
        auto& r = make("Square").addComponent<engine::SpriteRenderer>();
        std::string error;
        r.sprite = engine::Sprite::load(std::string(PLAYHOUSE_SOURCE_DIR) + "/tests/engine/particles", "art/green.svg", &error);
        EXPECT_TRUE(r.sprite) << error;
        r.sortingLayerName = layer;
        r.sortingOrder = order;
        return r;
    }

    // One still red particle, 0.5 units across, at the origin.
    engine::ParticleSystem& redDot(const std::string& layer, int order) {
        auto& o = make("Dot");
        // Inactive while it is set up, so that playOnAwake is already false when the system is
        // first enabled and no particles come but the one emitted below.
        o.setActive(false);
        auto& ps = o.addComponent<engine::ParticleSystem>();
        ps.playOnAwake = false;
        ps.startSpeed = 0;
        // Half a unit is 50 pixels, enough to cover the centre pixel, and without speed the dot
        // stays there.
        ps.startSize = 0.5f;
        ps.startLifetime = 10;
        ps.startColor = {1, 0, 0, 1};
        ps.sortingLayerName = layer;
        ps.sortingOrder = order;
        o.setActive(true);
        ps.emit(1);
        return ps;
    }

    // Pixel (100, 100) is the world origin. It holds what the last step drew, so a test has to
    // step before reading it.
    Color centre() { return target.pixelAt(100, 100); }
    // Allows about 5 of 255 levels for each channel and leaves alpha out.
    static bool near(const Color& a, const Color& b) {
        return std::fabs(a.r - b.r) < 0.02f && std::fabs(a.g - b.g) < 0.02f && std::fabs(a.b - b.b) < 0.02f;
    }

    engine::OffscreenTarget target{200, 200};
};

TEST_F(ParticleDrawingTest, SortedLikeSprites) {
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1};
    struct Case {
        const char* what;
        const char* dotLayer;
        int dotOrder;
        const char* squareLayer;
        int squareOrder;
        Color onTop;
    };
    // Order counts only within one layer. The expected colours rest on Default being drawn before
    // both Drag and Character_Layer: in Drag, -50 still covers 100 in Default.
    const Case cases[] = {
        {"higher order on top", "Default", 1, "Default", 0, red},
        {"lower order below", "Default", -1, "Default", 0, green},
        {"a later layer beats any order", "Drag", -50, "Default", 100, red},
        {"an earlier layer is below", "Default", 100, "Character_Layer", 0, green},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The square is made before the dot in every case, so the cases that expect green can't
        // pass through order of creation alone.
        auto& square = greenSquare(c.squareLayer, c.squareOrder);
        auto& dot = redDot(c.dotLayer, c.dotOrder);
        step();
        EXPECT_TRUE(near(centre(), c.onTop)) << centre().r << " " << centre().g << " " << centre().b;
        // Holds in the green cases too: a system counts as visible when it is drawn, even if a
        // sprite covers it.
        EXPECT_TRUE(dot.isVisible());
        // Both must go before the next case, or they would be drawn over the same pixel again.
        engine().destroyNow(square.sceneObject());
        engine().destroyNow(dot.sceneObject());
    }
}

TEST_F(ParticleDrawingTest, NoParticlesDrawNothing) {
    auto& dot = redDot("Default", 0);
    // Removes the particle redDot emitted, leaving an active system with nothing to draw.
    dot.clear();
    step();
    EXPECT_TRUE(near(centre(), Color::black()));
    EXPECT_FALSE(dot.isVisible());
}

}  // namespace
}  // namespace playhouse::testing
