#pragma once
// Checks of the mini-games in a loaded scene: each game component has the objects it needs, named
// as the games find them ("basketball", "Collider", "End Collider", "Animal", "bomb", "hammer",
// "boat", "hook"), with the triggers, kinematic bodies and clips (and their events) that make it
// play; the feedback sounds and the lost popup have their clips. Errors name the scene file and
// the object.

#include <string>

namespace engine {
class Engine;
}

namespace playhouse::contentcheck {

void checkMiniGames(engine::Engine& engine, const std::string& file);

}  // namespace playhouse::contentcheck
