#pragma once
// The audio source that interactables and areas add at start for a placed sound that loops.

#include "engine/audio/AudioSource.h"

namespace playhouse {

// Adds a source to `object` that does not play when created, loops, and has `volume`.
inline engine::AudioSource& addLoopingSource(engine::SceneObject& object, float volume) {
    auto& source = object.addComponent<engine::AudioSource>();
    source.setPlayOnAwake(false);
    source.setLoop(true);
    source.setVolume(volume);
    return source;
}

}  // namespace playhouse
