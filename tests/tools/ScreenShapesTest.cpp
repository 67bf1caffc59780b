// The content checker's look at a place on the screens of phones and tablets: what the edges of the
// first view and of both ends of the pan cut, named, and nothing else; and on a screen that does
// not pan, the bands where no picture is drawn, and the buttons and targets the edges cut.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"
#include "tools/content-check/BareBands.h"
#include "tools/content-check/ScreenShapes.h"

namespace playhouse::testing {
namespace {

class ScreenShapes : public EngineFixture {
protected:
    std::vector<std::string> faultsOn(const contentcheck::ScreenShape& shape) {
        engine().screen().width = shape.width;
        engine().screen().height = shape.height;
        EXPECT_TRUE(loadSceneText(kPlace)) << logText();
        step();
        return contentcheck::cutByTheEdges(engine(), "Room", shape);
    }

    // A place 26 units wide, its first view at the left end. On a 4:3 screen the left end shows
    // x -13 to 0.68 and the right end -0.68 to 13; on 20:9, -13 to 9.76 and -9.76 to 13.
    static constexpr const char* kPlace = R"({"scene": "Room", "referenceResolution": [1368, 1024], "objects": [
      {"name": "Main Camera", "tag": "MainCamera", "position": [-13, 0, -10],
       "components": [{"class": "Camera", "orthographicSize": 5.12}, {"class": "CameraController"}]},
      {"name": "Background", "components": [{"class": "SpriteRenderer", "sprite": "art/kitchen/background.svg", "sortingOrder": -1000}]},
      {"name": "Touch", "components": [{"class": "MainScript", "bgTransform": "Background"}]},
      {"name": "Papa", "tag": "Character", "position": [0.5, -3],
       "components": [{"class": "BoxCollider2D", "size": [1, 2]}, {"class": "CharacterManager", "isInCharacterBar": false}],
       "children": [{"name": "Body", "components": [{"class": "SpriteRenderer", "sprite": "art/characters/bear.svg"}]}]},
      {"name": "Cup", "position": [0.9, 0], "components": [{"class": "BoxCollider2D", "size": [1, 1]}, {"class": "Interactable"},
          {"class": "SpriteRenderer", "sprite": "art/kitchen/apple.svg"}]},
      {"name": "Plate", "position": [-3, 0], "components": [{"class": "BoxCollider2D", "size": [1, 1]}, {"class": "Interactable"},
          {"class": "SpriteRenderer", "sprite": "art/kitchen/apple.svg"}]},
      {"name": "Lost Ball", "position": [13.6, 0], "components": [{"class": "BoxCollider2D", "size": [1, 1]},
          {"class": "Interactable"}, {"class": "SpriteRenderer", "sprite": "art/kitchen/apple.svg"}]},
      {"name": "Star Canvas", "position": [5, 2], "components": [{"class": "RectTransform", "sizeDelta": [1.3, 1.3]},
          {"class": "Canvas", "renderMode": "WorldSpace"}],
       "children": [{"name": "Star", "components": [{"class": "RectTransform", "sizeDelta": [1.3, 1.3]}, {"class": "Button"}]}]},
      {"name": "Canvas", "components": [{"class": "Canvas"}, {"class": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize",
          "referenceResolution": [1368, 1024], "matchWidthOrHeight": 1}, {"class": "RectTransform"}],
       "children": [
          {"name": "Settings", "position": [-80, -80], "components": [{"class": "RectTransform", "anchorMin": [1, 1],
              "anchorMax": [1, 1], "sizeDelta": [120, 120]}, {"class": "Button"}]},
          {"name": "Half Out", "components": [{"class": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [0, 0.5],
              "sizeDelta": [120, 120]}, {"class": "Button"}]}]},
      {"name": "Save", "components": [{"class": "StateSaverAndLoader"}]}]})";
};

bool names(const std::vector<std::string>& faults, const std::string& fragment) {
    for (const std::string& f : faults)
        if (f.find(fragment) != std::string::npos) return true;
    return false;
}

std::string listed(const std::vector<std::string>& faults) {
    std::string text;
    for (const std::string& f : faults) text += f + "\n";
    return text;
}

// Every text of `named` is in some fault, and none of `notNamed` is.
void expectNamed(const std::vector<std::string>& faults, const std::vector<std::string>& named,
                 const std::vector<std::string>& notNamed) {
    for (const std::string& n : named) EXPECT_TRUE(names(faults, n)) << n << "\n" << listed(faults);
    for (const std::string& n : notNamed) EXPECT_FALSE(names(faults, n)) << n << "\n" << listed(faults);
}

