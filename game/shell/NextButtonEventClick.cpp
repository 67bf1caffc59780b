/*
 * Takes the player from one scene to the next, usually by way of the "Loading" scene. The full
 * transition stops further input, starts folding the settings panel and then runs the NextScene
 * routine, which waits, records the target in the static nextScene and loads "Loading". The
 * routines run on this component, and transitionTo reaches it through the static instance, which
 * is set in onStart.
 */
#include "game/shell/NextButtonEventClick.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/shell/GeneralButtons.h"
#include "game/shell/ScreenFader.h"
#include "game/shell/SettingPanel.h"

namespace playhouse {

engine::Ref<NextButtonEventClick> NextButtonEventClick::instance;
std::string NextButtonEventClick::nextScene;
namespace {
const bool resetRegistered = engine::StaticReset::add([] {
    NextButtonEventClick::instance.reset();
    NextButtonEventClick::nextScene.clear();
});
}

void NextButtonEventClick::reflect(engine::ClassBuilder<NextButtonEventClick>& c) {
    c.method("nextButtonClickEvent", &NextButtonEventClick::nextButtonClickEvent);
    c.method("goToNextScene", &NextButtonEventClick::goToNextScene);
    c.method("nextButtonClickButtonWithoutLoading", &NextButtonEventClick::nextButtonClickButtonWithoutLoading);
}

void NextButtonEventClick::onStart() { instance = this; }

void NextButtonEventClick::nextButtonClickEvent(std::string scene) {
    // A paused settings panel leaves the time scale at 0, and the close routine below runs only if
    // a panel is there and active, so time is restarted here in every case.
    engine().setTimeScale(1);
    if (engine::Camera* camera = engine::Camera::main())
        if (auto* general = camera->sceneObject().getComponent<GeneralButtons>()) {
            for (auto& button : general->buttons)
                if (engine::Button* b = button.get()) b->setEnabled(false);
            for (auto& object : general->objects)
                if (engine::SceneObject* o = object.get()) o->setActive(false);
        }
    // The panel lives on into the next scene, and so does what is done to its buttons here;
    // SettingPanel::onSceneLoaded makes them interactable and white again.
    if (SettingPanel* panel = SettingPanel::Instance()) {
        for (auto& entry : panel->menuButton) {
            engine::SceneObject* o = entry.get();
            if (!o) continue;
            if (auto* b = o->getComponent<engine::Button>()) b->interactable = false;
            if (auto* image = o->getComponent<engine::Image>()) image->color = {1, 1, 1, 0};
        }
        engine::Log::info(panel->sceneObject().name());
        // Started on this component, not on the panel. It ends at once unless the panel has
        // reached its pause.
        if (panel->sceneObject().activeInHierarchy()) startRoutine(panel->CloseSettingsPanel());
    }
    startRoutine(NextScene(std::move(scene)));
}

void NextButtonEventClick::goToNextScene(std::string scene) { startRoutine(NextScene(std::move(scene))); }

engine::Routine NextButtonEventClick::NextScene(std::string scene) {
    co_await engine::waitReal(ScreenFader::fadingSpeedOrDefault());
    // Written only after the wait, so until then it still holds the previous target; it has to be
    // set before "Loading" is loaded.
    nextScene = scene;
    engine().loadScene("Loading");
}

void NextButtonEventClick::nextButtonClickButtonWithoutLoading(std::string scene) {
    engine().setTimeScale(1);
    if (engine::SceneObject* selected = engine().system<engine::EventSystem>().currentSelectedObject())
        if (auto* click = selected->getComponent<engine::AudioSource>()) click->play();
    if (engine::SceneObject* particles = engine().find("Button Particles"))
        if (auto* p = particles->getComponent<engine::ParticleSystem>()) p->play();
    engine().loadScene(scene);
}

void NextButtonEventClick::transitionTo(engine::Engine& engine, const std::string& scene) {
    // Before onStart has set the instance, a call takes the direct route below.
    if (NextButtonEventClick* next = instance.get()) {
        next->nextButtonClickEvent(scene);
        return;
    }
    engine::Log::warning("no NextButtonEventClick in the scene \"" + engine.activeSceneName() +
                         "\"; going to \"Loading\" at once");
    // The direct route bypasses nextButtonClickEvent, so it has to restart time itself; it also
    // does without the wait and the switching off of buttons.
    engine.setTimeScale(1);
    nextScene = scene;
    engine.loadScene("Loading");
}

PLAYHOUSE_REGISTER_COMPONENT(NextButtonEventClick)

}  // namespace playhouse
