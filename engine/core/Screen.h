#pragma once
// The screen the game is shown on: its size in pixels and the orientation the game asks for.

namespace engine {

enum class ScreenOrientation { Landscape, Portrait };

struct Screen {
    int width = 1368;
    int height = 1024;
    ScreenOrientation orientation = ScreenOrientation::Landscape;
    // Seconds before the device dims; -1 = never sleep (the game's choice), -2 = the system's setting.
    int sleepTimeout = -2;

    float aspect() const { return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f; }
};

}  // namespace engine
