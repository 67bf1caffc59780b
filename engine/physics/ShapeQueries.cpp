/*
 * Answers point, circle and ray questions about a single convex shape, either a circle or a
 * polygon of at most kMaxPoints corners. polygon() puts the corners in counter-clockwise order,
 * and containsPoint() and raycast() depend on that, since they tell inside from outside by a sign
 * at each edge. The boundary belongs to the shape, so touching counts as a hit.
 */
#include "engine/physics/ShapeQueries.h"

#include <cmath>
#include <limits>

namespace engine {

namespace {
// Positive when b lies counter-clockwise of a; its size is twice the area of the triangle they
// span.
float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
float lengthSquared(Vec2 v) { return dot(v, v); }

// Squared distance from `p` to the segment a-b.
float distanceSquaredToSegment(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    float len2 = lengthSquared(ab);
    // The clamp makes a point beyond an end measure to that end. For p (3, 1) and the segment (0,
    // 0) to (2, 0), t is 1.5, cut to 1, and the result is 2. A segment of no length measures to a.
    float t = len2 > 0 ? std::clamp(dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return lengthSquared(p - (a + ab * t));
}
}  // namespace

ConvexShape ConvexShape::circle(Vec2 c, float r) {
    ConvexShape s;
    s.center = c;
    s.radius = r;
    return s;
}

ConvexShape ConvexShape::polygon(const Vec2* pts, int count) {
    ConvexShape s;
    // Corners beyond kMaxPoints are dropped and a negative count becomes 0.
    s.pointCount = std::clamp(count, 0, kMaxPoints);
    float area2 = 0;
    for (int i = 0; i < s.pointCount; ++i) {
        s.points[static_cast<size_t>(i)] = pts[i];
        // The sum is twice the signed area, negative for clockwise corners: (0, 0), (0, 1), (1, 0)
        // gives -1 and is reversed below. The next corner is read from pts because s.points is not
        // filled that far yet.
        area2 += cross(pts[i], pts[(i + 1) % s.pointCount]);
    }
    if (area2 < 0) std::reverse(s.points.begin(), s.points.begin() + s.pointCount);
    return s;
}

ConvexShape ConvexShape::transformed(const Affine& m) const {
    ConvexShape out = *this;
    if (isCircle()) {
        out.center = m.transformPoint({center.x, center.y, 0}).xy();
        float sx = m.transformVector({1, 0, 0}).xy().length();
        float sy = m.transformVector({0, 1, 0}).xy().length();
        // A circle stays a circle under uneven scale and takes the larger factor: radius 1 scaled
        // by 2 and 3 becomes 3.
        out.radius = radius * std::max(sx, sy);
        return out;
    }
    Vec2 moved[kMaxPoints];
    for (int i = 0; i < pointCount; ++i) {
        Vec2 p = points[static_cast<size_t>(i)];
        moved[i] = m.transformPoint({p.x, p.y, 0}).xy();
    }
    // A mirroring transform turns the winding; polygon() puts it back.
    return polygon(moved, pointCount);
}

Aabb boundsOf(const ConvexShape& s) {
    if (s.isCircle()) return {{s.center.x - s.radius, s.center.y - s.radius}, {s.center.x + s.radius, s.center.y + s.radius}};
    // Starting from a corner, not from zero, keeps the origin out of the box unless the shape
    // reaches it; a polygon needs at least one corner here.
    Aabb b{s.points[0], s.points[0]};
    for (int i = 1; i < s.pointCount; ++i) {
        Vec2 p = s.points[static_cast<size_t>(i)];
        b.lo = {std::min(b.lo.x, p.x), std::min(b.lo.y, p.y)};
        b.hi = {std::max(b.hi.x, p.x), std::max(b.hi.y, p.y)};
    }
    return b;
}

bool containsPoint(const ConvexShape& s, Vec2 p) {
    if (s.isCircle()) return lengthSquared(p - s.center) <= s.radius * s.radius;
    if (s.pointCount < 3) return false;
    for (int i = 0; i < s.pointCount; ++i) {
        Vec2 a = s.points[static_cast<size_t>(i)];
        Vec2 b = s.points[static_cast<size_t>((i + 1) % s.pointCount)];
        // Negative means right of the edge, which is outside for counter-clockwise corners; 0 lies
        // on the edge's line and passes.
        if (cross(b - a, p - a) < 0) return false;
    }
    return true;
}

bool overlapsCircle(const ConvexShape& s, Vec2 c, float r) {
    if (s.isCircle()) {
        float reach = s.radius + r;
        return lengthSquared(c - s.center) <= reach * reach;
    }
    // A circle wholly inside the polygon may reach no edge, so its centre is tested first.
    if (containsPoint(s, c)) return true;
    float r2 = r * r;
    for (int i = 0; i < s.pointCount; ++i) {
        Vec2 a = s.points[static_cast<size_t>(i)];
        Vec2 b = s.points[static_cast<size_t>((i + 1) % s.pointCount)];
        if (distanceSquaredToSegment(c, a, b) <= r2) return true;
    }
    return false;
}

// The direction must have length 1: the circle branch relies on it, and only then is the hit
// distance in world units. No maximum distance is applied here.
bool raycast(const ConvexShape& s, Vec2 o, Vec2 d, ShapeRayHit& hit) {
    if (s.isCircle()) {
        Vec2 m = o - s.center;
        float c = lengthSquared(m) - s.radius * s.radius;
        if (c <= 0) {
            // A ray that starts inside hits at distance 0, with a normal pointing back along the
            // ray.
            hit = {0, d * -1.0f};
            return true;
        }
        float b = dot(m, d);
        if (b > 0) return false;  // outside and pointing away
        // Solves for where the ray meets the circle. From (-3, 0) along +x towards radius 1 at the
        // origin, b is -3, c is 8 and disc is 1, so t is 2, the nearer crossing.
        float disc = b * b - c;
        if (disc < 0) return false;
        float t = -b - std::sqrt(disc);
        Vec2 n = (o + d * t) - s.center;
        float len = n.length();
        hit = {std::max(t, 0.0f), len > 0 ? n * (1 / len) : d * -1.0f};
        return true;
    }
    if (s.pointCount < 3) return false;
    // Clip the ray against each edge's half-plane (inside: dot(n, p - a) <= 0).
    float enter = 0, exit = std::numeric_limits<float>::infinity();
    int enterEdge = -1;
    for (int i = 0; i < s.pointCount; ++i) {
        Vec2 a = s.points[static_cast<size_t>(i)];
        Vec2 b = s.points[static_cast<size_t>((i + 1) % s.pointCount)];
        // Left unnormalized, since its length cancels in num / den.
        Vec2 n{b.y - a.y, a.x - b.x};  // outward for counter-clockwise points
        float num = dot(n, a - o);
        float den = dot(n, d);
        if (den == 0) {
            if (num < 0) return false;  // parallel and outside this edge
            continue;
        }
        float t = num / den;
        // A negative den means the ray crosses into this half-plane, a positive one that it
        // leaves. It is inside the shape from the last entry to the first exit: for a square from
        // -1 to 1 and a ray from (-3, 0) along +x, those are 2 and 4.
        if (den < 0) {
            if (t > enter) {
                enter = t;
                enterEdge = i;
            }
        } else if (t < exit) {
            exit = t;
        }
        // As enter begins at 0, this also rejects a shape lying wholly behind the origin.
        if (enter > exit) return false;
    }
    if (enterEdge < 0) {
        hit = {0, d * -1.0f};  // the ray starts inside (or on the boundary)
        return true;
    }
    Vec2 a = s.points[static_cast<size_t>(enterEdge)];
    Vec2 b = s.points[static_cast<size_t>((enterEdge + 1) % s.pointCount)];
    Vec2 n{b.y - a.y, a.x - b.x};
    float len = n.length();
    // The normal is that of the edge entered last, scaled to length 1 only now that it is
    // returned.
    hit = {enter, len > 0 ? n * (1 / len) : d * -1.0f};
    return true;
}

}  // namespace engine
