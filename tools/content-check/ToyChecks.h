#pragma once
// Checks of the toys and small reactions of a loaded scene: the animation states each plays, the
// objects each moves, the kettle of each cup. Every problem is logged as an error naming the
// scene file, the object's path and the field.

#include <string>

namespace engine {
class Engine;
}

namespace playhouse::contentcheck {

void checkToys(engine::Engine& engine, const std::string& file);

}  // namespace playhouse::contentcheck
