#pragma once
// The inside of the physics world, shared by its source files (Physics2D.cpp: the world, its
// members and the step; Physics2DQueries.cpp: the queries). Not for game code.

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/QueryGrid.h"

namespace engine {

namespace physics_detail {
using PairKey = std::pair<uint64_t, uint64_t>;

inline PairKey pairOf(const Collider2D& a, const Collider2D& b) {
    uint64_t x = a.creationIndex(), y = b.creationIndex();
    return x < y ? PairKey{x, y} : PairKey{y, x};
}

inline Collider2D* colliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

inline b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 fromB2(const b2Vec2& v) { return {v.x, v.y}; }

inline bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace physics_detail


// A ray hit with the collider's creation order beside it, so that sorting never reads the colliders.
struct RayHitRecord {
    uint64_t creationIndex;
    RaycastHit2D hit;
};

// A contact that began during the step, delivered after it.
struct BeganContact {
    Ref<Collider2D> a, b;
    bool trigger = false;
    Vec2 normal;  // from a towards b
    std::array<Vec2, 2> points{};
    int pointCount = 0;
    Vec2 velocityA, velocityB;
};

// Listens to the physics library during the step: filters pairs by physics layer, counts the
// touching piece pairs of every collider pair and records the pairs that began touching.
class Physics2D::ContactRecorder : public b2ContactListener, public b2ContactFilter {
public:
    explicit ContactRecorder(Physics2D& physics) : physics_(physics) {}

    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
        Collider2D* a = physics_detail::colliderOf(fa);
        Collider2D* b = physics_detail::colliderOf(fb);
        if (!a || !b || a == b) return false;
        return physics_.layersCollide(a->sceneObject().layer(), b->sceneObject().layer());
    }

    void BeginContact(b2Contact* contact) override {
        Collider2D* a = physics_detail::colliderOf(contact->GetFixtureA());
        Collider2D* b = physics_detail::colliderOf(contact->GetFixtureB());
        if (!a || !b) return;
        // A collider made of several pieces touches through several piece pairs: report once.
        physics_detail::PairKey key = physics_detail::pairOf(*a, *b);
        if (++touching[key] != 1) return;
        // A trigger pair that already overlapped without a dynamic body (a flying ball in a
        // kinematic hoop that is now given a body) goes on touching: it did not enter again.
        if (kinematicOverlaps && kinematicOverlaps->count(key)) return;
        BeganContact e;
        e.a = a;
        e.b = b;
        e.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
        if (!e.trigger) {
            b2WorldManifold wm;
            contact->GetWorldManifold(&wm);
            e.normal = physics_detail::fromB2(wm.normal);
            e.pointCount = std::min(contact->GetManifold()->pointCount, 2);
            for (int i = 0; i < e.pointCount; ++i) e.points[static_cast<size_t>(i)] = physics_detail::fromB2(wm.points[i]);
        }
        e.velocityA = physics_detail::fromB2(contact->GetFixtureA()->GetBody()->GetLinearVelocity());
        e.velocityB = physics_detail::fromB2(contact->GetFixtureB()->GetBody()->GetLinearVelocity());
        began.push_back(std::move(e));
    }

    void EndContact(b2Contact* contact) override {
        Collider2D* a = physics_detail::colliderOf(contact->GetFixtureA());
        Collider2D* b = physics_detail::colliderOf(contact->GetFixtureB());
        if (!a || !b) return;
        auto it = touching.find(physics_detail::pairOf(*a, *b));
        if (it != touching.end() && --it->second <= 0) touching.erase(it);
    }

    std::map<physics_detail::PairKey, int> touching;
    // The trigger pairs without a dynamic body that overlapped after the last step.
    const std::set<physics_detail::PairKey>* kinematicOverlaps = nullptr;
    std::vector<BeganContact> began;

private:
    Physics2D& physics_;
};

struct Physics2D::World {
    explicit World(Physics2D& p) : world({0, -9.81f}), recorder(p) {
        world.SetContactListener(&recorder);
        world.SetContactFilter(&recorder);
        recorder.kinematicOverlaps = &kinematicOverlaps;
    }
    b2World world;
    QueryGrid grid;  // the colliders by place, for the queries
    ContactRecorder recorder;
    // Trigger pairs without a dynamic body (kinematic against static or kinematic), which the
    // physics library does not track; found after each step.
    std::set<physics_detail::PairKey> kinematicOverlaps;
    std::vector<Collider2D*> scratch;
    std::vector<RayHitRecord> rayHits;
};

}  // namespace engine
