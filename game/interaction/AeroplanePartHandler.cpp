/*
 * Ties a particle effect to the touch event of the Interactable on the same object, subscribing on
 * enable and unsubscribing on disable. The first touch stops the effect, and nothing here starts
 * it again.
 */
#include "game/interaction/AeroplanePartHandler.h"

#include "game/interaction/Interactable.h"

namespace playhouse {

void AeroplanePartHandler::reflect(engine::ClassBuilder<AeroplanePartHandler>& c) {
    c.field("grainPS", &AeroplanePartHandler::grainPS).method("StartEffect", &AeroplanePartHandler::StartEffect);
}

void AeroplanePartHandler::onEnabled() {
    if (auto* interactable = sceneObject().getComponent<Interactable>()) {
        interactable->OnTouchDown.add(this, &AeroplanePartHandler::StartEffect);
        // Remembered so that onDisabled unsubscribes from this very object, without a new lookup.
        subscribed_ = interactable;
    }
}

void AeroplanePartHandler::onDisabled() {
    if (Interactable* interactable = subscribed_.get()) interactable->OnTouchDown.remove(this, &AeroplanePartHandler::StartEffect);
    subscribed_.reset();
}

void AeroplanePartHandler::StartEffect() {
    if (engine::ParticleSystem* p = grainPS.get()) p->stop();
}

PLAYHOUSE_REGISTER_COMPONENT(AeroplanePartHandler)

}  // namespace playhouse
