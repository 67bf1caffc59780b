#pragma once
// A check of a loaded scene: drops that a child means for an area but that the area does not
// catch.
//
// A small hand lets go of a thing where its picture looks right on a place, not exactly on the
// place's point. For every thing and every area it may use (one with points, switched on at the
// start, not a hand of a character; a mouth or a head counts), the thing is let go, through its own drop resolution, at
// each free point and around it: `margin` units to either side, above and below, where the
// thing's picture still rests visibly on the area's picture. On a seat, a bed or the slide a
// character is let go also with its body over the point (its feet below the seat), as a child
// carries a person onto a chair. Each
// let-go that does not end on the area gives one line naming the scene, the thing, the area and
// where it was let go. Things on a string, clothes (they dress people) and people waiting in the
// character bar are not let go.

#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace playhouse::contentcheck {

std::vector<std::string> missedDrops(engine::Engine& engine, const std::string& sceneName, float margin = 0.3f);

}  // namespace playhouse::contentcheck
