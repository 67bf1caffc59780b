// The queries of the physics world: circles, points and rays over the query grid. They read
// colliders where their objects are now (each query brings the world up to date first).

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using physics_detail::finite;

// ---------------------------------------------------------------- queries

void Physics2D::sortByCreation(std::vector<Collider2D*>& list) {
    // Besides fixing the order of results, this puts repeats of one collider side by side, which
    // the std::unique calls in the overlap queries need, since std::unique only drops neighbours.
    std::sort(list.begin(), list.end(),
              [](const Collider2D* a, const Collider2D* b) { return a->creationIndex() < b->creationIndex(); });
}

size_t Physics2D::overlapCircleAll(Vec2 center, float radius, LayerMask mask, std::vector<Collider2D*>& out) {
    out.clear();
    syncTransforms();
    // Written as a negated comparison so that a NaN radius is refused along with a negative one. A
    // radius of 0 passes and finds what touches the centre. The list is already cleared, so a
    // refused query leaves it empty.
    if (!(radius >= 0) || !finite(center)) return 0;
    Aabb box{{center.x - radius, center.y - radius}, {center.x + radius, center.y + radius}};
    float r2 = radius * radius;
    world_->grid.forEachNear(box, mask, [&](const QueryGrid::Item& item) {
        if (item.isBox) {
            // Gap between centre and box along x, 0 while the centre lies within the box's width.
            // For a box from x = 2 to 4, a centre at 1 gives max(1, 0, -3) = 1 and a centre at 3
            // gives max(-1, 0, -1) = 0.
            float dx = std::max({item.box.lo.x - center.x, 0.0f, center.x - item.box.hi.x});
            float dy = std::max({item.box.lo.y - center.y, 0.0f, center.y - item.box.hi.y});
            // Comparing squares avoids a root, and equality counts as touching: gaps of 3 and 4
            // against radius 5 give 25 <= 25, a hit.
            if (dx * dx + dy * dy <= r2) out.push_back(item.collider);
            return;
        }
        for (const ConvexShape& s : item.collider->worldShapes_)
            if (overlapsCircle(s, center, radius)) {
                out.push_back(item.collider);
                // Leaves only the callback, so one touching piece is enough and the grid walk goes
                // on to other items.
                return;
            }
    });
    sortByCreation(out);
    out.erase(std::unique(out.begin(), out.end()), out.end());  // met once per cell it covers
    return out.size();
}

std::vector<Collider2D*> Physics2D::overlapCircleAll(Vec2 center, float radius, LayerMask mask) {
    std::vector<Collider2D*> out;
    overlapCircleAll(center, radius, mask, out);
    return out;
}

