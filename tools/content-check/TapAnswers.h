#pragma once
// A check of a loaded free-play place or map screen: pictures a child sees as a thing that answer
// no tap.
//
// Every active sprite of the place drawn at least `minimumPixels` across both ways on the
// reference screen is a thing a child will tap, unless the scene marks it as scenery (its object
// or a parent tagged "Scenery" or "Ground": the backdrop, walls, the floor). It answers when its
// object or a parent carries a component that answers a press (a tap reaction, a thing to pick
// up, a locker, a switch, a state changer, a generator, a door, a toy that takes presses) or is
// a target the place looks up by name under the finger (a map target, the sand castle, a dragon).
// Each silent one gives one line naming the place, the picture's object and its size.

#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace playhouse::contentcheck {

std::vector<std::string> picturesThatAnswerNoTap(engine::Engine& engine, const std::string& sceneName,
                                                 float minimumPixels = 80);

// True for the name of a target a place looks up under the finger (a map target, the sand castle,
// a dragon).
bool isNamedTapTarget(const std::string& name);

// Every collider of the place that takes presses of its own (a switch, a locker's door, a
// generator, a tap reaction; not things the drag controller picks by its own search) must get
// the press at the middle of what it covers: a press lands on the collider drawn on top there,
// and a collider with nothing drawn on its object lies below every drawn one. Each one whose
// middle another object's collider takes gives one line naming both.
std::vector<std::string> pressTargetsCoveredByOthers(engine::Engine& engine, const std::string& sceneName);

}  // namespace playhouse::contentcheck
