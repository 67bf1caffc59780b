/*
 * Matches the pressed collider's name to an interior scene and lets a routine load it after the
 * delay, while a flag blocks further taps.
 */
#include "game/furniture/JungleP2.h"

#include "engine/core/Engine.h"
#include "game/furniture/MapTaps.h"

namespace playhouse {

namespace {
constexpr float kDelaySeconds = 0.5f;
}

void JungleP2::reflect(engine::ClassBuilder<JungleP2>& c) { c.field("particles", &JungleP2::particles); }

void JungleP2::frameStep() {
    engine::SceneObject* hit = mapTargetPressedThisFrame(engine());
    if (!hit || leaving) return;
    if (particles) particles->sceneObject().setWorldPosition(hit->worldPosition());
    std::string target;
    if (hit->name() == "bedroom exterior") target = "Bedroom Interior";
    else if (hit->name() == "Kitchen exterior") target = "Kitchen Interior";
    else return;
    if (particles) particles->play();
    playMapClick(engine());
    leaving = placeExists(engine(), target);
    if (leaving) startRoutine(SceneChange(target));
}

// Takes the name by value: the routine resumes half a second later, when frameStep's local string
// is gone, so a reference would dangle.
engine::Routine JungleP2::SceneChange(std::string scene) {
    co_await engine::wait(kDelaySeconds);
    engine().loadScene(scene);
}

PLAYHOUSE_REGISTER_COMPONENT(JungleP2)

}  // namespace playhouse
