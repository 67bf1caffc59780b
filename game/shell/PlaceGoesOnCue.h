#pragma once
// A first-visit cue that a place goes on beyond the screen's edges: a big soft arrow at the side
// where the rest of the place lies, nudging that way. Every free-play place starts at one end of
// its camera pan, so on any screen the rest lies on one side; a swipe the other way pans there.
//
// Shown once per place and data folder (the stored setting "PlaceGoesOnShown <scene>"),
// `delaySeconds` after the place starts (once the character bar has closed), and only when the
// view can pan that way. It goes when the child pans the view (the camera moves), or after
// `showSeconds`. No words: the arrow alone, on the screen canvas, where it takes no touch.
//
// Scene fields: "leftArrow", "rightArrow" (UI objects, inactive in the scene), "delaySeconds",
// "showSeconds", "nudge" (canvas units the arrow moves towards its side and back, each 0.5 s).

#include <string>

#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"

namespace playhouse {

class PlaceGoesOnCue : public engine::Component {
public:
    engine::Ref<engine::SceneObject> leftArrow;
    engine::Ref<engine::SceneObject> rightArrow;
    float delaySeconds = 1.2f;
    float showSeconds = 6;
    float nudge = 28;

    static void reflect(engine::ClassBuilder<PlaceGoesOnCue>& c);

    void onStart() override;

    // The stored setting that says the cue of `scene` was shown.
    static std::string shownKey(const std::string& scene) { return "PlaceGoesOnShown " + scene; }

private:
    engine::Routine showOnce();
};

}  // namespace playhouse
