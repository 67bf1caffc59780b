/*
 * Derives both ends of a bone from its scene object on each call, so no stored position can go
 * stale when the object moves.
 */
#include "engine/render/Bone2D.h"

#include "engine/core/SceneObject.h"

namespace engine {

void Bone2D::reflect(ClassBuilder<Bone2D>& c) { c.field("length", &Bone2D::length); }
PLAYHOUSE_REGISTER_COMPONENT(Bone2D)

Vec3 Bone2D::jointPosition() const { return sceneObject().worldPosition(); }

Vec3 Bone2D::tipPosition() const { return sceneObject().transformPoint({length, 0, 0}); }

Vec3 Bone2D::tipOf(const SceneObject& object) {
    if (const Bone2D* bone = object.getComponent<Bone2D>()) return bone->tipPosition();
    return object.worldPosition();
}

}  // namespace engine
