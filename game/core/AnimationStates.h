#pragma once
// Small helpers over an object's animation controller, as the game uses it: play a state by
// name, or its resting state (the first clip of its list).

#include <string>

namespace engine {
class SceneObject;
}

namespace playhouse {

// True when the object has an animation controller.
bool hasAnimationController(const engine::SceneObject& o);
// Plays the state `state` on the object's animation controller; false when it has none.
bool playAnimationState(engine::SceneObject& o, const std::string& state);
// Plays the state named like the first clip of the controller's list; false when there is none.
bool playFirstClip(engine::SceneObject& o);

}  // namespace playhouse
