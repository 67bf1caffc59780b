// Playing in the real kitchen, the way a child would.

#include <cmath>

#include "engine/audio/AudioLog.h"
#include "engine/anim/AnimationController.h"
#include "engine/core/Camera.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/characters/CameraController.h"
#include "game/core/ItemMover.h"
#include "game/interaction/Interactable.h"
#include "game/interaction/ColorHandler.h"
#include "game/interaction/PlacingObjectData.h"
#include "game/interaction/TapReaction.h"
#include "tests/game/PraiseSeen.h"
#include "tests/game/RealSceneFixture.h"

namespace playhouse::testing {
namespace {

using engine::Vec2;
using engine::Vec3;

class Kitchen : public RealSceneFixture {
protected:
    void SetUp() override {
        RealSceneFixture::SetUp();
        enter("Kitchen Interior");
    }
    engine::SceneObject& camera() { return object("Main Camera"); }
    // Drags a thing by a point of it (`grab` from its position, which is at its lowest pixel) to
    // a world point and lets go there; waits for the release.
    void carry(const std::string& path, Vec2 to, Vec2 grab = {0, 0.2f}) {
        Vec3 from = position(path);
        dragWorld(from.xy() + grab, to + grab, 8);
    }
    Interactable& item(const std::string& name) { return *engine().find(name)->getComponent<Interactable>(); }
    int order(const std::string& path) { return object(path).getComponent<engine::SpriteRenderer>()->sortingOrder; }
    // The lowest edge of a thing's picture as drawn.
    float drawnBottom(const std::string& path) {
        return object(path).getComponent<engine::SpriteRenderer>()->worldBounds().min().y;
    }
};

TEST_F(Kitchen, HasEverythingAChildPlaysWith) {
    int draggable = 0;
    for (Interactable* i : engine().findComponents<Interactable>()) draggable += i->isAllowToDrag;
    EXPECT_GE(draggable, 12);
    EXPECT_EQ(engine().findAllWithTag("Ground").size(), 2u) << "the floor and the counter's worktop";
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

TEST_F(Kitchen, APotLetGoInTheAirAboveTheFloorFallsToTheFloorsLine) {
    lookAt(0.6f);
    // In front of the bear nothing but the floor is below for a pot (only food goes to the bear's
    // mouth, over its head).
    carry("Stove/Point 1/Pot", {6.5f, 3.5f});
    engine::SceneObject& pot = object("Pot");
    EXPECT_EQ(pot.parent(), nullptr);
    step(30);
    EXPECT_NEAR(pot.worldPosition().y, object("Floor").worldPosition().y, 1e-4);
    EXPECT_NEAR(pot.worldPosition().x, 6.5f, 1e-3);
    // It lies in front of the table: the height sorting gives it a high order.
    EXPECT_GT(pot.getComponent<engine::SpriteRenderer>()->sortingOrder,
              object("Table").getComponent<engine::SpriteRenderer>()->sortingOrder);
}

TEST_F(Kitchen, AThingLetGoOverTheCounterOrTheFloorRestsThereNearTheFinger) {
    // The pot does not belong in the fruit basket: it comes to rest on the worktop below it; the
    // kettle let go on the worktop stays there. The cheese let go over the open floor in front of the
    // fridge or of the counter's doors rests on the floor, as in the market.
    struct Case {
        const char* thing;
        Vec2 at;
        const char* ground;
    };
    const Case cases[] = {
        {"Stove/Point 1/Pot", {-3.15f, 0.68f}, "Worktop"},  // clear of the hands of Papa, in front of the counter
        {"Fridge Top/Point 2/Kettle", {-3.2f, -0.4f}, "Worktop"},
        {"Fridge Top/Point 1/Cheese", {-8.0f, -3.7f}, "Floor"},
        {"Fridge Top/Point 1/Cheese", {-6.0f, -2.0f}, "Floor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.thing) + " at " + std::to_string(c.at.x) + ", " + std::to_string(c.at.y));
        enter("Kitchen Interior");
        lookAt(-4);
        engine::SceneObject& thing = object(c.thing);
        carry(c.thing, c.at);
        step(40);
        EXPECT_EQ(thing.parent(), nullptr) << "it does not fly back to its place";
        EXPECT_NEAR(thing.worldPosition().x, c.at.x, 1e-3);
        float line = object(c.ground).worldPosition().y;
        EXPECT_LE(thing.worldPosition().y, c.at.y + 1e-3) << "it never rises";
        EXPECT_GE(thing.worldPosition().y, line - 0.7f) << "it rests on " << c.ground;
        EXPECT_LE(thing.worldPosition().y, line + 0.3f) << "it rests on " << c.ground;
    }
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
    EXPECT_EQ(cheersOnCamera(), 0) << "not while the bear chews";
    stepSeconds(1.3f);
    EXPECT_EQ(cheersOnCamera(), 1) << "a fed bear is praised, once";
    EXPECT_EQ(praiseBursts(engine()).size(), 1u);
}

TEST_F(Kitchen, OnlyFoodMayGoOnTheBearsPlate) {
    // Every thing that may land on the plate is food: it carries the colour of its crumbs.
    auto* plate = object("Feeding Plate").getComponent<engine::Collider2D>();
    int food = 0;
    for (Interactable* thing : engine().findComponents<Interactable>(true)) {
        bool allowed = false;
        for (const auto& area : thing->arrayOfAreasToCollideWith) allowed = allowed || area == plate;
        bool isFood = thing->sceneObject().getComponent<ColorHandler>() != nullptr;
        EXPECT_EQ(allowed, isFood) << thing->sceneObject().name();
        food += isFood;
    }
    EXPECT_GE(food, 8);

    // A cup put on the plate is not eaten: the bear does not chew and the cup is not taken.
    lookAt(4);
    auto* bear = object("Bear").getComponent<engine::AnimationController>();
    std::string before = bear->currentState();
    engine::AudioLog::clear();
    carry("Red Cup", position("Feeding Plate/Point 1").xy());
    step(30);
    EXPECT_NE(object("Red Cup").parent(), engine().find("Feeding Plate/Point 1"));
    EXPECT_EQ(plays("audio/eat.wav"), 0);
    EXPECT_EQ(bear->currentState(), before);
}

TEST_F(Kitchen, WhatGoesIntoTheFruitBasketLastIsSeen) {
    lookAt(-2);
    // The carrot, dropped in the middle of the fruit, is drawn over all of it.
    carry("Table Top/Point 1/Carrot", position("Fruit Basket").xy() + Vec2{0, 0.4f});
    ASSERT_EQ(object("Carrot").parent(), engine().find("Fruit Basket"));
    for (const char* fruit : {"Apple", "Banana", "Pear", "Orange", "Grapes"})
        EXPECT_GT(order("Carrot"), order(std::string("Fruit Basket/") + fruit)) << fruit;

    // A tapped orange lands where it lay, still drawn over the apple beside it.
    Vec2 orange = position("Fruit Basket/Orange").xy() + Vec2{0, 0.3f};
    tap(at(orange.x, orange.y));
    step(4);
    ASSERT_EQ(object("Orange").parent(), engine().find("Fruit Basket"));
    EXPECT_GT(order("Fruit Basket/Orange"), order("Fruit Basket/Apple"));
}

TEST_F(Kitchen, ThingsStandOnTheSurfaceOfTheirPoint) {
    // Things of different heights on one area stand on the same line: their pictures end where
    // the surface is.
    struct Case {
        const char* thing;
        const char* neighbour;  // already there from the start
        const char* point;
        float cameraX;
    };
    const Case cases[] = {
        {"Apple", "Stove/Point 1/Pot", "Stove/Point 1", -2},  // the pot is moved away first
        {"Small Plate", "Lower Shelf/Point 1/Mug", "Lower Shelf/Point 2", 6.16f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.thing);
        lookAt(c.cameraX);
        float line = drawnBottom(c.neighbour);
        if (std::string(c.thing) == "Apple") {
            carry("Stove/Point 1/Pot", position("Table Top/Point 2").xy());
            step(30);
            ASSERT_EQ(object("Pot").parent(), engine().find("Table Top/Point 2"));
            carry("Fruit Basket/Apple", position(c.point).xy(), {-0.3f, 0.4f});  // by its left side
            step(30);
        }
        engine::SceneObject* thing = engine().find(std::string(c.point) + "/" + c.thing);
        ASSERT_NE(thing, nullptr);
        EXPECT_NEAR(thing->getComponent<engine::SpriteRenderer>()->worldBounds().min().y, line, 0.03f);
    }
}

TEST_F(Kitchen, ATappedBearGigglesAndWigglesButStaysPut) {
    engine::SceneObject& bear = object("Bear");
    EXPECT_EQ(bear.getComponent<Interactable>(), nullptr);
    Vec3 home = bear.worldPosition();
    engine::AudioLog::clear();

    tap(at(home.x, home.y + 1.5f));
    step(6);
    EXPECT_EQ(plays("audio/giggle.wav") + plays("audio/yum.wav"), 1) << "a giggle or a yum";
    EXPECT_GT(std::abs(std::remainder(bear.localEulerAngles().z, 360.0f)), 1.0f) << "it rocks";
    EXPECT_FALSE(ItemMover::selectedItem) << "nothing is carried";
    step(40);
    EXPECT_NEAR(std::remainder(bear.localEulerAngles().z, 360.0f), 0, 1e-3) << "and comes to rest upright";

    // Dragged, it stays where it stands (and the drag pans the view instead), quiet: a swipe
    // that begins on the bear is no tap.
    drag(at(home.x, home.y + 1.5f), at(home.x - 3, home.y + 1.5f), 10);
    step(60);
    EXPECT_EQ(bear.worldPosition(), home);
    EXPECT_EQ(plays("audio/giggle.wav") + plays("audio/yum.wav"), 1);
    // Tapped again, it answers with its other sound: never the same twice in a row.
    Vec3 now = bear.worldPosition();
    tap(at(now.x, now.y + 1.5f));
    step(6);
    EXPECT_EQ(plays("audio/giggle.wav"), 1);
    EXPECT_EQ(plays("audio/yum.wav"), 1);
}

TEST_F(Kitchen, TheFirstViewShowsTheMainFiguresWhole) {
    auto* cam = camera().getComponent<engine::Camera>();
    float halfHeight = cam->orthographicSize;
    float halfWidth = halfHeight * 1368.0f / 1024.0f;
    Vec3 c = camera().worldPosition();
    for (const char* figure : {"Bear", "Table", "Feeding Plate", "Plate", "Little Table", "Soup Bowl", "Upper Shelf",
                               "Lower Shelf"}) {
        engine::Bounds b = object(figure).getComponent<engine::SpriteRenderer>()->worldBounds();
        EXPECT_GE(b.min().x, c.x - halfWidth) << figure;
        EXPECT_LE(b.max().x, c.x + halfWidth) << figure;
        EXPECT_GE(b.min().y, c.y - halfHeight) << figure;
        EXPECT_LE(b.max().y, c.y + halfHeight) << figure;
    }
    // The people in it: FirstViewTest.cpp, for every place.
}

TEST_F(Kitchen, DraggingAcrossTheKitchenPansToBothEdges) {
    drag({200, 700}, {1300, 700}, 20);
    drag({200, 700}, {1300, 700}, 20);
    EXPECT_NEAR(camera().worldPosition().x, -6.16f, 1e-3);
    drag({1350, 700}, {100, 700}, 20);  // from the wall right of the cooker hood
    drag({1350, 700}, {100, 700}, 20);
    drag({1350, 700}, {100, 700}, 20);
    EXPECT_NEAR(camera().worldPosition().x, 6.16f, 1e-3);
    EXPECT_NEAR(camera().worldPosition().y, 0, 1e-6);
}

}  // namespace
}  // namespace playhouse::testing
