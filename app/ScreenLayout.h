#pragma once
// The game's screen size: the scene's reference resolution turned to the orientation the game
// asks for, or the shape of the window (or of --size) that shows it.

#include "engine/core/Screen.h"

namespace playhouse::app {

// The largest side of a screen the program draws (a picture of 8192 x 8192 takes 256 MB).
constexpr int kMaxScreenSide = 8192;

struct ScreenSize {
    int width = 0, height = 0;
    bool operator==(const ScreenSize&) const = default;
};

// Landscape puts the longer side across, portrait upright; a square stays as it is.
// Sizes below one pixel count as 1368 × 1024.
ScreenSize screenSizeFor(float referenceWidth, float referenceHeight, engine::ScreenOrientation orientation);

// The screen shown in an area of `area` pixels (a window, or a fixed --size). An area of the
// scene's orientation (a square counts as either) is the screen itself, as on a phone of that
// shape: a wider one shows more of a wide place. An area of the other orientation shows the
// scene letterboxed: the reference resolution, turned to the orientation, scaled to fit.
ScreenSize screenSizeIn(ScreenSize area, float referenceWidth, float referenceHeight,
                        engine::ScreenOrientation orientation);

}  // namespace playhouse::app