TEST_F(ScreenShapes, NameWhatTheEdgesOfTheFirstViewAndThePanEndsCut) {
    useContentDir(projectContentDir());
    struct Case {
        contentcheck::ScreenShape shape;
        std::vector<std::string> named, notNamed;
    } cases[] = {
        // The view's edge at 0.68 runs through Papa's picture (a bear 2.4 wide at 0.5; his collider
        // ends at 1) and leaves 0.28 of the cup in view; the star in the world lies wholly beyond
        // it, which is fine. A button half off the screen's left side is cut on every shape.
        {contentcheck::kScreenShapes[0],
         {"4:3 screen, the first view: Papa is cut by the right edge",
          "4:3 screen, the right end of the pan: Papa is cut by the left edge",
          "the first view: Cup is cut by the edge, too little of it in view for a finger",
          "the right end of the pan: Lost Ball lies beyond the place's edge", "the button Canvas/Half Out is cut"},
         {"Plate", "Star", "Settings", "Papa stands beyond"}},
        // On 20:9 Papa, the cup and the star are wholly in both views; the ball beyond the
        // background can never be reached.
        {contentcheck::kScreenShapes[4],
         {"the right end of the pan: Lost Ball lies beyond", "the button Canvas/Half Out is cut"},
         {"Papa", "Cup", "Plate", "Star", "Settings"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape.name);
        std::vector<std::string> faults = faultsOn(c.shape);
        expectNamed(faults, c.named, c.notNamed);
    }
}

// On a 16:9 screen the left end shows x -13 to 5.2: its edge runs through the star button in the
// world (4.35 to 5.65), and through nobody.
TEST_F(ScreenShapes, NameAButtonInTheWorldThatTheEdgeCuts) {
    useContentDir(projectContentDir());
    std::vector<std::string> faults = faultsOn(contentcheck::kScreenShapes[2]);
    EXPECT_TRUE(names(faults, "16:9 screen, the first view: the button Star Canvas/Star is cut")) << listed(faults);
    EXPECT_FALSE(names(faults, "Papa")) << listed(faults);
}

// What a finger takes or taps lies mostly under a button on the screen: a press there is the
// button's. On a 4:3 screen (100 pixels a unit, the view x -6.84 to 6.84, y -5.12 to 5.12) the
// corner button covers x -6.59 to -5.09 and y -4.87 to -3.37, the top right one x 5.09 to 6.59 and
// y 3.37 to 4.87.
TEST_F(ScreenShapes, NameWhatLiesMostlyUnderAButtonOnTheScreen) {
    useContentDir(projectContentDir());
    engine().screen().width = 1368;
    engine().screen().height = 1024;
    ASSERT_TRUE(loadSceneText(R"({"scene": "Room", "referenceResolution": [1368, 1024], "objects": [
      {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"class": "Camera", "orthographicSize": 5.12}]},
      {"name": "Blocks", "position": [-5.8, -4.1], "components": [{"class": "BoxCollider2D", "size": [1, 1]}, {"class": "Interactable"}]},
      {"name": "Teddy", "position": [-5.8, -3.1], "components": [{"class": "BoxCollider2D", "size": [1, 1]}, {"class": "Interactable"}]},
      {"name": "Crate", "position": [-4.8, -4.1], "components": [{"class": "BoxCollider2D", "size": [1, 1]}, {"class": "ObjectGenerator"}]},
      {"name": "Toy Box", "position": [5.8, 4.1], "components": [{"class": "BoxCollider2D", "size": [1, 1]}, {"class": "ObjectGenerator"}]},
      {"name": "Canvas", "components": [{"class": "Canvas"}, {"class": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize",
          "referenceResolution": [1368, 1024], "matchWidthOrHeight": 1}, {"class": "RectTransform"}],
       "children": [
          {"name": "Corner", "position": [100, 100], "components": [{"class": "RectTransform", "anchorMin": [0, 0],
              "anchorMax": [0, 0], "sizeDelta": [150, 150]}, {"class": "Button"}]},
          {"name": "Settings", "position": [-100, -100], "components": [{"class": "RectTransform", "anchorMin": [1, 1],
              "anchorMax": [1, 1], "sizeDelta": [150, 150]}, {"class": "Button"}]}]}]})"))
        << logText();
    step();
    const std::vector<std::string> faults =
        contentcheck::cutByTheEdges(engine(), "Room", contentcheck::kScreenShapes[0]);
    EXPECT_TRUE(names(faults, "the first view: Blocks lies mostly under the button Canvas/Corner (100.00 %"))
        << listed(faults);
    EXPECT_TRUE(names(faults, "Toy Box lies mostly under the button Canvas/Settings")) << listed(faults);
    // A quarter of the teddy and two fifths of the crate: a finger still finds them.
    EXPECT_FALSE(names(faults, "Teddy")) << listed(faults);
    EXPECT_FALSE(names(faults, "Crate")) << listed(faults);
}

