/*
 * Starts the shared blinkLoop on the mesh sprite of its own object, or logs a warning when there
 * is none. Running loops are not tracked, so each call adds one beside those already running.
 */
#include "game/shell/BlinkEffectMesh.h"

#include "engine/core/Log.h"
#include "engine/render/MeshSprite.h"
#include "game/shell/BlinkEffect.h"

namespace playhouse {

void BlinkEffectMesh::reflect(engine::ClassBuilder<BlinkEffectMesh>& c) { c.method("blinkEffect", &BlinkEffectMesh::blinkEffect); }

void BlinkEffectMesh::blinkEffect() {
    auto* mesh = sceneObject().getComponent<engine::MeshSprite>();
    if (!mesh) {
        engine::Log::warning(sceneObject().path() + ": BlinkEffectMesh has no mesh sprite to blink");
        return;
    }
    startRoutine(blinkLoop(engine::Ref<engine::Component>(mesh), &time));
}

PLAYHOUSE_REGISTER_COMPONENT(BlinkEffectMesh)

}  // namespace playhouse
