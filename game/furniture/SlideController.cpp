#include "game/furniture/SlideController.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/furniture/RideToy.h"
#include "game/interaction/Interactable.h"

namespace playhouse {

void SlideController::reflect(engine::ClassBuilder<SlideController>& c) {
    c.field("check", &SlideController::check).field("character", &SlideController::character);
}

void SlideController::frameStep() {
    engine::SceneObject& self = sceneObject();
    if (!check && riderLeft(character, self)) check = true;

    startRideIfWaiting(*this, check, character, kSnapSeconds, "Take Slide", [this](engine::SceneObject& rider) {
        engine::Ref<engine::SceneObject> riderRef(rider);
        engine::tweenLocalPosition(rider, kEnd, kRideSeconds).onComplete(*this, [riderRef] {
            engine::SceneObject* down = riderRef.get();
            if (!down) return;
            setRiderCollider(*down, true);
            // Down at the foot the rider steps out in front of the chute's turns, which it slid
            // behind: drawn by its height there, it stands before the slide, not wrapped in it.
            if (auto* person = down->getComponent<Interactable>()) person->Interactable::ChangeMySortingOrderAccordingToWorld();
        });
    });

    engine::SceneObject* rider = character.get();
    if (rider && riderTappedThisFrame(engine(), *rider)) {
        engine::Log::info("Abc");
        check = true;
    }
}

PLAYHOUSE_REGISTER_COMPONENT(SlideController)

}  // namespace playhouse
