#pragma once
// A check of a landscape screen on the screens of real phones and tablets: nothing a child needs
// is cut by the edges of the view.
//
// Run on a place loaded on a screen of one of `kScreenShapes` and played past its opening
// second. The check looks at the first view (the camera as the screen left it) and, in a place
// that pans, at both ends of the camera pan. In each view:
//  - every active button is wholly on the screen, or, for a button that lies in the world,
//    wholly on it or wholly beyond its edge;
//  - every person in the place (not in the character bar) is wholly in view or wholly beyond the
//    edge, as drawn: hands, hair and hats count, not only the body's collider;
//  - every thing a child can pick up is either beyond the edge or shows at least
//    `kFingerReach` units of its collider inside the view, so that a finger can reach it;
//  - on a screen that does not pan (a map screen, the fishing lake), every target a tap there
//    leads on from (a stall, a house, a cave, the boat) is wholly in view.
// At an end of the pan, whatever lies wholly beyond the edge there can never be reached, and is
// named too. Each fault is one line naming the place, the screen shape, the view, the object and
// where it is drawn.

#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace playhouse::contentcheck {

struct ScreenShape {
    const char* name;  // "16:9"
    int width, height;  // in pixels, landscape
};

// The shapes of real screens, landscape (the free-play places turn the screen that way), all at
// the reference height: the world and the interface scale with the height, so the height in
// pixels changes nothing a child sees.
inline constexpr ScreenShape kScreenShapes[] = {
    {"4:3", 1368, 1024}, {"16:10", 1638, 1024}, {"16:9", 1820, 1024}, {"19.5:9", 2219, 1024}, {"20:9", 2276, 1024}};

inline constexpr float kFingerReach = 0.4f;

// True for a scene the child plays freely in (it remembers where things were left).
bool isFreePlayPlace(engine::Engine& engine);

// The faults of the place as it is now on `shape` (the engine's screen must have its size).
// Moves the camera to look, and puts it back.
std::vector<std::string> cutByTheEdges(engine::Engine& engine, const std::string& place, const ScreenShape& shape);

}  // namespace playhouse::contentcheck
