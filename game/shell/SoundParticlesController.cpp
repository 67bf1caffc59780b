/*
 * Ties a button's click to a one-shot sound and a particle burst. onStart hooks PlayEffect to the
 * button on the same object and keeps that object's audio source from looping or playing by
 * itself.
 */
#include "game/shell/SoundParticlesController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

namespace playhouse {

void SoundParticlesController::reflect(engine::ClassBuilder<SoundParticlesController>& c) {
    c.field("sound", &SoundParticlesController::sound)
        .field("particles", &SoundParticlesController::particles)
        .method("PlayEffect", &SoundParticlesController::PlayEffect);
}

void SoundParticlesController::onStart() {
    if (auto* button = sceneObject().getComponent<engine::Button>()) button->onClick.add(this, &SoundParticlesController::PlayEffect);
    if (auto* source = sceneObject().getComponent<engine::AudioSource>()) {
        source->setPlayOnAwake(false);
        source->setLoop(false);
    }
}

void SoundParticlesController::PlayEffect() {
    auto* source = sceneObject().getComponent<engine::AudioSource>();
    if (sound && source) source->playOneShot(sound);
    engine::ParticleSystem* burst = particles.get();
    if (!burst) return;
    // The burst is moved to this button before it plays, so several buttons can share one particle
    // system; the latest tap decides where it sits.
    burst->sceneObject().setWorldPosition(sceneObject().worldPosition());
    engine::Log::info("particles " + burst->sceneObject().path());
    burst->play();
}

PLAYHOUSE_REGISTER_COMPONENT(SoundParticlesController)

}  // namespace playhouse
