// The content checker's two measures of taps: pictures a child sees as a thing that answer no
// tap, and presses that another collider drawn over them takes.

#include "tools/content-check/TapAnswers.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace playhouse::testing {
namespace {

// Adds nothing to the engine fixture; it gives these tests a suite name of their own.
class TapAnswersCheck : public EngineFixture {};

// A small free-play place (a save service and a camera pan) with one picture of each kind.
TEST_F(TapAnswersCheck, NamesSilentPicturesAndPressesTakenByAPictureDrawnOverThem) {
    // Vase is a full-size picture with no collider or tap component, so it is the one silent
    // picture expected. Wall (tagged Scenery), Crumb (a fifth of the size) and Skin (a child of
    // the tappable Drum) use the same sprite and must stay out of that list. Knob shares Drum's
    // position (4, 0), while Lamp, a switch with the same 0.6 box, stands apart at (0, 3) as the
    // uncovered counterpart.
    std::string json = R"({"scene": "Check", "referenceResolution": [1368, 1024], "objects": [
      {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
       "components": [{"class": "Camera", "orthographicSize": 5.12}, {"class": "CameraController"}]},
      {"name": "Save", "components": [{"class": "StateSaverAndLoader"}]},
      {"name": "Touch", "components": [{"class": "MainScript", "bgTransform": "Wall"}]},
      {"name": "Wall", "tag": "Scenery", "components": [{"class": "SpriteRenderer", "sprite": "art/kitchen/fridge.svg", "sortingOrder": -100}]},
      {"name": "Vase", "position": [-4, 0], "components": [{"class": "SpriteRenderer", "sprite": "art/kitchen/fridge.svg"}]},
      {"name": "Crumb", "position": [-4, 3], "scale": [0.2, 0.2],
       "components": [{"class": "SpriteRenderer", "sprite": "art/kitchen/fridge.svg"}]},
      {"name": "Drum", "position": [4, 0], "components": [{"class": "SpriteRenderer", "sprite": "art/kitchen/fridge.svg"},
          {"class": "BoxCollider2D"}, {"class": "TapReaction", "sounds": ["audio/tap.wav", "audio/boop.wav"]}],
       "children": [{"name": "Skin", "components": [{"class": "SpriteRenderer", "sprite": "art/kitchen/fridge.svg"}]}]},
      {"name": "Knob", "position": [4, 0], "components": [{"class": "BoxCollider2D", "size": [0.6, 0.6]},
          {"class": "SwitcherObject", "arrayOfToTurnOn": ["Wall"]}]},
      {"name": "Lamp", "position": [0, 3], "components": [{"class": "BoxCollider2D", "size": [0.6, 0.6]},
          {"class": "SwitcherObject", "arrayOfToTurnOn": ["Wall"]}]}]})";
    ASSERT_TRUE(loadSceneText(json)) << logText();
    step();
    std::vector<std::string> silent = contentcheck::picturesThatAnswerNoTap(engine(), "Check");
    // ASSERT ends the test on a wrong count, so the index 0 below is never read from an empty
    // list.
    ASSERT_EQ(silent.size(), 1u) << ::testing::PrintToString(silent);
    // The match stops at the bracket, leaving the details after it free to change.
    EXPECT_NE(silent[0].find("the picture Vase ("), std::string::npos) << silent[0];
    std::vector<std::string> covered = contentcheck::pressTargetsCoveredByOthers(engine(), "Check");
    ASSERT_EQ(covered.size(), 1u) << ::testing::PrintToString(covered);
    // Compared as a whole line: both the covered target and the thing that takes its press must be
    // right.
    EXPECT_EQ(covered[0], "Check: a press on the middle of Knob lands on Drum, drawn over it");
}

}  // namespace
}  // namespace playhouse::testing
