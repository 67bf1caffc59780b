#include "engine/ui/CanvasScaler.h"

#include <cmath>

namespace engine {

void CanvasScaler::reflect(ClassBuilder<CanvasScaler>& c) {
    c.field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .field("referenceResolution", &CanvasScaler::referenceResolution)
        .field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .field("scaleFactor", &CanvasScaler::scaleFactor);
}

float CanvasScaler::scaleFor(Vec2 screen) const {
    if (uiScaleMode == UIScaleMode::ConstantPixelSize || referenceResolution.x <= 0 || referenceResolution.y <= 0)
        return scaleFactor > 0 ? scaleFactor : 1;
    // Blend in log space, so that a screen twice as wide and half as high keeps the scale at 1.
    float w = std::log2(screen.x / referenceResolution.x);
    float h = std::log2(screen.y / referenceResolution.y);
    float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    return std::pow(2.0f, w + (h - w) * match);
}

PLAYHOUSE_REGISTER_COMPONENT(CanvasScaler)

}  // namespace engine
