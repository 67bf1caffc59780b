/*
 * Forwards both questions to the current engine's input, so callers need no component.
 */
#include "game/core/UiQueries.h"

#include "engine/core/Engine.h"

namespace playhouse {

bool pointerOverUI() { return engine::Engine::current().input().pointerOverUI(); }
bool uiElementSelected() { return engine::Engine::current().input().uiElementSelected(); }

}  // namespace playhouse
