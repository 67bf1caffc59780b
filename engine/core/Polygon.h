#pragma once
// Plane geometry of point lists, shared by sprite outlines and the colliders shaped after them.

#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Twice the signed area of the triangle o, a, b: positive when it turns counter-clockwise.
inline float cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// The signed area of a polygon (positive when counter-clockwise in a y-up frame).
float signedArea(const std::vector<Vec2>& polygon);

// The convex hull, counter-clockwise, without points on straight lines (Andrew's monotone
// chain). Empty when the points do not span an area.
std::vector<Vec2> convexHull(std::vector<Vec2> points);

}  // namespace engine
