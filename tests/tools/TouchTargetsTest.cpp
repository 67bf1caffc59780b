// The content checker's warning about touch targets smaller than a small finger.

#include "tools/content-check/TouchTargets.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace playhouse::testing {
namespace {

class TouchTargets : public EngineFixture {};

// A camera showing 100 pixels per unit on the 1368 x 1024 reference screen, a canvas that
// scales with it, and one case: its warnings must name exactly `small`.
TEST_F(TouchTargets, NamesTheTargetsNarrowerThanEightyPixelsAndNothingElse) {
    // The camera shows 2 x 5.12 = 10.24 units over 1024 pixels. Cup's height of 0.7 is thus 70
    // pixels and too small, Plate's 0.8 is exactly 80 and passes, and Pea's radius of 0.3 gives 60
    // across. Popping In has scale 0 but must not be reported, while Hidden Small must be,
    // although inactive. Shelf, Sensor and Goal Post are thin or small too, yet must stay out of
    // the warnings.
    std::string json = R"({"scene": "Check", "referenceResolution": [1368, 1024], "objects": [
      {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
       "components": [{"class": "Camera", "orthographicSize": 5.12}]},
      {"name": "Cup", "position": [-3, 0], "components": [{"class": "BoxCollider2D", "size": [1.2, 0.7]},
          {"class": "Interactable"}]},
      {"name": "Plate", "position": [0, 0], "components": [{"class": "BoxCollider2D", "size": [1.2, 0.8]},
          {"class": "Interactable"}]},
      {"name": "Pea", "position": [2, 0], "components": [{"class": "CircleCollider2D", "radius": 0.3},
          {"class": "Interactable"}]},
      {"name": "Shelf", "position": [3, 2], "components": [{"class": "BoxCollider2D", "size": [2, 0.3], "isTrigger": true},
          {"class": "PlacingObjectData"}]},
      {"name": "Sensor", "position": [3, -2], "components": [{"class": "BoxCollider2D", "size": [0.2, 0.2], "isTrigger": true}]},
      {"name": "Knob", "position": [-5, 3], "components": [{"class": "BoxCollider2D", "size": [0.5, 0.5]}],
       "children": [{"name": "Picture", "components": [{"class": "SpriteRenderer", "sprite": "art/kitchen/apple.svg"}]}]},
      {"name": "Goal Post", "position": [5, 3], "components": [{"class": "BoxCollider2D", "size": [0.3, 3]}]},
      {"name": "Canvas", "components": [{"class": "Canvas"}, {"class": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize",
          "referenceResolution": [1368, 1024], "matchWidthOrHeight": 1}, {"class": "RectTransform"}],
       "children": [
          {"name": "Big", "components": [{"class": "RectTransform", "sizeDelta": [150, 90]}, {"class": "Button"}]},
          {"name": "Tiny", "position": [300, 0], "components": [{"class": "RectTransform", "sizeDelta": [150, 60]},
              {"class": "Button"}]},
          {"name": "Popping In", "scale": 0, "position": [-300, 0],
           "components": [{"class": "RectTransform", "sizeDelta": [120, 120]}, {"class": "Button"}]},
          {"name": "Hidden Small", "active": false, "position": [0, 300],
           "components": [{"class": "RectTransform", "sizeDelta": [40, 40]}, {"class": "Button"}]}]}]})";
    ASSERT_TRUE(loadSceneText(json)) << logText();
    // At 600 pixels high a unit would be only about 58.6 pixels, making Plate about 47 tall and
    // adding it to the warnings. The expected sizes therefore hold only if the window is ignored.
    engine().screen().width = 800;  // the check measures on the reference screen, whatever the window
    engine().screen().height = 600;
    step();
    std::vector<std::string> warnings = contentcheck::smallTouchTargets(engine(), "Check");
    // One short side is enough for a warning: Tiny is 150 wide but only 60 high. Sizes are printed
    // in whole pixels, width first.
    const std::vector<std::string> expected = {
        "Check: the button Canvas/Tiny measures 150 x 60 pixels (at least 80 across)",
        "Check: the button Canvas/Hidden Small measures 40 x 40 pixels (at least 80 across)",
        "Check: the thing Cup measures 120 x 70 pixels (at least 80 across)",
        "Check: the thing Pea measures 60 x 60 pixels (at least 80 across)",
        "Check: the collider of Knob measures 50 x 50 pixels (at least 80 across)",
    };
    // Both lists are sorted, so the order in which the checker finds things does not matter;
    // `expected` is const and is copied for that.
    std::sort(warnings.begin(), warnings.end());
    std::vector<std::string> sorted = expected;
    std::sort(sorted.begin(), sorted.end());
    // Equality of the whole lists also fails on an extra or repeated warning, which is how the
    // objects that should pass are tested.
    EXPECT_EQ(warnings, sorted);
    // Measuring on the reference screen must leave no trace: a changed width would carry over into
    // whatever uses the engine next.
    EXPECT_EQ(engine().screen().width, 800) << "the window is left as it was";
}

}  // namespace
}  // namespace playhouse::testing
