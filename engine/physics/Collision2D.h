#pragma once
// What the physics world reports: contacts between colliders and ray cast hits.

#include <array>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class RigidBody2D;
class SceneObject;

// A collision that began in the last physics step, as seen by one of the two objects.
// The pointers are valid during the onCollisionEnter hook only; keep a Ref to hold on to them.
struct Collision2D {
    Collider2D* collider = nullptr;       // the other object's collider
    Collider2D* ownCollider = nullptr;    // this object's collider that was touched
    RigidBody2D* rigidbody = nullptr;     // the other collider's rigid body, or nullptr
    SceneObject* sceneObject = nullptr;   // the other collider's object
    Vec2 relativeVelocity;                // other's velocity minus own, world units per second, when they met
    Vec2 normal;                          // from the other collider towards this one
    std::array<Vec2, 2> contactPoints{};  // world units
    int contactCount = 0;
};

// One collider a ray passes through.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point;       // where the ray enters it (the ray's origin when it starts inside)
    Vec2 normal;      // of the surface at `point`, pointing out of the collider
    float distance = 0;  // from the ray's origin, world units
};

}  // namespace engine
