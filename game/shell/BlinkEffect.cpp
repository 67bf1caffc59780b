/*
 * Finds the sprite renderer for the inherited blink loop, anew at each blinkEffect() call.
 */
#include "game/shell/BlinkEffect.h"

#include "engine/render/SpriteRenderer.h"

namespace playhouse {

engine::Renderer* BlinkEffect::picture() { return sceneObject().getComponent<engine::SpriteRenderer>(); }

PLAYHOUSE_REGISTER_COMPONENT(BlinkEffect)

}  // namespace playhouse
