#include "game/shell/GameLoader.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/shell/NextButtonEventClick.h"

namespace playhouse {

namespace {
constexpr float kWipeSeconds = 2;
}

void GameLoader::reflect(engine::ClassBuilder<GameLoader>& c) {
    c.field("canvas", &GameLoader::canvas);
    c.method("Effect", &GameLoader::Effect);
}

engine::Image* GameLoader::image() const { return sceneObject().getComponent<engine::Image>(); }

void GameLoader::chooseFillMethod(engine::Image& img) {
    img.type = engine::ImageType::Filled;
    // The upper bound is exclusive, so the index runs from 0 to 4 and fits the five entries; a
    // change to the table's size has to be made here too.
    img.fillMethod = fillMethods[static_cast<size_t>(engine::Platform::random().range(0, 5))];
}

void GameLoader::onCreated() {
    fillMethods = {engine::FillMethod::Horizontal, engine::FillMethod::Radial180, engine::FillMethod::Radial360,
                   engine::FillMethod::Radial90, engine::FillMethod::Vertical};
    // The wipe lies in front of the main camera (the scene puts it under the camera's object).
    if (engine::Canvas* c = canvas.get()) c->renderMode = engine::CanvasRenderMode::WorldSpace;
}

void GameLoader::onEnabled() {
    // Effect activates the object again, and a reveal that has already finished must not start
    // over then.
    if (opened) return;
    engine::Image* img = image();
    if (!img) {
        engine::Log::warning("GameLoader on \"" + sceneObject().path() + "\" has no image to wipe with");
        opened = true;
        return;
    }
    img->color = {0, 0, 0, 1};
    img->fillAmount = 1;
    chooseFillMethod(*img);
    engine::tweenColor(*img, {0, 0, 0, 0}, kWipeSeconds);
    engine::tweenFillAmount(*img, 0, kWipeSeconds).onComplete(*this, [this] {
        opened = true;
        sceneObject().setActive(false);
    });
}

void GameLoader::Effect(std::string scene) {
    engine().setTimeScale(1);
    // The button just tapped cannot be tapped a second time during the wipe.
    if (engine::SceneObject* selected = engine().system<engine::EventSystem>().currentSelectedObject())
        if (auto* button = selected->getComponent<engine::Button>()) button->interactable = false;
    sceneObject().setActive(true);
    engine::Image* img = image();
    if (!img) {
        NextButtonEventClick::transitionTo(engine(), scene);
        return;
    }
    // A wipe asked for while the opening reveal still runs takes the picture over from it. A second
    // wipe asked for during a closing wipe runs beside the first: the first one to finish leaves,
    // so a child who taps two cards one after the other goes where the first tap led.
    if (!closing) {
        engine::killTweens(*img);
        opened = true;
        closing = true;
    }
    img->color = {0, 0, 0, 0};
    img->fillAmount = 0;
    chooseFillMethod(*img);
    engine::tweenColor(*img, {0, 0, 0, 1}, kWipeSeconds);
    engine::Log::info("This: " + scene);
    engine::tweenFillAmount(*img, 1, kWipeSeconds).onComplete(*this, [this, scene] {
        engine::Log::info("Game Loader");
        NextButtonEventClick::transitionTo(engine(), scene);
    });
}

PLAYHOUSE_REGISTER_COMPONENT(GameLoader)

}  // namespace playhouse
