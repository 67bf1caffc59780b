/*
 * Works out the game's screen size in pixels, from a scene's reference resolution alone or, when
 * an area is given, as that area itself or as the turned scene scaled to fit inside it.
 */
#include "app/ScreenLayout.h"

#include <algorithm>
#include <cmath>

namespace playhouse::app {

ScreenSize screenSizeFor(float referenceWidth, float referenceHeight, engine::ScreenOrientation orientation) {
    int w = static_cast<int>(std::lround(referenceWidth)), h = static_cast<int>(std::lround(referenceHeight));
    if (w < 1 || h < 1) {
        w = 1368;
        h = 1024;
    }
    int longer = std::max(w, h), shorter = std::min(w, h);
    if (orientation == engine::ScreenOrientation::Portrait) return {shorter, longer};
    return {longer, shorter};
}

ScreenSize screenSizeIn(ScreenSize area, float referenceWidth, float referenceHeight,
                        engine::ScreenOrientation orientation) {
    // The clamps at the end need an upper bound of at least 1, and the divisions need a real area.
    area.width = std::max(1, area.width);
    area.height = std::max(1, area.height);
    bool portrait = orientation == engine::ScreenOrientation::Portrait;
    if (area.width == area.height || (area.height > area.width) == portrait) return area;
    ScreenSize scene = screenSizeFor(referenceWidth, referenceHeight, orientation);
    // The smaller ratio makes both sides fit: a landscape 1368 x 1024 scene in a 1080 x 1920 area
    // scales by 1080 / 1368 = 0.789 and becomes 1080 x 808.
    double scale = std::min(static_cast<double>(area.width) / scene.width, static_cast<double>(area.height) / scene.height);
    return {std::clamp(static_cast<int>(std::lround(scene.width * scale)), 1, area.width),
            std::clamp(static_cast<int>(std::lround(scene.height * scale)), 1, area.height)};
}

}  // namespace playhouse::app
