#pragma once
// Splits an outline into convex pieces that the physics library can simulate (it only knows
// convex polygons of at most 8 points).

#include <vector>

#include "engine/core/Math.h"

namespace engine {

// The pieces of a simple polygon (either winding, no crossing edges), each convex,
// counter-clockwise and of at most `maxPoints` (>= 3) points. Repeated points and corners on a
// straight line are dropped first. Empty when fewer than three corners remain. An outline whose
// edges cross each other gets its convex hull as the one piece (`crossed` is then set), so
// it still covers the picture.
std::vector<std::vector<Vec2>> convexPieces(const std::vector<Vec2>& outline, int maxPoints = 8,
                                            bool* crossed = nullptr);

}  // namespace engine
