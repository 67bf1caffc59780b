/*
 * Plays effects and one loop through two separate sources, so starting or stopping the loop leaves
 * running effects alone. Callers without a reference use the static playEffect, which forwards to
 * the instance published at creation. A missing source or service costs a warning and the sound,
 * not the caller's action.
 */
#include "game/core/SoundManager.h"

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"

namespace playhouse {

engine::Ref<SoundManager> SoundManager::instance;
namespace {
const bool resetRegistered = engine::StaticReset::add([] { SoundManager::instance.reset(); });
}

void SoundManager::reflect(engine::ClassBuilder<SoundManager>& c) {
    c.field("effectSource", &SoundManager::effectSource)
        .field("loopSource", &SoundManager::loopSource)
        .field("buttonClick", &SoundManager::buttonClick);
}

void SoundManager::onCreated() { instance = this; }

void SoundManager::PlayEffect(const AudioClipRef& x) {
    if (!effectSource) {
        engine::Log::warning("SoundManager of \"" + sceneObject().path() + "\" has no effect source");
        return;
    }
    // An empty clip is skipped silently, so callers can pass an optional sound without checking
    // it.
    if (x) effectSource->playOneShot(x);
}

void SoundManager::PlayLoop(const AudioClipRef& x) {
    if (!loopSource) {
        engine::Log::warning("SoundManager of \"" + sceneObject().path() + "\" has no loop source");
        return;
    }
    loopSource->setClip(x);
    loopSource->play();
}

void SoundManager::StopLoop() {
    // No warning here: without a source there is no loop to stop.
    if (!loopSource) return;
    loopSource->stop();
    loopSource->clearClip();
}

void SoundManager::playEffect(const AudioClipRef& x) {
    if (SoundManager* s = instance.get()) s->PlayEffect(x);
    else engine::Log::warning("no SoundManager in this scene to play an effect");
}

PLAYHOUSE_REGISTER_COMPONENT(SoundManager)

}  // namespace playhouse
