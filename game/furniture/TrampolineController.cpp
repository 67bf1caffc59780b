/*
 * Starts a jump from a per-frame check, with `check` as the gate that opens when the rider has
 * left or is tapped. The rider's jump and the mat's animation start together once the snap tween
 * ends. Each reopening of the gate also stops the mat, so it rests until the next snap is done.
 */
#include "game/furniture/TrampolineController.h"

#include "engine/anim/AnimationController.h"
#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "game/furniture/RideToy.h"

namespace playhouse {

void TrampolineController::reflect(engine::ClassBuilder<TrampolineController>& c) {
    c.field("check", &TrampolineController::check)
        .field("trampoline", &TrampolineController::trampoline)
        .field("character", &TrampolineController::character);
}

void TrampolineController::stopTrampoline() {
    engine::SceneObject* mat = trampoline.get();
    // A missing mat, or one without a controller, is passed over, and the rider can still jump.
    if (auto* anim = mat ? mat->getComponent<engine::AnimationController>() : nullptr) {
        anim->reset();
        anim->setEnabled(false);
    }
}

void TrampolineController::frameStep() {
    engine::SceneObject& self = sceneObject();
    if (!check && riderLeft(character, self)) {
        check = true;
        stopTrampoline();  // nobody jumps on it any more
    }

    if (check && self.childCount() > 0) {
        check = false;
        engine::SceneObject& rider = *self.child(0);
        character = &rider;
        setRiderCollider(rider, false);
        engine::Ref<engine::SceneObject> riderRef(rider);
        engine::tweenLocalPosition(rider, {0, 0, 0}, kSnapSeconds).onComplete(*this, [riderRef, this] {
            // The rider may have been destroyed during the snap; then the mat stays still as well.
            engine::SceneObject* r = riderRef.get();
            if (!r) return;
            if (auto* anim = r->getComponent<engine::AnimationController>()) {
                anim->reset();
                anim->play("TrampolineJump");
            }
            engine::SceneObject* mat = trampoline.get();
            if (auto* matAnim = mat ? mat->getComponent<engine::AnimationController>() : nullptr) matAnim->setEnabled(true);
            // Back on as soon as the jump begins, not at its end: the jump has no end callback,
            // and the tap test below needs the collider.
            setRiderCollider(*r, true);
        });
    }

    engine::SceneObject* rider = character.get();
    if (rider && riderTappedThisFrame(engine(), *rider)) {
        // The rider is still a child, so the next frame snaps it to the centre again and restarts
        // both animations.
        check = true;
        stopTrampoline();
    }
}

PLAYHOUSE_REGISTER_COMPONENT(TrampolineController)

}  // namespace playhouse
