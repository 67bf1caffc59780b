#pragma once
// The screen the game is shown on: its size in pixels and the orientation the game asks for.

#include <utility>

namespace engine {

enum class ScreenOrientation { Landscape, Portrait };

struct Screen {
    int width = 1368;
    int height = 1024;
    ScreenOrientation orientation = ScreenOrientation::Landscape;
    // Seconds before the device dims; -1 = never sleep (the game's choice), -2 = the system's setting.
    int sleepTimeout = -2;

    // Turns the screen: like a device, a portrait screen is taller than wide and a landscape one
    // wider than tall, so the sides swap when the orientation asks for it.
    void setOrientation(ScreenOrientation o) {
        orientation = o;
        bool tall = height > width;
        if ((o == ScreenOrientation::Portrait) != tall) std::swap(width, height);
    }

    float aspect() const { return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f; }
};

}  // namespace engine
