#pragma once
// The game's screen size: the scene's reference resolution, turned to the orientation the game asks for.

#include "engine/core/Screen.h"

namespace playhouse::app {

struct ScreenSize {
    int width = 0, height = 0;
    bool operator==(const ScreenSize&) const = default;
};

// Landscape puts the longer side across, portrait upright; a square stays as it is.
// Sizes below one pixel count as 1368 × 1024.
ScreenSize screenSizeFor(float referenceWidth, float referenceHeight, engine::ScreenOrientation orientation);

}  // namespace playhouse::app
