#pragma once
// Checks of the furniture of a loaded scene (lockers, switchers, state changers, generators):
// what each needs from its scene to work and to be heard when tapped. Every problem is logged as
// an error naming the scene file, the object's path and the field.

#include <string>

namespace engine {
class Engine;
}

namespace playhouse::contentcheck {

void checkFurniture(engine::Engine& engine, const std::string& file);

}  // namespace playhouse::contentcheck
