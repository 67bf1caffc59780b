/*
 * Copies a particle object into the scene and attaches a component that destroys the copy once its
 * systems are done.
 */
#include "engine/particles/ParticleEffectAt.h"

#include "engine/core/Engine.h"
#include "engine/particles/ParticleSystem.h"

namespace engine {

ParticleSystem* playEffectAt(const ParticleSystem& original, Vec3 worldPosition) {
    Engine& engine = original.engine();
    SceneObject* copy = engine.instantiate(original.sceneObject(), worldPosition, Quat{});
    if (!copy) return nullptr;
    copy->addComponent<RemoveWhenParticlesDone>();
    copy->setActive(true);
    auto* system = copy->getComponent<ParticleSystem>();
    // A run that playOnAwake already started in setActive() is still emitting, so this call does
    // not restart it.
    if (system) system->play(true);
    return system;
}

void RemoveWhenParticlesDone::frameStep() {
    for (ParticleSystem* system : sceneObject().getComponentsInChildren<ParticleSystem>())
        if (system->isPlayingOrShowing()) return;
    if (!sceneObject().isDestroying()) engine().destroy(sceneObject());
}

PLAYHOUSE_REGISTER_PLAIN_COMPONENT(RemoveWhenParticlesDone)

}  // namespace engine
