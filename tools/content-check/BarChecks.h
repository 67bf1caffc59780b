#pragma once
// Checks of the character bar and of tethered things in a loaded scene (after its start hooks):
// the layout the bar needs (its own picture, under the main camera at world z 0 so that touch
// points can be inside it, standing points, a panel button big enough for a small finger) and
// the string of every tethered thing. Every problem is logged as an error naming the scene file,
// the object's path and the field.

#include <string>

namespace engine {
class Engine;
}

namespace playhouse::contentcheck {

void checkBarAndTethered(engine::Engine& engine, const std::string& file);

}  // namespace playhouse::contentcheck
