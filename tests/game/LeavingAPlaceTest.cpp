// What a place showed is freed when the child leaves it: the first frame of the next place keeps
// only the textures that place draws, even of pictures still loaded elsewhere, and of texts
// that changed every frame (the loading screen counts). Coming back draws the place again.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/DrawingSystem.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "tests/game/PlaySceneFixture.h"

namespace playhouse::testing {
namespace {

class LeavingAPlace : public PlaySceneFixture {
protected:
    struct Textures {
        size_t sprites = 0, texts = 0;
    };
    // Opens `scene` and draws its first frame (and `frames` more) into the target.
    Textures enterAndDraw(const std::string& scene, int frames = 0) {
        EXPECT_TRUE(loadScene(scene)) << scene;
        step(1 + frames);
        return {target_.textures().spriteTextureCount(), target_.textures().textTextureCount()};
    }
    void SetUp() override {
        PlaySceneFixture::SetUp();
        engine().system<engine::DrawingSystem>().setTarget(&target_);
    }
    void TearDown() override { engine().system<engine::DrawingSystem>().setTarget(nullptr); }

    engine::OffscreenTarget target_{1368, 1024};
};

TEST_F(LeavingAPlace, KeepsOnlyTheTexturesTheNextPlaceDraws) {
    struct Case {
        const char* left;
        int framesThere;  // played before leaving
        const char* why;
    };
    const Case cases[] = {
        {"Loading", 10, "the loading screen's count made a text a frame"},
        {"Fishing", 0, "the pictures of the fishing game"},
    };
    const Textures menu = enterAndDraw("MainMenu");
    ASSERT_GT(menu.sprites, 0u);
    std::vector<uint8_t> menuPixels;
    ASSERT_TRUE(target_.readPixels(menuPixels));

    for (const Case& c : cases) {
        const Textures there = enterAndDraw(c.left, c.framesThere);
        ASSERT_GT(there.sprites, 0u) << c.left;
        // A picture of the place left that something else still holds (as a thing the child
        // carries along would): its texture is freed all the same.
        std::shared_ptr<const engine::Sprite> held;
        for (auto* image : engine().findComponents<engine::Image>())
            if (image->sprite && image->isActiveAndEnabled()) held = image->sprite;
        for (auto* r : engine().findComponents<engine::SpriteRenderer>())
            if (r->sprite && r->isActiveAndEnabled()) held = r->sprite;
        ASSERT_TRUE(held) << c.left;

        const Textures back = enterAndDraw("MainMenu");
        EXPECT_EQ(back.sprites, menu.sprites) << c.why;
        EXPECT_EQ(back.texts, menu.texts) << c.why;
        std::vector<uint8_t> pixels;
        ASSERT_TRUE(target_.readPixels(pixels));
        EXPECT_TRUE(pixels == menuPixels) << "the menu looks as it did, after " << c.left;
    }
}

}  // namespace
}  // namespace playhouse::testing
