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

}  // namespace playhouse::app
