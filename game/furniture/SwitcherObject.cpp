/*
 * Toggles a set of objects or particle systems with each tap. OnPressed and RestoreState both end
 * in toggle, which acts on the present touchCount and then flips it, except that a one-shot burst
 * leaves it true so the next tap bursts again. Sound goes through one audio source that onStart
 * finds or creates, so the start step has to come before a tap or a restore.
 */
#include "game/furniture/SwitcherObject.h"

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/characters/CameraController.h"

namespace playhouse {

namespace {
constexpr float kOwnSourceVolume = 0.3f;
}

void SwitcherObject::reflect(engine::ClassBuilder<SwitcherObject>& c) {
    c.field("isParticleSystemBased", &SwitcherObject::isParticleSystemBased)
        .field("arrayOfToTurnOn", &SwitcherObject::arrayOfToTurnOn)
        .field("isAlreadyOn", &SwitcherObject::isAlreadyOn)
        .field("arrayOfParticleSystems", &SwitcherObject::arrayOfParticleSystems)
        .field("isParticleLoopBased", &SwitcherObject::isParticleLoopBased)
        .field("tappingSound", &SwitcherObject::tappingSound)
        .field("touchCount", &SwitcherObject::touchCount)
        .method("OnPressed", &SwitcherObject::OnPressed)
        .method("OnReleased", &SwitcherObject::OnReleased)
        .method("RestoreState", &SwitcherObject::RestoreState);
}

void SwitcherObject::onStart() {
    if (isAlreadyOn) touchCount = false;
    audioSourceObject = sceneObject().getComponent<engine::AudioSource>();
    if (auto* box = sceneObject().getComponent<engine::BoxCollider2D>()) box->setTrigger(true);
    else engine::Log::warning(sceneObject().path() + ": SwitcherObject has no BoxCollider2D to be tapped");
    // Volume and looping are set only on a source created here; one placed in the scene keeps its
    // own settings.
    if (!audioSourceObject) {
        auto& source = sceneObject().addComponent<engine::AudioSource>();
        source.setPlayOnAwake(false);
        source.setLoop(true);
        source.setVolume(kOwnSourceVolume);
        audioSourceObject = &source;
    }
}

void SwitcherObject::OnPressed() {
    CameraController::stop = true;
    toggle(true);
}

void SwitcherObject::toggle(bool withTapSound) {
    engine::AudioSource* source = audioSourceObject.get();
    if (!isParticleSystemBased) {
        if (withTapSound && source && tappingSound) source->playOneShot(tappingSound);
        for (const auto& o : arrayOfToTurnOn)
            if (o) o->setActive(touchCount);
        // Flipped after the loop, because the objects take the old value: true makes them active
        // and leaves false, so the next tap hides them.
        touchCount = !touchCount;
        return;
    }

    if (touchCount) {
        if (source && tappingSound) {
            source->setClip(tappingSound);
            source->play();
        }
        for (const auto& p : arrayOfParticleSystems) {
            if (!p) continue;
            // A burst tapped again while its run still goes on starts over: every tap bursts.
            if (!isParticleLoopBased) p->stop();
            p->play();
        }
        if (isParticleLoopBased) {
            touchCount = false;
        } else if (!arrayOfParticleSystems.empty() && arrayOfParticleSystems.front()) {
            // Each burst's sound lasts its own time: the timer of an earlier burst would cut it short.
            stopRoutine(soundTimer_);
            // Only the first system's duration counts: with systems of 2 s and 5 s the sound stops
            // after 2 s.
            soundTimer_ = startRoutine(TurnOffSoundAfterTime(arrayOfParticleSystems.front()->duration));
        } else {
            engine::Log::warning(sceneObject().path() + ": a one-shot SwitcherObject has no particle system to time its sound");
        }
        return;
    }

    if (source) {
        source->stop();
        source->clearClip();
    }
    for (const auto& p : arrayOfParticleSystems)
        if (p) p->stop();
    touchCount = true;
}

void SwitcherObject::OnReleased() { CameraController::stop = false; }

engine::Routine SwitcherObject::TurnOffSoundAfterTime(float timer) {
    co_await engine::wait(timer);
    // The source is fetched after the wait, so no raw pointer is held while the routine sleeps.
    if (engine::AudioSource* source = audioSourceObject.get()) {
        source->stop();
        source->clearClip();
    }
}

void SwitcherObject::RestoreState(bool savedTouchCount) {
    // A saved false against a present true switches on once. Equal values do nothing, so a running
    // effect is not restarted and a one-shot switcher saved at true does not burst on loading.
    if (savedTouchCount != touchCount) toggle(false);
}

PLAYHOUSE_REGISTER_COMPONENT(SwitcherObject)

}  // namespace playhouse
