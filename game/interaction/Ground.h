#pragma once
// The ground of a play scene: colliders tagged "Ground", where dropped things and characters stand.

#include "engine/core/Math.h"

namespace engine {
class Collider2D;
class Physics2D;
class SceneObject;
}  // namespace engine

namespace playhouse {

bool isGround(const engine::Collider2D& collider);

// The ground object nearest to `position` among those straight below it (a ray cast down), or
// nullptr when there is none: a drop that finds no ground there has nowhere to fall to.
engine::SceneObject* nearestGroundBelow(engine::Physics2D& physics, engine::Vec3 position);

}  // namespace playhouse
