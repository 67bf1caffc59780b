#pragma once
// Reaching a component of the scene through its registered class name, one of its scene fields
// and its bindable methods, for services that must work whether or not a scene (or the build)
// has that kind of component: the save service reads and restores the small saved value of
// switchers, state changers and generators this way, and closes the character bar and the
// lockers before it records.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace playhouse {

// The first living component of `object` whose class is `className` or derives from it.
engine::Component* componentNamed(const engine::SceneObject& object, const std::string& className);

// Every living component of the scene of that class, in hierarchy order; with `activeOnly`,
// only those on active objects and enabled.
std::vector<engine::Component*> sceneComponentsNamed(const engine::Engine& engine, const std::string& className,
                                                     bool activeOnly);

// A scene field's value as the scene file writes it, or nothing when the class has no such field.
std::optional<nlohmann::json> fieldValue(const engine::Component& component, const std::string& field);
// Sets a scene field from its scene-file form; false (with a log line) when it cannot.
bool setFieldValue(engine::Component& component, const std::string& field, const nlohmann::json& value);

// Calls a bindable method without arguments when the class has it; false when it has not (a
// component still being built may lack one), without a log line.
bool callIfPresent(engine::Component& component, const std::string& method);

}  // namespace playhouse
