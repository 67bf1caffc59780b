/*
 * Passes the listener volume to and from the current engine's audio system. Reading goes through
 * systemIfCreated and falls back to 1 without an engine or system.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

float AudioListener::volume() {
    Engine* engine = Engine::currentOrNull();
    if (!engine) return 1;
    AudioSystem* audio = engine->systemIfCreated<AudioSystem>();
    return audio ? audio->listenerVolume() : 1;
}

void AudioListener::setVolume(float volume) {
    if (Engine* engine = Engine::currentOrNull()) engine->system<AudioSystem>().setListenerVolume(volume);
}

}  // namespace engine
