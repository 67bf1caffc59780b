/*
 * Holds a body's settings and motion and passes them on to a Box2D body while one exists. The
 * setters store a value and then call applySettings(), which does nothing without body_, so
 * settings made outside the world are kept in the fields. Velocities have pending copies for the
 * same purpose, whereas forces and impulses are dropped. Physics2D is asked to add and remove the
 * body, and angles are in degrees here but in radians in Box2D.
 */
#include "engine/physics/RigidBody2D.h"

#include <box2d/box2d.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Physics2D.h"

namespace engine {

RigidBody2D::RigidBody2D() = default;

RigidBody2D::~RigidBody2D() {
    // Covers destruction while the body is still in the world.
    if (world_) world_->removeBody(*this);
}

void RigidBody2D::onEnabled() { engine().system<Physics2D>().addBody(*this); }

void RigidBody2D::onDisabled() {
    if (world_) world_->removeBody(*this);
}

void RigidBody2D::setBodyType(RigidbodyType2D type) {
    bodyType_ = type;
    applySettings();
}

void RigidBody2D::setGravityScale(float scale) {
    gravityScale_ = scale;
    applySettings();
}

void RigidBody2D::setMass(float kilograms) {
    // Negating the comparison refuses NaN as well as zero and negative masses.
    if (!(kilograms > 0)) {
        Log::warning(sceneObject().path() + ": RigidBody2D: a mass must be above 0; it stays " + std::to_string(mass_));
        return;
    }
    mass_ = kilograms;
    applySettings();
}

void RigidBody2D::setDrag(float d) {
    drag_ = d;
    applySettings();
}

void RigidBody2D::setAngularDrag(float d) {
    angularDrag_ = d;
    applySettings();
}

void RigidBody2D::setFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    applySettings();
}

void RigidBody2D::setCollisionDetection(CollisionDetectionMode2D mode) {
    collisionDetection_ = mode;
    applySettings();
}

void RigidBody2D::applySettings() {
    if (!body_) return;
    b2BodyType type = bodyType_ == RigidbodyType2D::Dynamic ? b2_dynamicBody
                      : bodyType_ == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                                : b2_staticBody;
    if (body_->GetType() != type) body_->SetType(type);
    body_->SetGravityScale(gravityScale_);
    // Negative damping would speed the body up, so it is cut to 0 here; drag_ itself keeps the
    // value it was given.
    body_->SetLinearDamping(std::max(drag_, 0.0f));
    body_->SetAngularDamping(std::max(angularDrag_, 0.0f));
    // Stands before the mass block because Box2D recomputes the mass from the shapes when this
    // flag changes, which would undo SetMassData().
    body_->SetFixedRotation(freezeRotation_);
    body_->SetBullet(collisionDetection_ == CollisionDetectionMode2D::Continuous);
    if (type == b2_dynamicBody) {
        // The shapes give the mass distribution; the body's mass is what the scene says.
        body_->ResetMassData();
        b2MassData m;
        body_->GetMassData(&m);
        // Inertia is scaled along with the mass, so the body turns as its shapes suggest. Shapes
        // of mass 4 and inertia 2 with mass_ at 1 give a scale of 0.25 and an inertia of 0.5. A
        // shape mass of 0 gives scale 0, which avoids the division.
        float scale = m.mass > 0 ? (mass_ > 0 ? mass_ : 1) / m.mass : 0;
        m.I = m.I > 0 ? m.I * scale : 0;
        // A mass of 0 or less can still arrive through the reflected field, which bypasses
        // setMass(); it counts as 1.
        m.mass = mass_ > 0 ? mass_ : 1;
        body_->SetMassData(&m);
    }
    // Box2D does not simulate a sleeping body, so without this new settings might show no effect
    // until something woke it.
    body_->SetAwake(true);
}

Vec2 RigidBody2D::velocity() const {
    if (!body_) return pendingVelocity_;
    b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void RigidBody2D::setVelocity(Vec2 v) {
    // Recorded with or without a body, since velocity() falls back on it when there is none.
    pendingVelocity_ = v;
    if (body_) body_->SetLinearVelocity({v.x, v.y});
}

float RigidBody2D::angularVelocity() const {
    if (!body_) return pendingAngularVelocity_;
    return body_->GetAngularVelocity() * kRadToDeg;
}

void RigidBody2D::setAngularVelocity(float degreesPerSecond) {
    pendingAngularVelocity_ = degreesPerSecond;
    // Box2D takes radians per second: 180 degrees becomes about 3.14.
    if (body_) body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void RigidBody2D::addForce(Vec2 force) {
    // The final argument wakes a sleeping body, which would otherwise ignore the force.
    if (body_) body_->ApplyForceToCenter({force.x, force.y}, true);
}

void RigidBody2D::addImpulse(Vec2 impulse) {
    // The velocity changes at once by impulse / mass: an impulse of 6 on a dynamic body of mass 2
    // adds 3.
    if (body_) body_->ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true);
}

Vec2 RigidBody2D::position() const {
    if (!body_) return sceneObject().worldPosition().xy();
    b2Vec2 p = body_->GetPosition();
    return {p.x, p.y};
}

void RigidBody2D::reflect(ClassBuilder<RigidBody2D>& c) {
    // These entries bind to the members themselves, so a value written through them passes neither
    // the setters' checks nor applySettings().
    c.field("bodyType", &RigidBody2D::bodyType_);
    c.field("gravityScale", &RigidBody2D::gravityScale_);
    c.field("mass", &RigidBody2D::mass_);
    c.field("drag", &RigidBody2D::drag_);
    c.field("angularDrag", &RigidBody2D::angularDrag_);
    c.field("freezeRotation", &RigidBody2D::freezeRotation_);
    c.field("collisionDetection", &RigidBody2D::collisionDetection_);
}

PLAYHOUSE_REGISTER_COMPONENT(RigidBody2D)

}  // namespace engine
