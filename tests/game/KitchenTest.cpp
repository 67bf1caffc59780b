// Playing in the real kitchen, the way a child would.

#include "engine/audio/AudioLog.h"
#include "engine/anim/AnimationController.h"
#include "engine/core/Camera.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/characters/CameraController.h"
#include "game/core/ItemMover.h"
#include "game/interaction/Interactable.h"
#include "game/interaction/PlacingObjectData.h"
#include "tests/game/PlaySceneFixture.h"

namespace playhouse::testing {
namespace {

using engine::Vec2;
using engine::Vec3;

class Kitchen : public PlaySceneFixture {
protected:
    void SetUp() override {
        PlaySceneFixture::SetUp();
        ASSERT_TRUE(loadScene("Kitchen Interior"));
        step();
        ASSERT_TRUE(engine::Log::captured().empty()) << logText();
    }
    engine::SceneObject& camera() { return object("Main Camera"); }
    // Pans so that world x is in the middle of the view.
    void lookAt(float x) {
        camera().setWorldPosition({x, 0, -10});
        step();
    }
    // Drags a thing by its middle to a world point and lets go; waits for the release.
    void carry(const std::string& path, Vec2 to, Vec2 grab = {0, 0}) {
        Vec3 from = position(path);
        dragWorld(from.xy() + grab, to + grab, 8);
    }
    Interactable& item(const std::string& name) { return *engine().find(name)->getComponent<Interactable>(); }
};

TEST_F(Kitchen, HasEverythingAChildPlaysWith) {
    int draggable = 0;
    for (Interactable* i : engine().findComponents<Interactable>()) draggable += i->isAllowToDrag;
    EXPECT_GE(draggable, 12);
    EXPECT_EQ(engine().findAllWithTag("Ground").size(), 1u);
    EXPECT_TRUE(object("BGSound").getComponent<engine::AudioSource>()->isPlaying()) << "the music plays";
    EXPECT_EQ(object("Fruit Basket").getComponent<PlacingObjectData>()->arrayOfPoints.size(), 0u);
    EXPECT_NE(object("Feeding Plate").getComponent<PlacingObjectData>(), nullptr);
}

TEST_F(Kitchen, ACupCarriedToAFreeShelfPointSitsThere) {
    lookAt(6.16f);
    engine::SceneObject& cup = object("Red Cup");
    engine::SceneObject* freePoint = engine().find("Lower Shelf/Point 3");
    ASSERT_EQ(freePoint->childCount(), 0u);
    int placed = 0;
    object("Lower Shelf").getComponent<PlacingObjectData>()->OnObjectPlaced.add([&](engine::SceneObject*) { ++placed; });
    engine::AudioLog::clear();

    carry("Red Cup", freePoint->worldPosition().xy() + Vec2{0.1f, 0.2f});
    EXPECT_EQ(cup.parent(), freePoint);
    EXPECT_EQ(cup.getComponent<engine::SpriteRenderer>()->sortingLayerName, "Default");
    EXPECT_EQ(cup.getComponent<engine::SpriteRenderer>()->sortingOrder, 101) << "one above the shelf";
    EXPECT_EQ(plays("audio/tap.wav"), 1);
    EXPECT_EQ(plays("audio/clink.wav"), 1) << "the shelf's placed sound";
    EXPECT_EQ(placed, 0);
    step(15);
    EXPECT_EQ(placed, 1) << "the shelf's placed event on arrival";
    EXPECT_NEAR(cup.worldPosition().x, freePoint->worldPosition().x, 1e-4);
}

TEST_F(Kitchen, FruitLetGoInTheAirAboveTheFloorFallsToTheFloorsLine) {
    lookAt(0.6f);
    // Between the bear's plate and the shelves nothing but the floor is below.
    // Taken by its left side: the orange lies over its middle.
    carry("Fruit Basket/Apple", {6.5f, 3.5f}, {-0.35f, 0});
    engine::SceneObject& apple = object("Apple");
    EXPECT_EQ(apple.parent(), nullptr);
    step(30);
    EXPECT_NEAR(apple.worldPosition().y, object("Floor").worldPosition().y, 1e-4);
    EXPECT_NEAR(apple.worldPosition().x, 6.5f, 1e-3);
    // It lies in front of the table: the height sorting gives it a high order.
    EXPECT_GT(apple.getComponent<engine::SpriteRenderer>()->sortingOrder,
              object("Table").getComponent<engine::SpriteRenderer>()->sortingOrder);
}

TEST_F(Kitchen, AThingThatNothingTakesGoesBack) {
    lookAt(-4);
    // The pot does not belong in the fruit basket, and there is no floor under the counter.
    Vec3 home = position("Stove/Point 1/Pot");
    carry("Stove/Point 1/Pot", position("Fruit Basket").xy() + Vec2{0, 0.3f});
    engine::SceneObject& pot = object("Pot");
    EXPECT_EQ(pot.parent(), engine().find("Stove/Point 1"));
    EXPECT_NEAR(pot.worldPosition().x, home.x, 1e-4);
    EXPECT_NEAR(pot.worldPosition().y, home.y, 1e-4);
    EXPECT_EQ(pot.getComponent<engine::SpriteRenderer>()->sortingOrder, 151);
}

TEST_F(Kitchen, FoodOnTheBearsPlateIsEatenAndComesBack) {
    lookAt(4);
    carry("Table Top/Point 1/Carrot", position("Feeding Plate/Point 1").xy());
    step(15);
    auto* bear = object("Bear").getComponent<engine::AnimationController>();
    EXPECT_EQ(bear->currentState(), "EatNow");
    engine::SceneObject* crumbs = nullptr;
    for (engine::SceneObject* o : engine().allObjects())
        if (o->name() == "Crumbs(Clone)") crumbs = o;
    ASSERT_NE(crumbs, nullptr) << "the eating particles";
    EXPECT_EQ(crumbs->getComponent<engine::ParticleSystem>()->startColor, (engine::Color{0.96f, 0.57f, 0.16f, 1}));
    EXPECT_EQ(object("Carrot").parent(), engine().find("Table Top/Point 1")) << "back where it was";
}

TEST_F(Kitchen, DraggingAcrossTheKitchenPansToBothEdges) {
    drag({200, 700}, {1300, 700}, 20);
    drag({200, 700}, {1300, 700}, 20);
    EXPECT_NEAR(camera().worldPosition().x, -6.16f, 1e-3);
    drag({1300, 700}, {100, 700}, 20);
    drag({1300, 700}, {100, 700}, 20);
    drag({1300, 700}, {100, 700}, 20);
    EXPECT_NEAR(camera().worldPosition().x, 6.16f, 1e-3);
    EXPECT_NEAR(camera().worldPosition().y, 0, 1e-6);
}

}  // namespace
}  // namespace playhouse::testing
