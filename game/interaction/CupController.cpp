/*
 * Starts the pouring when the cup's area reports a placed object. The subscription lives from
 * enable to disable, and the handler locks both objects before it starts the kettle's animation.
 */
#include "game/interaction/CupController.h"

#include "engine/anim/AnimationController.h"
#include "engine/core/Log.h"
#include "game/interaction/Interactable.h"
#include "game/interaction/Kattle.h"
#include "game/interaction/PlacingObjectData.h"

namespace playhouse {

void CupController::reflect(engine::ClassBuilder<CupController>& c) {
    c.field("Jug", &CupController::Jug).field("smokeParticles", &CupController::smokeParticles);
}

void CupController::onEnabled() {
    auto* area = sceneObject().getComponent<PlacingObjectData>();
    if (!area) {
        engine::Log::warning(sceneObject().path() + ": CupController needs a PlacingObjectData on its object");
        return;
    }
    area->OnObjectPlaced.add(this, &CupController::StartEffect);
    // Remembered so that onDisabled unsubscribes from this same area, and does nothing when none
    // was found.
    subscribed_ = area;
}

void CupController::onDisabled() {
    if (PlacingObjectData* area = subscribed_.get()) area->OnObjectPlaced.remove(this, &CupController::StartEffect);
    subscribed_.reset();
}

void CupController::StartEffect(engine::SceneObject* /*parentX*/) {
    engine::Log::info("Jug placed on Cup");
    engine::SceneObject* jug = Jug.get();
    if (!jug) return;
    // The kettle learns which cup it serves before the animation starts, because its
    // end-of-animation step needs that cup.
    if (auto* kettle = jug->getComponent<Kattle>()) kettle->cup = &sceneObject();
    // Neither object can be dragged off in mid-pour; nothing in this class lifts the lock again.
    if (auto* jugThing = jug->getComponent<Interactable>()) jugThing->isAllowToDrag = false;
    if (auto* own = sceneObject().getComponent<Interactable>()) own->isAllowToDrag = false;
    if (auto* anim = jug->getComponent<engine::AnimationController>()) {
        anim->setEnabled(true);
        anim->reset();
        anim->play("Put Tea");
    }
}

PLAYHOUSE_REGISTER_COMPONENT(CupController)

}  // namespace playhouse
