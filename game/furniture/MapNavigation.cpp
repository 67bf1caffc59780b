#include "game/furniture/MapNavigation.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "game/furniture/MapTaps.h"
#include "game/persistence/ComponentByName.h"

namespace playhouse {

namespace {

// A swipe: the finger travels sideways at least this share of the screen's width, and more
// sideways than up or down.
constexpr float kSwipeShare = 0.18f;

// Calls a transition entry of the scene with the target scene, when the scene has the entry.
bool throughTransition(engine::Engine& engine, const std::string& method, const std::string& scene) {
    for (engine::Component* entries : sceneComponentsNamed(engine, "NextButtonEventClick", true)) {
        const engine::ClassInfo* info = entries->classInfo();
        if (info && info->findMethod(method)) return engine::Reflection::call(*entries, method, scene);
    }
    return false;
}

}  // namespace

void MapNavigation::reflect(engine::ClassBuilder<MapNavigation>& c) {
    c.field("leftScene", &MapNavigation::leftScene).field("rightScene", &MapNavigation::rightScene);
    c.method("GoLeft", &MapNavigation::GoLeft)
        .method("GoRight", &MapNavigation::GoRight)
        .method("GoToScreen", &MapNavigation::GoToScreen)
        .method("GoTo", &MapNavigation::GoTo);
}

void MapNavigation::onStart() {
    for (engine::Button* button : engine().findComponents<engine::Button>(true)) {
        for (const engine::ButtonCall& call : button->onClickCalls) {
            const bool leads = call.method == "GoTo" || call.method == "GoToScreen";
            if (leads && call.argument.is_string() && engine().sceneFilePath(call.argument.get<std::string>()).empty())
                button->sceneObject().setActive(false);
        }
    }
    for (std::string* side : {&leftScene, &rightScene}) {
        if (!side->empty() && engine().sceneFilePath(*side).empty()) side->clear();
    }
}

void MapNavigation::frameStep() {
    const engine::Input& input = engine().input();
    if (input.pointerPressedThisFrame()) {
        tracking = true;
        pressedAt = input.pointerPosition().xy();
    }
    if (!input.pointerReleasedThisFrame() || !tracking) return;
    tracking = false;
    const engine::Vec2 travel = input.pointerPosition().xy() - pressedAt;
    const float needed = kSwipeShare * static_cast<float>(engine().screen().width);
    if (std::abs(travel.x) < needed || std::abs(travel.x) < 2 * std::abs(travel.y)) return;
    // The finger pulls the map along: moving it to the left brings the screen on the right.
    if (travel.x < 0) GoRight();
    else GoLeft();
}

void MapNavigation::GoLeft() {
    if (!leftScene.empty()) GoToScreen(leftScene);
}

void MapNavigation::GoRight() {
    if (!rightScene.empty()) GoToScreen(rightScene);
}

void MapNavigation::GoToScreen(std::string scene) {
    if (leaving || !placeExists(engine(), scene)) return;
    leaving = true;
    if (!throughTransition(engine(), "nextButtonClickButtonWithoutLoading", scene)) engine().loadScene(scene);
}

void MapNavigation::GoTo(std::string scene) {
    if (leaving || !placeExists(engine(), scene)) return;
    leaving = true;
    if (!throughTransition(engine(), "nextButtonClickEvent", scene)) engine().loadScene(scene);
}

PLAYHOUSE_REGISTER_COMPONENT(MapNavigation)

}  // namespace playhouse
