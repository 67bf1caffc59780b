#pragma once
// A check of a loaded scene: touch targets too small for a small finger.
//
// On the scene's reference screen (its reference resolution, turned as the scene is played),
// every UI button, shown or hidden, and every collider of a thing a child can move or tap (a
// thing to pick up, and what is drawn and takes a press: a door, a switch, a map target, a mole;
// not placement areas, triggers that only sense, nor colliders with nothing drawn on their
// object or below it, which are physics a child never sees), active where the scene starts, must measure
// at least `minimumPixels` across in its narrower direction. Each smaller one gives one warning
// line naming the scene, the object and its size in pixels. Buttons that pop in from nothing are
// measured at their full size (the check sets such scales to 1: run it last on a scene).

#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace playhouse::contentcheck {

std::vector<std::string> smallTouchTargets(engine::Engine& engine, const std::string& sceneName,
                                           float minimumPixels = 80);

}  // namespace playhouse::contentcheck
