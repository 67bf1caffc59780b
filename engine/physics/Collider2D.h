#pragma once
// The base of the 2D colliders: a shape on a scene object that the physics world simulates and
// that queries find.
//
// A collider takes part while it is enabled and its object is active in the hierarchy. It
// belongs to the nearest RigidBody2D on its object or above it; a collider without one is
// static (it does not fall, and it is where its object is). Wherever the transform takes the
// object (moves, tweens, drags, re-parenting, scale), the collider follows: queries and the
// physics step read it where its object is at that moment.
//
// Contacts are reported after the physics step to the components of both objects
// (Component::onTriggerEnter when either collider is a trigger, onCollisionEnter otherwise).
// Like the physics library, a contact needs a dynamic body on one side; a kinematic body also
// reports triggers against static colliders.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/physics/QueryGrid.h"
#include "engine/physics/ShapeQueries.h"

class b2Body;
class b2Fixture;

namespace engine {

class Physics2D;
class RigidBody2D;

class Collider2D : public Component {
public:
    Collider2D();
    ~Collider2D() override;

    // ---- scene fields ----
    // Shift of the shape from the object's origin, in the object's local units.
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);
    // A trigger reports overlaps and never pushes anything.
    bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool trigger);

    // ---- where it is ----
    // The world rectangle around the shape, where the object is now. Empty (size 0 at the
    // object's position) while the collider is not in the world.
    Bounds bounds() const;
    // True when the world point lies inside or on the shape.
    bool overlapPoint(Vec2 worldPoint) const;
    // The rigid body this collider moves with, or nullptr when it is static.
    RigidBody2D* attachedRigidbody() const;
    // True while it takes part (enabled, active in the hierarchy).
    bool isInWorld() const { return world_ != nullptr; }
    // Colliders are numbered in the order they were made; queries list them in this order.
    uint64_t creationIndex() const { return creationIndex_; }
    // The convex pieces in world units (what the queries test), where the object is now.
    const std::vector<ConvexShape>& worldShapes() const;

    void onEnabled() override;
    void onDisabled() override;

protected:
    // The shape in the object's local space, offset included, as convex pieces.
    virtual void localShapes(std::vector<ConvexShape>& out) const = 0;
    // Subclasses call this when a field that shapes the collider changes.
    void shapeChanged();

    template <class T>
    static void reflectCommon(ClassBuilder<T>& c) {
        c.field("offset", &Collider2D::offset_);
        c.field("isTrigger", &Collider2D::isTrigger_);
    }

private:
    friend class Physics2D;

    Vec2 offset_;
    bool isTrigger_ = false;
    uint64_t creationIndex_;

    // Kept by the physics world while the collider is in it.
    Physics2D* world_ = nullptr;
    size_t slot_ = 0;                      // index in the world's collider list
    QueryGrid::Entry gridEntry_;           // in the world's query grid
    RigidBody2D* attachedTo_ = nullptr;
    b2Body* body_ = nullptr;               // own static body, or the attached rigid body's
    bool ownsBody_ = false;
    std::vector<b2Fixture*> fixtures_;
    std::vector<ConvexShape> worldShapes_;
    std::vector<ConvexShape> bodyShapes_;  // the pieces in the body's frame, as given to the fixtures
    Aabb worldBounds_;
    unsigned syncedVersion_ = 0;
    bool dirty_ = true;
    int syncedLayer_ = -1;
    bool reportedBadShape_ = false;
};

}  // namespace engine
