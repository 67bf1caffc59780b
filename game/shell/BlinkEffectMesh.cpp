/*
 * Finds the mesh sprite at each loop restart; null starts no loop, only logs.
 */
#include "game/shell/BlinkEffectMesh.h"

#include "engine/render/MeshSprite.h"

namespace playhouse {

engine::Renderer* BlinkEffectMesh::picture() { return sceneObject().getComponent<engine::MeshSprite>(); }

PLAYHOUSE_REGISTER_COMPONENT(BlinkEffectMesh)

}  // namespace playhouse
