// The content checker on character bars laid out where they cannot work and on tethered things
// without their string: each fault is one line naming the scene file, the object and the field.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "tests/support/EngineFixture.h"
#include "tools/content-check/BarChecks.h"

namespace playhouse::testing {
namespace {

class BarChecks : public EngineFixture {};

TEST_F(BarChecks, NameEveryFaultOfTheBarsLayoutAndOfAStringlessThing) {
    // Two sibling objects without a trailing comma, spliced in as the last entries of the scene's
    // object list. Their sizes lie on either side of the 80 x 80 limit: Good Bar uses the 150
    // button and Flat Bar the 60 one.
    const std::string button = R"({"name": "Button", "components": [{"class": "RectTransform", "sizeDelta": [150, 150]}, {"class": "Button"}]},
        {"name": "Small Button", "components": [{"class": "RectTransform", "sizeDelta": [60, 60]}, {"class": "Button"}]})";
    // Both bars are children of the camera at z -10, so their world z is their own plus -10: Good
    // Bar's 10 gives the required 0, while Flat Bar's 0 gives -10. Flat Bar also borrows Good
    // Bar's standing point, which is therefore outside it. Loose Bar has nothing but its
    // controller, and Balloon sets none of its string fields.
    ASSERT_TRUE(loadSceneText(R"({"scene": "Room", "objects": [
      {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"class": "Camera"}],
       "children": [
        {"name": "Good Bar", "position": [0, -6.6, 10], "components": [{"class": "SpriteRenderer", "sprite": "art/bar/bar.svg"},
           {"class": "CharacterBarController", "arrayOfStandingPoints": ["Main Camera/Good Bar/Point 1"],
            "characterPanelTransform": "Button"}], "children": [{"name": "Point 1"}]},
        {"name": "Flat Bar", "position": [0, -6.6, 0], "components": [{"class": "SpriteRenderer", "sprite": "art/bar/bar.svg"},
           {"class": "CharacterBarController", "arrayOfStandingPoints": ["Main Camera/Good Bar/Point 1"],
            "characterPanelTransform": "Small Button"}]}]},
      {"name": "Loose Bar", "components": [{"class": "CharacterBarController"}]},
      {"name": "Balloon", "components": [{"class": "SpriteRenderer", "sprite": "art/bar/balloon_red.svg"},
                                         {"class": "BoxCollider2D"}, {"class": "AttacherObjects"}]},
      )" + button + "]}"));
    step();
    // Whatever loading and the first step logged is dropped here, so the captured lines below come
    // from the checker alone and can be counted.
    engine::Log::clearCaptured();
    contentcheck::checkBarAndTethered(engine(), "scenes/Room.json");

    // Each entry is matched as a fragment of a log line; the first also carries the scene file,
    // which pins the start of the format. Three belong to Flat Bar, four to Loose Bar and four to
    // Balloon.
    const char* expected[] = {
        "scenes/Room.json: Main Camera/Flat Bar: CharacterBarController.position: must lie at world z 0",
        "Main Camera/Flat Bar: CharacterBarController.arrayOfStandingPoints: Main Camera/Good Bar/Point 1 is not inside the bar",
        "Main Camera/Flat Bar: CharacterBarController.characterPanelTransform: the panel button is smaller than 80 x 80",
        "Loose Bar: CharacterBarController.myBarRenderer: needs a SpriteRenderer",
        "Loose Bar: CharacterBarController.parent: must be a child of the main camera",
        "Loose Bar: CharacterBarController.arrayOfStandingPoints: no standing points",
        "Loose Bar: CharacterBarController.characterPanelTransform: needs the panel button",
        "Balloon: AttacherObjects.ThreadPrefab: missing",
        "Balloon: AttacherObjects.startingStaticPoint: missing",
        "Balloon: AttacherObjects.endingMovingPoint: missing",
        "Balloon: AttacherObjects.threadWidth: the string is not seen",
    };
    for (const char* line : expected) EXPECT_TRUE(logContains(line)) << line << "\n" << logText();
    // The colon and space after the name matter: Flat Bar's fault mentions "Main Camera/Good
    // Bar/Point 1", and a search for the bare path would find that line.
    EXPECT_FALSE(logContains("Main Camera/Good Bar: ")) << "a bar laid out right has no fault\n" << logText();
    // The exact count, 11, makes an extra or repeated line fail, which the fragment searches above
    // would miss.
    EXPECT_EQ(logLines().size(), std::size(expected)) << logText();
}

}  // namespace
}  // namespace playhouse::testing
