/*
 * Turns a press into the scene object under it, and gives the map its click sound and its check
 * for a loadable scene. The press is converted from screen to world through the main camera, so
 * without one no target is found.
 */
#include "game/furniture/MapTaps.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace playhouse {

engine::SceneObject* mapTargetPressedThisFrame(engine::Engine& engine) {
    const engine::Input& input = engine.input();
    if (!input.pointerPressedThisFrame() || input.pointerOverUI()) return nullptr;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return nullptr;
    const engine::Vec2 point = camera->screenToWorldPoint(input.pointerPosition()).xy();
    // A ray of no length: what lies under the point, the first hit.
    auto hits = engine::Physics2D::current().raycastAll(point, {0, 0});
    return hits.empty() ? nullptr : &hits.front().collider->sceneObject();
}

void playMapClick(engine::Engine& engine) {
    engine::SceneObject* click = engine.find("Button Click");
    engine::AudioSource* source = click ? click->getComponent<engine::AudioSource>() : nullptr;
    if (source) source->play();
}

// An empty file path counts as missing. Callers that store the result as their leaving flag stay
// open to further taps on false.
bool placeExists(engine::Engine& engine, const std::string& scene) {
    if (!engine.sceneFilePath(scene).empty()) return true;
    engine::Log::warning("The map leads to \"" + scene + "\", which is not a scene yet");
    return false;
}

}  // namespace playhouse
