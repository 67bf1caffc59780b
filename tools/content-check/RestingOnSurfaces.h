#pragma once
// A check of a loaded scene: things that would be drawn floating above the surface they rest on.
//
// For every point of a placement area and every thing that may land on it (the area is in the
// thing's arrayOfAreasToCollideWith), the thing's lowest drawn pixel, with the thing resting on
// the point, is compared with the top of the area's picture (its sorting reference, else its own
// sprite) in the columns of the thing's lowest pixels. A gap of more than `tolerance` world units
// gives one warning line naming the scene, the thing, the point and the gap. Where it cannot tell
// (no sprite on the thing or the area, a rotated or flipped-upside-down thing, no picture below
// the thing's lowest pixels) it says nothing. Grounds and areas without points are not checked:
// things lie there where they are let go; nor are things on a string, which float.

#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace playhouse::contentcheck {

std::vector<std::string> floatingThings(engine::Engine& engine, const std::string& sceneName, float tolerance = 0.05f);

}  // namespace playhouse::contentcheck
