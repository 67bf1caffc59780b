/*
 * Recognises ground by its tag and picks the nearest one under a position from all hits of a
 * downward ray.
 */
#include "game/interaction/Ground.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace playhouse {

bool isGround(const engine::Collider2D& collider) { return collider.sceneObject().compareTag("Ground"); }

engine::SceneObject* nearestGroundBelow(engine::Physics2D& physics, engine::Vec3 position) {
    engine::SceneObject* nearest = nullptr;
    // Also the search limit: ground at a distance of 100 or more is never returned.
    float best = 100;
    for (const auto& hit : physics.raycastAll(position.xy(), {0, -1})) {
        if (!isGround(*hit.collider)) continue;
        // Measured to the object's own position, not to the point where the ray met its collider.
        float d = engine::Vec3::distance(hit.collider->sceneObject().worldPosition(), position);
        if (d < best) {
            best = d;
            nearest = &hit.collider->sceneObject();
        }
    }
    return nearest;
}

}  // namespace playhouse
