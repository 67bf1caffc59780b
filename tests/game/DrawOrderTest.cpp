// What a child put down, took off or was handed is never drawn wholly or mostly behind another
// picture, and a door that opens covers nothing a child may take: measured by how much of the
// thing's own picture shows where it comes to rest, in the real places, after what the child did.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "game/characters/CharacterManager.h"
#include "game/furniture/ObjectGenerator.h"
#include "game/interaction/Interactable.h"
#include "tests/game/RealSceneFixture.h"
#include "tools/content-check/Occlusion.h"

namespace playhouse::testing {
namespace {

using engine::Vec2;
using engine::Vec3;

class DrawOrder : public RealSceneFixture {
protected:
    contentcheck::Cover coverOf(const std::string& path) {
        return contentcheck::coverOf(engine(), *object(path).getComponent<Interactable>());
    }
};

// A small place: a cup with a wall drawn in front of it, a ball behind a see-through pane (and a
// wall behind it), and a saucer lying on the cup (the child's doing: it does not hide the cup).
TEST_F(DrawOrder, TheMeasureCountsWhatIsDrawnInFrontAndNothingElse) {
    useContentDir(projectContentDir());
    ASSERT_TRUE(loadSceneText(R"({"scene": "Room", "objects": [
      {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"class": "Camera", "orthographicSize": 5.12}]},
      {"name": "Cup", "components": [{"class": "BoxCollider2D", "size": [1, 1]}, {"class": "Interactable"},
          {"class": "SpriteRenderer", "sprite": "art/kitchen/apple.svg", "sortingOrder": 10}],
       "children": [{"name": "Saucer", "components": [{"class": "BoxCollider2D", "size": [1, 1]}, {"class": "Interactable"},
          {"class": "SpriteRenderer", "sprite": "art/kitchen/orange.svg", "sortingOrder": 30}]}]},
      {"name": "Ball", "position": [20, 0], "components": [{"class": "BoxCollider2D", "size": [1, 1]}, {"class": "Interactable"},
          {"class": "SpriteRenderer", "sprite": "art/kitchen/apple.svg", "sortingOrder": 10}]},
      {"name": "Box", "position": [0, 0], "components": [{"class": "SpriteRenderer", "sprite": "art/kitchen/background.svg", "sortingOrder": 20}]},
      {"name": "Pane", "position": [20, 0], "components": [{"class": "SpriteRenderer", "sprite": "art/kitchen/background.svg",
          "sortingOrder": 20, "color": [1, 1, 1, 0.4]}]},
      {"name": "Behind", "position": [20, 0], "components": [{"class": "SpriteRenderer", "sprite": "art/kitchen/background.svg",
          "sortingOrder": 5}]}]})"))
        << logText();
    step();
    const contentcheck::Cover cup = coverOf("Cup");
    EXPECT_GT(cup.covered, 0.9f) << cup.covered << ": the wall is drawn over it, the saucer on it is not counted";
    EXPECT_EQ(cup.mostlyBy, "Box");
    const contentcheck::Cover ball = coverOf("Ball");
    EXPECT_LT(ball.covered, 0.05f) << "seen through the pane; the picture behind it hides nothing";
    EXPECT_GT(ball.pixels, 1000);
    object("Box").getComponent<engine::Renderer>()->sortingOrder = 9;
    EXPECT_LT(coverOf("Cup").covered, 0.05f) << "drawn behind it now";
}

TEST_F(DrawOrder, WhatTheChildDidLeavesTheThingInSight) {
    struct Case {
        const char* scene;
        const char* what;
        std::function<std::string()> play;  // returns the thing to look at
    } cases[] = {
        {"Bedroom Interior", "the shirt a child took off, folded on the floor",
         [this] {
             lookAt(-6);
             tapWorld({-8.95f, 1.5f});  // the wardrobe's doors open in a second
             tapWorld({-6.95f, 1.5f});
             step(60);
             carryCharacter("Leo", {-5.6f, -4.4f});
             const Vec3 shirt = position("Wardrobe/Top Shelf/Point 1/Red Shirt");
             const Vec3 leo = position("Leo");
             dragWorld(shirt.xy(), leo.xy() + Vec2{0, 1.0f}, 8);
             step(60);
             return std::string("Red Shirt");
         }},
        {"Bedroom Interior", "the teddy beside the open wardrobe",
         [this] {
             lookAt(-6);
             tapWorld({-8.95f, 1.5f});
             tapWorld({-6.95f, 1.5f});
             step(70);
             return std::string("Toy Shelf/Point 1/Teddy");
         }},
        {"Kitchen Interior", "the fruit the crate hands out, with Papa in front of the crate",
         [this] {
             lookAt(0);
             const Vec3 crate = position("Fruit Crate");
             carryCharacter("Papa", {crate.x + 1.6f, -4.5f});
             tapWorld(crate.xy());
             step(60);
             return std::string("Crate Apple");
         }},
        {"Market", "the fruit a crate hands out, with Mia in front of the crate",
         [this] {
             engine::SceneObject* crate = nullptr;
             for (auto* g : engine().findComponents<ObjectGenerator>()) crate = &g->sceneObject();
             EXPECT_NE(crate, nullptr);
             if (!crate) return std::string();
             lookAt(crate->worldPosition().x);
             const Vec3 out = crate->find("Out")->worldPosition();
             carryCharacter("Mia", {out.x, -3.8f});
             tapWorld(crate->worldPosition().xy() + Vec2{0, 0.3f});
             step(60);
             return crate->getComponent<ObjectGenerator>()->arrayOfObjectsHolding[0]->path();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + ": " + c.what);
        enter(c.scene);
        step(60);
        const std::string thing = c.play();
        if (thing.empty()) continue;
        const contentcheck::Cover cover = coverOf(thing);
        EXPECT_GT(cover.pixels, 0) << thing << " is drawn";
        EXPECT_LE(cover.covered, 0.5f) << thing << " is hidden by " << cover.mostlyBy;
    }
}

// Put to bed, a person takes the hat off: under the blanket it would stick out over the headboard,
// drawn over it. The hat goes back to its shelf.
TEST_F(DrawOrder, APersonPutToBedTakesTheHatOff) {
    enter("Bedroom Interior");
    step(60);
    lookAt(3.5f);
    carryCharacter("Mia", {-1.0f, -4.3f});
    lookAt(-2);
    const std::string head = "Mia/Bones/Hips/Spine/Neck/Head Area";
    dragWorld(position("Hat Shelf/Point 1/Sun Hat").xy() + Vec2{0, 0.2f}, position(head).xy() + Vec2{0, 0.2f}, 8);
    step(30);
    ASSERT_EQ(object("Sun Hat").parent(), engine().find(head + "/Point")) << "Mia wears the sun hat";
    lookAt(4);
    carryCharacter("Mia", position("Bed/Point 1").xy() + Vec2{0.2f, 0.3f});
    step(40);
    ASSERT_EQ(object("Mia").parent(), engine().find("Bed/Point 1")) << "in bed";
    EXPECT_EQ(object("Sun Hat").parent(), engine().find("Hat Shelf/Point 1")) << "back on its shelf";
}

}  // namespace
}  // namespace playhouse::testing
