/*
 * Turns the touch events of the Interactable on the same object into a tilt, a particle effect and
 * a looping sound. onEnabled subscribes StartEffect and EndEffect and remembers which Interactable
 * it used; onDisabled unsubscribes from that one. The two effects mirror each other around the
 * angle stored by onStart.
 */
#include "game/interaction/InteractableEventHandler.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/core/SoundManager.h"
#include "game/interaction/Interactable.h"

namespace playhouse {

void InteractableEventHandler::reflect(engine::ClassBuilder<InteractableEventHandler>& c) {
    c.field("rotationAngle", &InteractableEventHandler::rotationAngle)
        .field("grainPS", &InteractableEventHandler::grainPS)
        .field("soundToPlay", &InteractableEventHandler::soundToPlay)
        .method("StartEffect", &InteractableEventHandler::StartEffect)
        .method("EndEffect", &InteractableEventHandler::EndEffect);
}

// Taken once, so EndEffect turns back to this angle even when a new touch begins halfway through
// the return turn.
void InteractableEventHandler::onStart() { initialAngle = sceneObject().worldEulerAngles().z; }

void InteractableEventHandler::onEnabled() {
    auto* interactable = sceneObject().getComponent<Interactable>();
    if (!interactable) {
        engine::Log::warning(sceneObject().path() + ": InteractableEventHandler needs an Interactable on its object");
        return;
    }
    interactable->OnTouchDown.add(this, &InteractableEventHandler::StartEffect);
    interactable->OnTouchEnded.add(this, &InteractableEventHandler::EndEffect);
    subscribed_ = interactable;
}

void InteractableEventHandler::onDisabled() {
    // The stored reference is used instead of a new lookup, so removal reaches the same
    // Interactable that was subscribed. It is empty when onEnabled found none, and then there is
    // nothing to remove.
    if (Interactable* interactable = subscribed_.get()) {
        interactable->OnTouchDown.remove(this, &InteractableEventHandler::StartEffect);
        interactable->OnTouchEnded.remove(this, &InteractableEventHandler::EndEffect);
    }
    subscribed_.reset();
}

void InteractableEventHandler::StartEffect() {
    engine::tweenRotation(sceneObject(), engine::Vec3{0, 0, rotationAngle}, kTiltSeconds);
    if (engine::ParticleSystem* p = grainPS.get()) p->play();
    if (soundToPlay)
        if (SoundManager* sound = SoundManager::instance.get()) sound->PlayLoop(soundToPlay);
}

void InteractableEventHandler::EndEffect() {
    engine::tweenRotation(sceneObject(), engine::Vec3{0, 0, initialAngle}, kBackSeconds);
    if (engine::ParticleSystem* p = grainPS.get()) p->stop();
    // StopLoop names no clip, so a handler without a sound of its own must not call it.
    if (soundToPlay)
        if (SoundManager* sound = SoundManager::instance.get()) sound->StopLoop();
}

PLAYHOUSE_REGISTER_COMPONENT(InteractableEventHandler)

}  // namespace playhouse
