/*
 * Turns the pointer's sideways travel into the same ControlButtons calls as the lane buttons. A
 * press sets the starting x, and each later frame measures from there.
 */
#include "game/minigames/carrace/SwipeSteering.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "game/minigames/carrace/CarGame.h"

namespace playhouse {

void SwipeSteering::reflect(engine::ClassBuilder<SwipeSteering>& c) {
    c.field("swipeFraction", &SwipeSteering::swipeFraction).limits(0.01f, 1);
}

void SwipeSteering::frameStep() {
    const engine::Input& input = engine().input();
    float x = input.pointerPosition().x;
    if (input.pointerPressedThisFrame()) {
        swiping = !input.pointerOverUI();
        fromX = x;
        return;
    }
    if (!swiping) return;
    // The frame the finger lifts still counts the last stretch it moved.
    if (!input.pointerHeld()) swiping = false;
    if (!input.pointerHeld() && !input.pointerReleasedThisFrame()) return;
    // At a width of 1000 the default 0.08 needs a move of 80.
    float needed = swipeFraction * static_cast<float>(engine().screen().width);
    float moved = x - fromX;
    if (std::fabs(moved) < needed) return;
    // Measuring restarts at the finger, so one frame gives at most one lane change, however far it
    // moved.
    fromX = x;
    if (CarGame* game = CarGame::instance) game->ControlButtons(moved < 0 ? "left" : "right");
}

PLAYHOUSE_REGISTER_COMPONENT(SwipeSteering)

}  // namespace playhouse
