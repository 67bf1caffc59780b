/*
 * Finds the ground under a dropped object and brings the object to rest on it. settleOnGround
 * first looks, if asked, for ground the object already touches, then casts a ray down through
 * nearestGroundBelow. Each call takes one way out: landed at once, a fall that ends in landed, or
 * noGround.
 */
#include "game/interaction/Ground.h"

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/Tweens.h"

namespace playhouse {

namespace {

constexpr float kStandingRadius = 0.1f;
constexpr float kFallSeconds = 0.5f;

}  // namespace

bool isGround(const engine::Collider2D& collider) { return collider.sceneObject().compareTag("Ground"); }

engine::SceneObject* nearestGroundBelow(engine::Physics2D& physics, engine::Vec3 position) {
    engine::SceneObject* nearest = nullptr;
    float best = 100;
    for (const auto& hit : physics.raycastAll(position.xy(), {0, -1})) {
        if (!isGround(*hit.collider)) continue;
        // The distance runs to the ground object's own position, not to the point where the ray
        // hit, and starting from 100 leaves out ground that far away or farther.
        float d = engine::Vec3::distance(hit.collider->sceneObject().worldPosition(), position);
        if (d < best) {
            best = d;
            nearest = &hit.collider->sceneObject();
        }
    }
    return nearest;
}

void settleOnGround(engine::Component& thing, bool checkStanding, std::function<void()> landed,
                    const std::function<void()>& noGround) {
    engine::Physics2D& physics = engine::Physics2D::current();
    engine::SceneObject& object = thing.sceneObject();
    engine::Vec3 position = object.worldPosition();
    if (checkStanding) {
        for (engine::Collider2D* c : physics.overlapCircleAll(position.xy(), kStandingRadius))
            if (isGround(*c)) {
                // Returning here keeps the fall from starting as well, so landed cannot run twice.
                landed();
                return;
            }
    }
    engine::SceneObject* nearest = nearestGroundBelow(physics, position);
    if (!nearest) {
        noGround();
        return;
    }
    engine::tweenPositionY(object, nearest->worldPosition().y, kFallSeconds).onComplete(thing, std::move(landed));
}

}  // namespace playhouse
