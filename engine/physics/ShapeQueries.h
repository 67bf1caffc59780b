#pragma once
// Exact geometry of collider pieces in world units, for the physics queries.
//
// Every test is closed: a shape that only touches the query (a point on an edge, a circle
// meeting an edge, a ray grazing a side) counts as a hit.

#include <array>

#include "engine/core/Math.h"

namespace engine {

// An axis-aligned rectangle in world units.
struct Aabb {
    Vec2 lo, hi;
    bool overlaps(const Aabb& o) const { return lo.x <= o.hi.x && o.lo.x <= hi.x && lo.y <= o.hi.y && o.lo.y <= hi.y; }
    Aabb merged(const Aabb& o) const {
        return {{std::min(lo.x, o.lo.x), std::min(lo.y, o.lo.y)}, {std::max(hi.x, o.hi.x), std::max(hi.y, o.hi.y)}};
    }
};

// One convex piece of a collider: a circle, or a convex polygon of 3 to 8 points.
struct ConvexShape {
    static constexpr int kMaxPoints = 8;

    std::array<Vec2, kMaxPoints> points{};  // counter-clockwise (polygons)
    int pointCount = 0;                     // 0 for a circle
    Vec2 center;                            // circles
    float radius = 0;                       // circles

    static ConvexShape circle(Vec2 center, float radius);
    // `count` (3..8) points of a convex polygon in either winding; stored counter-clockwise.
    static ConvexShape polygon(const Vec2* points, int count);
    bool isCircle() const { return pointCount == 0; }
    // The piece with every point (and the circle's centre) moved through `toWorld`; a circle's
    // radius grows by the larger of the two axis scales.
    ConvexShape transformed(const Affine& toWorld) const;
};

Aabb boundsOf(const ConvexShape& shape);
bool containsPoint(const ConvexShape& shape, Vec2 point);
bool overlapsCircle(const ConvexShape& shape, Vec2 center, float radius);

struct ShapeRayHit {
    float distance = 0;  // along the ray, world units; 0 when the ray starts inside
    Vec2 normal;         // of the surface hit, pointing out of the shape (against the ray when it starts inside)
};
// A ray of unlimited length from `origin` along `unitDirection` (length 1). False when it misses.
bool raycast(const ConvexShape& shape, Vec2 origin, Vec2 unitDirection, ShapeRayHit& hit);

}  // namespace engine
