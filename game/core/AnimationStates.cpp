/*
 * Looks up an object's animation controller and starts a state on it, so callers need no check of
 * their own: without a controller nothing plays and the result is false.
 */
#include "game/core/AnimationStates.h"

#include "engine/anim/AnimationController.h"
#include "engine/core/SceneObject.h"

namespace playhouse {

bool hasAnimationController(const engine::SceneObject& o) { return o.getComponent<engine::AnimationController>() != nullptr; }

// True means the controller was asked to play, not that it knows the state.
bool playAnimationState(engine::SceneObject& o, const std::string& state) {
    engine::AnimationController* controller = o.getComponent<engine::AnimationController>();
    if (!controller) return false;
    controller->play(state);
    return true;
}

bool playFirstClip(engine::SceneObject& o) {
    engine::AnimationController* controller = o.getComponent<engine::AnimationController>();
    if (!controller || controller->clips().empty() || !controller->clips().front()) return false;
    controller->play(controller->clips().front()->name());
    return true;
}

}  // namespace playhouse
