#pragma once
// A 2D rigid body: makes the colliders on its object and below it move under physics.
//
// Dynamic bodies fall with gravity and are pushed by contacts; kinematic bodies move only by
// their velocity (or when their object is moved) and push dynamic bodies; static bodies do
// not move. After each physics step the engine writes a moving body's position and rotation
// back to its object. Moving the object (a tween, a drag, setWorldPosition) teleports the
// body there. A body can be added and removed while the game runs; its colliders then move
// to or from it at the next query or step.

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

class b2Body;

namespace engine {

class Collider2D;
class Physics2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class CollisionDetectionMode2D {
    Discrete,    // fast bodies may pass through thin dynamic ones
    Continuous,  // sweeps against every other body, so a fast ball never tunnels
};

template <>
struct EnumNames<RigidbodyType2D> {
    static constexpr std::array values{std::pair{RigidbodyType2D::Dynamic, "Dynamic"},
                                       std::pair{RigidbodyType2D::Kinematic, "Kinematic"},
                                       std::pair{RigidbodyType2D::Static, "Static"}};
};
template <>
struct EnumNames<CollisionDetectionMode2D> {
    static constexpr std::array values{std::pair{CollisionDetectionMode2D::Discrete, "Discrete"},
                                       std::pair{CollisionDetectionMode2D::Continuous, "Continuous"}};
};

class RigidBody2D : public Component {
public:
    RigidBody2D();
    ~RigidBody2D() override;

    // ---- scene fields (a change applies at once) ----
    RigidbodyType2D bodyType() const { return bodyType_; }
    void setBodyType(RigidbodyType2D type);
    // Multiplies the world's gravity for this body (0: it floats).
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale);
    // Kilograms; the body's shapes share it. Must be above 0.
    float mass() const { return mass_; }
    void setMass(float kilograms);
    // Slows the body down: velocity lost per second, as a fraction (linear and angular).
    float drag() const { return drag_; }
    void setDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag);
    bool freezeRotation() const { return freezeRotation_; }
    void setFreezeRotation(bool freeze);
    CollisionDetectionMode2D collisionDetection() const { return collisionDetection_; }
    void setCollisionDetection(CollisionDetectionMode2D mode);

    // ---- motion (world units, seconds, degrees) ----
    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    // A push in newtons, applied over the next step.
    void addForce(Vec2 force);
    // An instant change of momentum (kilogram units per second).
    void addImpulse(Vec2 impulse);
    // The body's position in the world (its object's position, as physics last saw it).
    Vec2 position() const;
    // True while it takes part (enabled, active in the hierarchy).
    bool isInWorld() const { return world_ != nullptr; }
    // The colliders moving with this body, in the order they joined it.
    const std::vector<Collider2D*>& attachedColliders() const { return colliders_; }

    void onEnabled() override;
    void onDisabled() override;
    static void reflect(ClassBuilder<RigidBody2D>& c);

private:
    friend class Physics2D;
    void applySettings();

    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    float gravityScale_ = 1;
    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool freezeRotation_ = false;
    CollisionDetectionMode2D collisionDetection_ = CollisionDetectionMode2D::Discrete;

    // Kept by the physics world while the body is in it.
    Physics2D* world_ = nullptr;
    b2Body* body_ = nullptr;
    std::vector<Collider2D*> colliders_;
    unsigned syncedVersion_ = 0;
    // Velocity asked for before the body was in the world; given to it when it joins.
    Vec2 pendingVelocity_;
    float pendingAngularVelocity_ = 0;
};

}  // namespace engine
