// The content checker's warning about things drawn floating above the surface they rest on.

#include "tools/content-check/RestingOnSurfaces.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace playhouse::testing {
namespace {

class RestingOnSurfaces : public EngineFixture {
protected:
    // A shelf (its picture's top edge at y 0.26) with one point at `pointY`, and a cup (its pivot
    // at its lowest pixel) that may land there.
    std::vector<std::string> warningsFor(float pointY, const std::string& shelfPicture = R"("art/kitchen/shelf.svg")",
                                         const std::string& cupPicture = R"("art/kitchen/cup_red.svg")") {
        std::string json = R"({"scene": "Check", "objects": [
          {"name": "Shelf", "components": [
             {"class": "SpriteRenderer", "sprite": )" + shelfPicture + R"(},
             {"class": "BoxCollider2D", "size": [4, 1.3], "offset": [0, 0.5]},
             {"class": "PlacingObjectData", "isAutoGet": true}],
           "children": [{"name": "Point 1", "position": [1, )" + std::to_string(pointY) + R"(]}]},
          {"name": "Cup", "position": [-5, -3], "components": [
             {"class": "SpriteRenderer", "sprite": )" + cupPicture + R"(},
             {"class": "BoxCollider2D", "size": [1, 1]},
             {"class": "Interactable", "arrayOfAreasToCollideWith": ["Shelf"]}]}]})";
        EXPECT_TRUE(loadSceneText(json)) << logText();
        step();
        return contentcheck::floatingThings(engine(), "Check");
    }
};

TEST_F(RestingOnSurfaces, WarnsOfAGapBetweenAThingAndTheSurfaceUnderItsPoint) {
    struct Case {
        float pointY;
        size_t warnings;
    };
    const Case cases[] = {
        {0.26f, 0},   // on the top edge
        {0.18f, 0},   // a little into the board's top face
        {0.30f, 0},   // within the tolerance
        {0.60f, 1},   // floating
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pointY);
        std::vector<std::string> warnings = warningsFor(c.pointY);
        EXPECT_EQ(warnings.size(), c.warnings);
        if (!warnings.empty()) {
            EXPECT_NE(warnings[0].find("Check: Cup on Shelf/Point 1 is drawn 0.34 units above Shelf"), std::string::npos)
                << warnings[0];
        }
    }
}

TEST_F(RestingOnSurfaces, SaysNothingWhereItCannotTell) {
    // A point beyond the end of the picture has no surface below it.
    std::string json = R"({"scene": "Check", "objects": [
      {"name": "Shelf", "components": [
         {"class": "SpriteRenderer", "sprite": "art/kitchen/shelf.svg"},
         {"class": "BoxCollider2D", "size": [4, 1.3]},
         {"class": "PlacingObjectData", "isAutoGet": true}],
       "children": [{"name": "Point 1", "position": [6, 1]}]},
      {"name": "Hook", "components": [
         {"class": "BoxCollider2D", "size": [1, 1]},
         {"class": "PlacingObjectData", "isAutoGet": true}],
       "children": [{"name": "Point 1", "position": [0, 2]}]},
      {"name": "Cup", "position": [-5, -3], "components": [
         {"class": "SpriteRenderer", "sprite": "art/kitchen/cup_red.svg"},
         {"class": "BoxCollider2D", "size": [1, 1]},
         {"class": "Interactable", "arrayOfAreasToCollideWith": ["Shelf", "Hook"]}]}]})";
    ASSERT_TRUE(loadSceneText(json)) << logText();
    step();
    EXPECT_TRUE(contentcheck::floatingThings(engine(), "Check").empty());
}

TEST_F(RestingOnSurfaces, TheKitchenHasNoFloatingThing) {
    ASSERT_TRUE(loadScene("Kitchen Interior"));
    step();
    std::vector<std::string> warnings = contentcheck::floatingThings(engine(), "Kitchen Interior");
    std::string all;
    for (const auto& w : warnings) all += w + "\n";
    EXPECT_TRUE(warnings.empty()) << all;
}

}  // namespace
}  // namespace playhouse::testing
