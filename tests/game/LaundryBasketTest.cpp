// Clothes dropped in the laundry basket shrink away and grow back on their shelf. A finger that
// grabs them meanwhile gets nothing, and leaving the bedroom meanwhile saves them home and whole.

#include "engine/physics/Collider2D.h"
#include "game/persistence/StateSaverAndLoader.h"
#include "tests/game/ShellFixture.h"

namespace playhouse::testing {
namespace {

class LaundryBasket : public ShellFixture {
protected:
    const std::string home = "Wardrobe/Bottom Shelf/Point 2/Yellow Boots";

    // The bedroom with the wardrobe in view and open, the boots dropped in the basket.
    engine::SceneObject& bootsInTheBasket() {
        startAt("Bedroom Interior");
        stepSeconds(1.2f);
        engine().find("Main Camera")->setWorldPosition({-6, 0, -10});
        for (const char* door : {"Wardrobe Left Door", "Wardrobe Right Door"}) {
            tap(screenOf(engine().find(door)->getComponent<engine::Collider2D>()->bounds().center));
            step(30);
        }
        engine::SceneObject* boots = engine().find(home);
        EXPECT_NE(boots, nullptr);
        scale = boots->localScale().x;
        drag(screenOf(boots->worldPosition()), screenOf(engine().find("Laundry Basket")->worldPosition()), 8);
        return *boots;
    }
    float scale = 0;
};

TEST_F(LaundryBasket, ClothesShrinkingOrGrowingBackCannotBeGrabbed) {
    for (int framesAfterDrop : {5, 20, 40}) {
        SCOPED_TRACE(framesAfterDrop);
        engine::SceneObject& boots = bootsInTheBasket();
        step(framesAfterDrop);
        ASSERT_LT(boots.localScale().x, scale * 0.95f) << "shrinking or growing back";
        const engine::Vec2 from = screenOf(boots.worldPosition());
        press(from);
        step();
        for (int i = 1; i <= 10; ++i) {
            move(from + engine::Vec2{20.0f * static_cast<float>(i), 0});
            step();
        }
        release(from + engine::Vec2{200, 0});
        stepSeconds(1.5f);
        EXPECT_EQ(boots.path(), home);
        EXPECT_FLOAT_EQ(boots.localScale().x, scale);
        EXPECT_EQ(loggedProblems(), std::vector<std::string>{});
    }
}

TEST_F(LaundryBasket, LeavingMeanwhileSavesThemHomeAndWhole) {
    for (int framesAfterDrop : {5, 20, 40}) {
        SCOPED_TRACE(framesAfterDrop);
        bootsInTheBasket();
        step(framesAfterDrop);
        backKey();
        step(30);
        ASSERT_EQ(engine().activeSceneName(), "Jungle Map 2");
        startAt("Bedroom Interior");
        stepSeconds(1.5f);
        engine::SceneObject* boots = engine().find(home);
        ASSERT_NE(boots, nullptr);
        EXPECT_FLOAT_EQ(boots->localScale().x, scale);
        std::filesystem::remove(StateSaverAndLoader::instance->statePath());
    }
}

}  // namespace
}  // namespace playhouse::testing
