/*
 * Polls the pointer every frame instead of waiting for a hit on a collider, so one press casts
 * once however long it is held.
 */
#include "game/minigames/fishing/CastOnTouch.h"

#include "engine/core/Engine.h"
#include "engine/core/Input.h"

namespace playhouse {

void CastOnTouch::reflect(engine::ClassBuilder<CastOnTouch>& c) { c.field("boat", &CastOnTouch::boat); }

void CastOnTouch::frameStep() {
    const engine::Input& input = engine().input();
    if (!boat || !input.pointerPressedThisFrame() || input.pointerOverUI()) return;
    boat->Cast();
}

PLAYHOUSE_REGISTER_COMPONENT(CastOnTouch)

}  // namespace playhouse
