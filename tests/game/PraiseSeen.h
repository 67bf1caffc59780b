#pragma once
// What a child sees and hears of praise in a real scene: the cheers played on the main camera's
// audio source and the bursts of stars copied into the view.

#include <string>
#include <vector>

#include "engine/audio/AudioLog.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/particles/ParticleSystem.h"

namespace playhouse::testing {

// Cheers (the praise clips) played so far on the main camera's own audio source.
inline int cheersOnCamera() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return 0;
    int n = 0;
    for (const engine::AudioEvent& e : engine::AudioLog::forSource(camera->sceneObject().path()))
        if (e.kind == engine::AudioEventKind::Play && (e.clipName == "hooray" || e.clipName == "cheer")) ++n;
    return n;
}

// The bursts of praise stars in the scene now, shown and playing or still showing particles.
inline std::vector<engine::ParticleSystem*> praiseBursts(engine::Engine& engine) {
    std::vector<engine::ParticleSystem*> out;
    for (engine::SceneObject* o : engine.allObjects())
        if (o->name() == "Praise Stars(Clone)" && o->activeInHierarchy())
            if (auto* burst = o->getComponent<engine::ParticleSystem>(); burst && burst->isPlayingOrShowing()) out.push_back(burst);
    return out;
}

// Every copy of the praise stars, shown or not (copies must not pile up).
inline int praiseCopies(engine::Engine& engine) {
    int n = 0;
    for (engine::SceneObject* o : engine.allObjects()) n += o->name() == "Praise Stars(Clone)" ? 1 : 0;
    return n;
}

}  // namespace playhouse::testing
