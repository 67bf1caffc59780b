#pragma once
// The entries that a scene's buttons call to go to another scene.
//
//  - nextButtonClickEvent(scene): the full transition: time runs again, the scene's own buttons
//    (GeneralButtons on the main camera) and the settings panel's buttons are switched off, the
//    settings panel folds away if open, and after the fader's FadingSpeed real seconds the
//    scene "Loading" is loaded, which then loads `scene` (kept in the static nextScene).
//  - goToNextScene(scene): only the wait and the load of "Loading".
//  - nextButtonClickButtonWithoutLoading(scene): the button's click sound, the "Button
//    Particles" if the scene has them, and `scene` at once.
// GameLoader::Effect wipes the screen first and then calls nextButtonClickEvent.

#include <string>

#include "engine/core/Reflection.h"

namespace playhouse {

class NextButtonEventClick : public engine::Component {
public:
    static engine::Ref<NextButtonEventClick> instance;
    // The scene that "Loading" goes on to; kept across scene loads.
    static std::string nextScene;

    static void reflect(engine::ClassBuilder<NextButtonEventClick>& c);

    void nextButtonClickEvent(std::string scene);
    void goToNextScene(std::string scene);
    engine::Routine NextScene(std::string scene);
    void nextButtonClickButtonWithoutLoading(std::string scene);

    // The full transition from code that has no NextButtonEventClick at hand: through the
    // scene's instance, or, in a scene without one, straight to "Loading" with `scene` next.
    static void transitionTo(engine::Engine& engine, const std::string& scene);

    void onStart() override;
};

}  // namespace playhouse
