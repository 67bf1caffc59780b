/*
 * Connects a collider component to the physics world. Enabling adds it to the world, and disabling
 * or destroying takes it out; setters in between mark it as changed. The getters that depend on
 * position first ask the world to bring the cached shapes up to date, so they may be called at any
 * time without waiting for a step.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PressReports.h"

namespace engine {

namespace {
uint64_t nextCreationIndex() {
    static uint64_t next = 0;
    return ++next;
}
}  // namespace

// The grid entry needs its way back to the collider before the world first places it.
Collider2D::Collider2D() : creationIndex_(nextCreationIndex()) { gridEntry_.collider = this; }

Collider2D::~Collider2D() {
    if (world_) world_->removeCollider(*this);
}

void Collider2D::setOffset(Vec2 offset) {
    offset_ = offset;
    shapeChanged();
}

void Collider2D::setTrigger(bool trigger) {
    isTrigger_ = trigger;
    shapeChanged();
}

void Collider2D::shapeChanged() {
    if (world_) world_->colliderChanged(*this);
}

void Collider2D::onEnabled() {
    engine().system<Physics2D>().addCollider(*this);
    // Presses on colliders are reported wherever there are colliders.
    engine().system<PressReports>();
}

void Collider2D::onDisabled() {
    if (world_) world_->removeCollider(*this);
}

Bounds Collider2D::bounds() const {
    if (!world_) {
        Vec3 p = sceneObject().worldPosition();
        return {p, {0, 0, 0}};
    }
    // A const getter may have to refresh the cached shapes, bounds and body, hence the cast.
    // Without this call worldBounds_ would be those of the last sync.
    world_->syncColliderIfMoved(const_cast<Collider2D&>(*this));
    float z = sceneObject().worldPosition().z;
    return Bounds::fromMinMax({worldBounds_.lo.x, worldBounds_.lo.y, z}, {worldBounds_.hi.x, worldBounds_.hi.y, z});
}

const std::vector<ConvexShape>& Collider2D::worldShapes() const {
    if (world_) world_->syncColliderIfMoved(const_cast<Collider2D&>(*this));
    return worldShapes_;
}

bool Collider2D::overlapPoint(Vec2 point) const {
    for (const ConvexShape& s : worldShapes())
        if (containsPoint(s, point)) return true;
    return false;
}

RigidBody2D* Collider2D::attachedRigidbody() const {
    if (world_) world_->syncColliderIfMoved(const_cast<Collider2D&>(*this));
    return attachedTo_;
}

}  // namespace engine
