// The content checker's measure of the drops a child means for an area and that it misses.

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"
#include "tools/content-check/DropsOnAreas.h"

namespace playhouse::testing {
namespace {

class DropsOnAreas : public EngineFixture {
protected:
    // A shelf whose box reaches `below` units under its point (at y 0), a floor far below, and
    // a cup (its pivot at its lowest pixel) that may land on the shelf.
    std::vector<std::string> missedFor(float below, const std::string& cupExtra = "") {
        float height = 1.0f + below;
        std::string json = R"({"scene": "Check", "objects": [
          {"name": "Floor", "tag": "Ground", "position": [0, -4], "components": [
             {"class": "BoxCollider2D", "size": [20, 1]}]},
          {"name": "Shelf", "components": [
             {"class": "SpriteRenderer", "sprite": "art/kitchen/shelf.svg"},
             {"class": "BoxCollider2D", "size": [4, )" +
                           std::to_string(height) + R"(], "offset": [0, )" + std::to_string(0.5f - below / 2) + R"(]},
             {"class": "PlacingObjectData", "isAutoGet": true}],
           "children": [{"name": "Point 1", "position": [0, 0]}]},
          {"name": "Cup", "position": [-5, -3.5], "components": [
             {"class": "SpriteRenderer", "sprite": "art/kitchen/cup_red.svg"},
             {"class": "BoxCollider2D", "size": [1, 1]},
             {"class": "Interactable", "arrayOfAreasToCollideWith": ["Shelf"])" +
                           cupExtra + R"(}]}]})";
        EXPECT_TRUE(loadSceneText(json)) << logText();
        step();
        return contentcheck::missedDrops(engine(), "Check");
    }
};

TEST_F(DropsOnAreas, NamesEveryLetGoAroundAPointThatTheAreaMisses) {
    struct Case {
        float below;    // how far the shelf's box reaches under its point
        size_t missed;  // of the 9 let-goes around the point
    };
    const Case cases[] = {
        {0.0f, 3},  // the three let go 0.3 below the surface fall through to the floor
        {0.4f, 0},  // it reaches down over the shelf's front: it catches all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.below);
        std::vector<std::string> missed = missedFor(c.below);
        EXPECT_EQ(missed.size(), c.missed);
        if (!missed.empty()) {
            EXPECT_NE(
                missed[0].find("Check: Cup let go at (-0.30, -0.30) over Shelf/Point 1 does not land on Shelf: it "
                               "falls to the floor"),
                std::string::npos)
                << missed[0];
        }
    }
}

TEST_F(DropsOnAreas, PutsEveryThingBackWhereItWas) {
    std::vector<std::string> missed = missedFor(0.0f);
    ASSERT_FALSE(missed.empty());
    engine::SceneObject& cup = *engine().find("Cup");
    EXPECT_EQ(cup.parent(), nullptr);
    EXPECT_EQ(cup.worldPosition(), engine::Vec3(-5, -3.5f, 0));
    EXPECT_EQ(engine().find("Shelf/Point 1")->childCount(), 0u) << "the shelf's point is free again";
    step(60);
    EXPECT_EQ(cup.worldPosition(), engine::Vec3(-5, -3.5f, 0)) << "no move of a trial drop goes on";
}

TEST_F(DropsOnAreas, EveryPlaceCatchesWhatAChildMeansForItsAreas) {
    for (const char* scene : {"Kitchen Interior", "Market", "Bedroom Interior", "Playground", "Lion Cave"}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(loadScene(scene));
        step();
        std::vector<std::string> missed = contentcheck::missedDrops(engine(), scene);
        std::string all;
        for (const auto& m : missed) all += m + "\n";
        EXPECT_TRUE(missed.empty()) << all;
    }
}

}  // namespace
}  // namespace playhouse::testing
