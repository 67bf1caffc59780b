#pragma once
// What the three map screens share: the target a new press lands on (found by its collider's
// object, as the screens look their targets up by name), the map's click, and the check that a
// place exists before the map leads there.

#include <string>

#include "engine/core/Engine.h"

namespace playhouse {

// The object of the first collider under the primary pointer, when it went down in this frame
// and not over a UI element (an arrow or a settings button over a target is not a tap on it).
engine::SceneObject* mapTargetPressedThisFrame(engine::Engine& engine);

// Plays the audio source of the object named "Button Click", when the scene has one.
void playMapClick(engine::Engine& engine);

// Whether `scene` can be loaded; otherwise logs that the map leads to a place not built yet.
bool placeExists(engine::Engine& engine, const std::string& scene);

}  // namespace playhouse
