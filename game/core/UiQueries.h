#pragma once
// What the game asks of the UI event system before it treats a press as a press on the scene.

namespace playhouse {

// True when the primary pointer is over a UI element.
bool pointerOverUI();
// True when the UI event system has a selected UI element.
bool uiElementSelected();

}  // namespace playhouse
