/*
 * Runs a trampoline ride around one flag, check, where true means that no ride is under way. Each
 * frame first sets the flag when the rider has left, then offers it with the character to
 * startRideIfWaiting, and last treats a tap on the rider as a stop that sets the flag again. The
 * mat's animation is switched on in the ride callback and off in stopTrampoline.
 */
#include "game/furniture/TrampolineController.h"

#include "engine/anim/AnimationController.h"
#include "engine/core/Engine.h"
#include "game/furniture/RideToy.h"

namespace playhouse {

void TrampolineController::reflect(engine::ClassBuilder<TrampolineController>& c) {
    c.field("check", &TrampolineController::check)
        .field("trampoline", &TrampolineController::trampoline)
        .field("character", &TrampolineController::character);
}

void TrampolineController::stopTrampoline() {
    engine::SceneObject* mat = trampoline.get();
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

    startRideIfWaiting(*this, check, character, kSnapSeconds, "TrampolineJump", [this](engine::SceneObject& rider) {
        engine::SceneObject* mat = trampoline.get();
        if (auto* matAnim = mat ? mat->getComponent<engine::AnimationController>() : nullptr) matAnim->setEnabled(true);
        setRiderCollider(rider, true);
    });

    engine::SceneObject* rider = character.get();
    // Tested after the start call, so a tapped rider waits for the next frame's call to jump
    // again.
    if (rider && riderTappedThisFrame(engine(), *rider)) {
        check = true;
        stopTrampoline();
    }
}

PLAYHOUSE_REGISTER_COMPONENT(TrampolineController)

}  // namespace playhouse
