/*
 * Runs an idle clock that presses on the game set back to zero and that shows the hint again once
 * it reaches idleSeconds.
 */
#include "game/minigames/common/GestureHint.h"

#include "engine/core/Engine.h"
#include "engine/core/Input.h"

namespace playhouse {

void GestureHint::reflect(engine::ClassBuilder<GestureHint>& c) {
    c.field("hint", &GestureHint::hint).field("idleSeconds", &GestureHint::idleSeconds).limits(0.5f, 600);
    c.field("hideOnPress", &GestureHint::hideOnPress).field("uiPressIsATry", &GestureHint::uiPressIsATry);
}

void GestureHint::onStart() {
    idle = 0;
    if (hint) hint->setActive(true);
}

void GestureHint::frameStep() {
    if (!hint) return;
    const engine::Input& input = engine().input();
    if (input.pointerHeld() || input.pointerPressedThisFrame()) {
        if (uiPressIsATry || !input.pointerOverUI()) {
            idle = 0;
            if (hideOnPress && hint->activeSelf()) hint->setActive(false);
        }
        // A press on UI that is no try only halts the clock: after 3 idle seconds and such a
        // press, 2 more bring the hint back at the default of 5.
        return;
    }
    // Scaled time: while the settings panel pauses the game the hint waits too.
    idle += engine().time().deltaTime;
    if (idle >= idleSeconds && !hint->activeSelf()) hint->setActive(true);
}

PLAYHOUSE_REGISTER_COMPONENT(GestureHint)

}  // namespace playhouse
