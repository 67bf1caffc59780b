#pragma once
// What a restored place implies beyond the state record's positions: a thing or a character put
// back onto a point of an area that plays a clip (a bed, a sofa, a chair) takes that clip's pose
// again, lying or sitting as it was left, and counts the area as its last place, so that the
// next pick-up stands it up as after a drop.

#include <vector>

#include "engine/core/Ref.h"
#include "game/interaction/Interactable.h"

namespace playhouse {

// For every active thing of the list whose parent is a point of an area with a clip.
void playRestoredPoses(const std::vector<engine::Ref<Interactable>>& things);

}  // namespace playhouse
