/*
 * Runs a ride as a chain of two tweens, a snap to the top and then the glide down, started from a
 * per-frame check. `check` is the gate: it closes when a ride starts and opens when the rider has
 * left or is tapped. The rider's collider goes off before the snap and comes back when the glide
 * ends.
 */
#include "game/furniture/SlideController.h"

#include "engine/anim/AnimationController.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/furniture/RideToy.h"

namespace playhouse {

void SlideController::reflect(engine::ClassBuilder<SlideController>& c) {
    c.field("check", &SlideController::check).field("character", &SlideController::character);
}

void SlideController::frameStep() {
    engine::SceneObject& self = sceneObject();
    // Tested before the start block, so a new child already in place can begin its ride in this
    // same frame.
    if (!check && riderLeft(character, self)) check = true;

    if (check && self.childCount() > 0) {
        check = false;
        engine::SceneObject& rider = *self.child(0);
        character = &rider;
        setRiderCollider(rider, false);
        // The callbacks run up to 1.7 s later (0.2 + 1.5), when the rider may be gone, so they
        // hold a reference and test it again.
        engine::Ref<engine::SceneObject> riderRef(rider);
        engine::tweenLocalPosition(rider, {0, 0, 0}, kSnapSeconds).onComplete(*this, [riderRef, this] {
            engine::SceneObject* r = riderRef.get();
            if (!r) return;
            if (auto* anim = r->getComponent<engine::AnimationController>()) {
                anim->reset();
                anim->play("Take Slide");
            }
            engine::tweenLocalPosition(*r, kEnd, kRideSeconds).onComplete(*this, [riderRef] {
                if (engine::SceneObject* down = riderRef.get()) setRiderCollider(*down, true);
            });
        });
    }

    engine::SceneObject* rider = character.get();
    if (rider && riderTappedThisFrame(engine(), *rider)) {
        engine::Log::info("Abc");
        // The start block has already run in this frame, so the next ride begins on the following
        // one.
        check = true;
    }
}

PLAYHOUSE_REGISTER_COMPONENT(SlideController)

}  // namespace playhouse