std::vector<Collider2D*> Physics2D::overlapPointAll(Vec2 point, LayerMask mask) {
    std::vector<Collider2D*> out;
    syncTransforms();
    if (!finite(point)) return out;
    Aabb box{point, point};
    world_->grid.forEachNear(box, mask, [&](const QueryGrid::Item& item) {
        if (item.isBox) {
            out.push_back(item.collider);  // the box test was the exact one
            return;
        }
        for (const ConvexShape& s : item.collider->worldShapes_)
            if (containsPoint(s, point)) {
                out.push_back(item.collider);
                return;
            }
    });
    sortByCreation(out);
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

Collider2D* Physics2D::overlapPoint(Vec2 point, LayerMask mask) {
    // The whole list is needed because the grid does not visit items in creation order; stopping
    // at the first hit could return a later collider.
    std::vector<Collider2D*> all = overlapPointAll(point, mask);
    return all.empty() ? nullptr : all.front();
}

size_t Physics2D::raycastAll(Vec2 origin, Vec2 direction, LayerMask mask, std::vector<RaycastHit2D>& out) {
    out.clear();
    syncTransforms();
    float len = direction.length();
    if (!finite(origin) || !std::isfinite(len)) return 0;
    if (len == 0) {
        // A ray of no length is the point query: what lies under the origin, at distance 0.
        for (Collider2D* c : overlapPointAll(origin, mask)) out.push_back({c, origin, {0, 0}, 0});
        return out.size();
    }
    // With a unit direction, every distance along the ray is in world units, whatever length the
    // caller passed.
    Vec2 d = direction * (1 / len);
    // Only the part of the ray inside the box around every collider can hit anything.
    if (!hasReach_) return 0;
    // Starting at 0 keeps everything behind the origin out; exit becomes finite below because a
    // unit direction has at least one non-zero axis.
    float enter = 0, exit = std::numeric_limits<float>::infinity();
    const float lo[2] = {reach_.lo.x - 1, reach_.lo.y - 1}, hi[2] = {reach_.hi.x + 1, reach_.hi.y + 1};
    const float o[2] = {origin.x, origin.y}, dir[2] = {d.x, d.y};
    for (int axis = 0; axis < 2; ++axis) {
        // A ray parallel to this axis's bounds never crosses them, so it is either between them
        // all the way or misses; dividing by 0 is avoided.
        if (dir[axis] == 0) {
            if (o[axis] < lo[axis] || o[axis] > hi[axis]) return 0;
            continue;
        }
        // With lo = -1, hi = 11, an origin at -5 and direction 1, the ray is inside from 4 to 16.
        // A negative direction swaps t0 and t1, hence the min and max below.
        float t0 = (lo[axis] - o[axis]) / dir[axis], t1 = (hi[axis] - o[axis]) / dir[axis];
        enter = std::max(enter, std::min(t0, t1));
        exit = std::min(exit, std::max(t0, t1));
    }
    // Also covers a box wholly behind the origin: exit is then negative while enter stays at 0.
    if (exit < enter) return 0;
    // Scratch list kept in the world, so its capacity is reused from one ray to the next.
    std::vector<RayHitRecord>& found = world_->rayHits;
    found.clear();
    world_->grid.forEachAlongRay(
        origin, d, enter, exit, mask, [&](const QueryGrid::Item& item, float boxEnter, int axis) {
            // A collider that spans several cells is met in each; the repeats come close together.
            for (size_t back = found.size(), seen = 0; back > 0 && seen < 8; --back, ++seen)
                if (found[back - 1].creationIndex == item.creationIndex) return;
            if (item.isBox) {
                // A negative axis names no side, so the normal points back along the ray.
                // Otherwise it is the side facing the ray: moving right (d.x > 0) gives (-1, 0).
                Vec2 normal = axis < 0
                                  ? d * -1.0f
                                  : (axis == 0 ? Vec2{d.x > 0 ? -1.0f : 1.0f, 0} : Vec2{0, d.y > 0 ? -1.0f : 1.0f});
                found.push_back({item.creationIndex, {item.collider, origin + d * boxEnter, normal, boxEnter}});
                return;
            }
            bool any = false;
            RaycastHit2D best;
            for (const ConvexShape& s : item.collider->worldShapes_) {
                ShapeRayHit h;
                if (!raycast(s, origin, d, h)) continue;
                // Keeps the nearest piece, so a collider of several pieces yields one hit; on
                // equal distances the earlier piece stays.
                if (!any || h.distance < best.distance) {
                    best = {item.collider, origin + d * h.distance, h.normal, h.distance};
                    any = true;
                }
            }
            if (any) found.push_back({item.creationIndex, best});
        });
    // The tie-break on creation index also brings equal hits of one collider together, which the
    // loop below relies on to drop repeats that the short look-back above did not catch.
    std::sort(found.begin(), found.end(), [](const RayHitRecord& a, const RayHitRecord& b) {
        if (a.hit.distance != b.hit.distance) return a.hit.distance < b.hit.distance;
        return a.creationIndex < b.creationIndex;
    });
    for (size_t i = 0; i < found.size(); ++i)
        // A collider met in several cells gives the same hit each time: keep one.
        if (i == 0 || found[i].creationIndex != found[i - 1].creationIndex) out.push_back(found[i].hit);
    return out.size();
}

std::vector<RaycastHit2D> Physics2D::raycastAll(Vec2 origin, Vec2 direction, LayerMask mask) {
    std::vector<RaycastHit2D> out;
    raycastAll(origin, direction, mask, out);
    return out;
}

}  // namespace engine
