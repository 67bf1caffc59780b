#pragma once
// The ground of a play scene: colliders tagged "Ground", where dropped things and characters stand.

#include <functional>

#include "engine/core/Math.h"

namespace engine {
class Collider2D;
class Component;
class Physics2D;
class SceneObject;
}  // namespace engine

namespace playhouse {

bool isGround(const engine::Collider2D& collider);

// The ground object nearest to `position` among those straight below it (a ray cast down), or
// nullptr when there is none: a drop that finds no ground there has nowhere to fall to.
engine::SceneObject* nearestGroundBelow(engine::Physics2D& physics, engine::Vec3 position);

// Lets a dropped thing (the object of `thing`) come to rest on the ground. With `checkStanding`,
// a ground collider within 0.1 of it means it already stands there: `landed` runs at once.
// Otherwise it falls in 0.5 s to the height of the nearest ground below it and `landed` runs when
// it arrives (the fall and its callback belong to `thing`); with no ground below, `noGround`
// runs at once instead.
void settleOnGround(engine::Component& thing, bool checkStanding, std::function<void()> landed,
                    const std::function<void()>& noGround);

}  // namespace playhouse