// A screen that does not pan, as the map's screens and the fishing lake: its background 15.6 units
// wide (the kitchen's picture at 0.6) covers a 4:3 view (13.68) but not a 16:10 one (16.38)
// or wider. A stall a tap leads on from stands at 6 to 8, across the 4:3 view's edge at
// 6.84; a sign on the canvas spans 500 to 700 units right of the middle, beyond a 4:3 screen's
// 684.
class FixedViewScreenShapes : public EngineFixture {
protected:
    std::vector<std::string> faultsOn(const contentcheck::ScreenShape& shape) {
        engine().screen().width = shape.width;
        engine().screen().height = shape.height;
        EXPECT_TRUE(loadSceneText(kScreen)) << logText();
        step();
        std::vector<std::string> faults = contentcheck::bareBands(engine(), "Screen", shape);
        for (const std::string& f : contentcheck::cutByTheEdges(engine(), "Screen", shape)) faults.push_back(f);
        return faults;
    }

    static constexpr const char* kScreen = R"({"scene": "Screen", "referenceResolution": [1368, 1024], "objects": [
      {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
       "components": [{"class": "Camera", "orthographicSize": 5.12}]},
      {"name": "Background", "scale": [0.6, 1, 1],
       "components": [{"class": "SpriteRenderer", "sprite": "art/kitchen/background.svg", "sortingOrder": -1000}]},
      {"name": "stall", "position": [7, 0], "components": [{"class": "BoxCollider2D", "size": [2, 2]},
          {"class": "SpriteRenderer", "sprite": "art/kitchen/apple.svg"}]},
      {"name": "Canvas", "components": [{"class": "Canvas"}, {"class": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize",
          "referenceResolution": [1368, 1024], "matchWidthOrHeight": 1}, {"class": "RectTransform"}],
       "children": [{"name": "Sign", "position": [600, 0], "components": [{"class": "RectTransform", "sizeDelta": [200, 200]},
          {"class": "Button"}]}]}]})";
};

TEST_F(FixedViewScreenShapes, NameTheBareBandsAtTheSidesAndTheSignAndTheTargetTheEdgesCut) {
    useContentDir(projectContentDir());
    struct Case {
        contentcheck::ScreenShape shape;
        std::vector<std::string> named, notNamed;
    } cases[] = {
        {contentcheck::kScreenShapes[0],
         {"Screen on a 4:3 screen, the first view: the button Canvas/Sign is cut",
          "Screen on a 4:3 screen, the first view: stall, which a tap leads on from, is not wholly in view"},
         {"bare colour", "the pan"}},
        // 16:10 shows x -8.19 to 8.19: 0.39 beyond the picture at each side, the sign and the stall whole.
        {contentcheck::kScreenShapes[1],
         {"Screen on a 16:10 screen, the first view: the camera's bare colour shows at its left side, no picture drawn "
          "from x -8.19 to -7.",
          "Screen on a 16:10 screen, the first view: the camera's bare colour shows at its right side, no picture "
          "drawn from x 7.",
          "to 8.19"},
         {"Sign", "stall"}},
        {contentcheck::kScreenShapes[4],
         {"20:9 screen, the first view: the camera's bare colour shows at its left side, no picture drawn from x "
          "-11.38",
          "20:9 screen, the first view: the camera's bare colour shows at its right side"},
         {"Sign", "stall"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape.name);
        std::vector<std::string> faults = faultsOn(c.shape);
        expectNamed(faults, c.named, c.notNamed);
    }
}

// Every screen of the map, the games corner and the fishing lake shows its own picture from edge
// to edge on every shape, and on the widest phones of all (2.4:1) too, with every sign, arrow,
// card and target whole.
TEST_F(FixedViewScreenShapes, TheMapTheGamesCornerAndTheLakeFillEveryScreenShape) {
    useContentDir(projectContentDir());
    std::vector<contentcheck::ScreenShape> shapes(std::begin(contentcheck::kScreenShapes),
                                                  std::end(contentcheck::kScreenShapes));
    shapes.push_back({"2.4:1", 2458, 1024});
    for (const char* scene : {"Jungle Map 1", "Jungle Map 2", "Jungle Map 3", "Arcade", "Fishing"})
        for (const contentcheck::ScreenShape& shape : shapes) {
            SCOPED_TRACE(std::string(scene) + " on " + shape.name);
            engine().screen().width = shape.width;
            engine().screen().height = shape.height;
            ASSERT_TRUE(loadScene(scene));
            step(70);
            std::vector<std::string> faults = contentcheck::bareBands(engine(), scene, shape);
            for (const std::string& f : contentcheck::cutByTheEdges(engine(), scene, shape)) faults.push_back(f);
            EXPECT_TRUE(faults.empty()) << listed(faults);
        }
}

}  // namespace
}  // namespace playhouse::testing
