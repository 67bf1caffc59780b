#pragma once
// Checks of the ways between places in a loaded scene: the save service's lists (a saved thing
// must have its parent link saved, and a listed object's parent must be listed too, or restoring
// would move it), doors that lack their pictures or button, map screens that lack their targets
// or their click (errors naming the scene file and the object). Doors and back keys that lead to a
// scene that does not exist yet, and saved places without a back key, are warnings.

#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace playhouse::contentcheck {

void checkWorld(engine::Engine& engine, const std::string& file);
std::vector<std::string> worldWarnings(engine::Engine& engine, const std::string& file);

}  // namespace playhouse::contentcheck
