#pragma once
// The 2D physics world of the engine: it simulates the colliders and rigid bodies, answers
// queries, and reports contacts.
//
// Once a frame, in FramePhase::Physics, it brings colliders and bodies up to date with their
// objects, steps the simulation by the frame's scaled time (nothing moves while the time scale
// is 0), writes moving bodies back to their objects, and then calls onTriggerEnter /
// onCollisionEnter on the components of both objects of every contact that began in the step.
//
// Queries read colliders where their objects are at the moment of the query. They include
// triggers and skip the "Ignore Raycast" layer unless a mask says otherwise. Results come in a
// stable order: colliders by their creation order; ray hits nearest first (equal distances by
// creation order). A result pointer stays valid while its collider exists (a destroyed one is
// freed at the end of the frame); keep a Ref to hold on to one past the current hook.
//
// The queries live in Physics2DQueries.cpp, the world and the step in Physics2D.cpp.
// Game code reaches it through Physics2D::current(). Main thread only. Contact reports may do
// anything (move, destroy, add bodies); they run after the step, never inside it.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/ShapeQueries.h"

namespace engine {

class Collider2D;
class RigidBody2D;

class Physics2D : public EngineSystem {
public:
    static constexpr FramePhase kPhase = FramePhase::Physics;
    // Colliders whose world shape reaches beyond this many units (or is not a number) are left
    // out of the simulation and the queries; a body whose object is beyond it is switched off.
    static constexpr float kMaxWorldCoordinate = 1e6f;
    // Simulation steps longer than this are split (long frames would let things tunnel).
    static constexpr float kMaxStepSeconds = 1.0f / 30.0f;

    explicit Physics2D(Engine& engine);
    ~Physics2D() override;
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    // The physics world of the current engine (made on first use).
    static Physics2D& current();

    // ---- settings ----
    // World units per second squared; (0, -9.81) by default.
    Vec2 gravity() const;
    void setGravity(Vec2 gravity);
    // Whether colliders on the two physics layers touch each other (contacts and triggers);
    // every pair does by default. Queries are not affected: they take a mask.
    void setLayerCollision(int layerA, int layerB, bool collide);
    bool layersCollide(int layerA, int layerB) const;

    // ---- queries ----
    // Every collider that overlaps or touches the circle.
    std::vector<Collider2D*> overlapCircleAll(Vec2 center, float radius, LayerMask mask = Layers::defaultRaycastMask());
    // The same into `out` (cleared first), for loops that must not allocate; returns the count.
    size_t overlapCircleAll(Vec2 center, float radius, LayerMask mask, std::vector<Collider2D*>& out);
    // Every collider on a ray of unlimited length from `origin` along `direction` (its length
    // does not matter), nearest first. A collider that contains the origin is hit at distance 0.
    // A direction of (0, 0) asks what lies under the origin (as overlapPointAll).
    std::vector<RaycastHit2D> raycastAll(Vec2 origin, Vec2 direction, LayerMask mask = Layers::defaultRaycastMask());
    size_t raycastAll(Vec2 origin, Vec2 direction, LayerMask mask, std::vector<RaycastHit2D>& out);
    // The first collider (by creation order) under the point, or nullptr.
    Collider2D* overlapPoint(Vec2 point, LayerMask mask = Layers::defaultRaycastMask());
    // Every collider under the point.
    std::vector<Collider2D*> overlapPointAll(Vec2 point, LayerMask mask = Layers::defaultRaycastMask());

    // Brings colliders and bodies up to date with their objects now (queries and the step do it
    // themselves; this is for code that reads Collider2D::bounds in a loop).
    void syncTransforms();

    // ---- the frame ----
    void step(Engine& engine) override;
    void onSceneChanged(Engine& engine) override;

private:
    friend class Collider2D;
    friend class RigidBody2D;

    // ---- used by Collider2D and RigidBody2D ----
    void addCollider(Collider2D& collider);
    void removeCollider(Collider2D& collider);
    void colliderChanged(Collider2D& collider);
    // Brings one collider (and its body) up to date when its object moved or it changed.
    void syncColliderIfMoved(Collider2D& collider);
    void addBody(RigidBody2D& body);
    void removeBody(RigidBody2D& body);
    // The colliders in the world, in no particular order.
    const std::vector<Collider2D*>& colliders() const { return colliders_; }

    struct World;
    class ContactRecorder;

    void syncBody(RigidBody2D& body);
    void syncCollider(Collider2D& collider);
    void attachFixtures(Collider2D& collider, RigidBody2D* body);
    void destroyFixtures(Collider2D& collider);
    void updateQueryProxy(Collider2D& collider);
    void writeBack(RigidBody2D& body);
    void deliverContacts();
    void findKinematicTriggers();
    static void sortByCreation(std::vector<Collider2D*>& list);

    std::unique_ptr<World> world_;
    std::vector<Collider2D*> colliders_;
    std::vector<RigidBody2D*> bodies_;
    uint32_t layerMatrix_[32];
    bool anyDirty_ = true;               // a collider or body joined, left or changed
    uint64_t seenChangeCount_ = ~0ull;   // SceneObject::transformChangeCount() at the last sync
    // Growing bound of every collider ever placed: a ray of unlimited length is cut to the
    // part inside it.
    Aabb reach_{{0, 0}, {0, 0}};
    bool hasReach_ = false;
};

}  // namespace engine
