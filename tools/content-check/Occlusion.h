#pragma once
// A measure of how much of a thing a child can move is hidden by the pictures drawn in front of
// it, and a check of a place with it.
//
// The thing's picture is what its own renderers draw (not those of things that lie on it or in
// its hands: they are the child's doing). It is drawn alone, then the place is drawn from the
// thing's first renderer on, with the thing and without it: where the two differ the thing
// shows. The share of its picture that does not show is covered. A see-through picture in front
// leaves the thing showing.

#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace playhouse {
class Interactable;
}

namespace playhouse::contentcheck {

struct Cover {
    float covered = 0;       // 0 (all of it shows) to 1 (nothing of it shows)
    int pixels = 0;          // the size of its picture, in drawn pixels (50 a world unit)
    std::string mostlyBy;    // the object whose picture hides most of it (when covered > 0)
};

Cover coverOf(engine::Engine& engine, Interactable& thing);

// Every thing a child can pick up now (and every person in the place) that is more than half
// covered: one line each, naming the place, `when`, the thing, how much is covered and what covers
// most of it.
std::vector<std::string> hiddenThings(engine::Engine& engine, const std::string& place, const std::string& when);

// Opens every cupboard, wardrobe and box of the place (they swing for a second: step after it).
void openEveryLocker(engine::Engine& engine);

}  // namespace playhouse::contentcheck
