#pragma once
// Scales a canvas with the screen: the canvas is laid out for `referenceResolution`, and
// `matchWidthOrHeight` blends between following the screen's width (0) and its height (1).
//
// Scene fields: "uiScaleMode" ("ConstantPixelSize" or "ScaleWithScreenSize"),
// "referenceResolution", "matchWidthOrHeight", "scaleFactor" (constant pixel size only).

#include "engine/core/Reflection.h"

namespace engine {

enum class UIScaleMode { ConstantPixelSize, ScaleWithScreenSize };

template <>
struct EnumNames<UIScaleMode> {
    static constexpr std::array values{std::pair{UIScaleMode::ConstantPixelSize, "ConstantPixelSize"},
                                       std::pair{UIScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize"}};
};

class CanvasScaler : public Component {
public:
    UIScaleMode uiScaleMode = UIScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1368, 1024};
    float matchWidthOrHeight = 0;
    float scaleFactor = 1;

    static void reflect(ClassBuilder<CanvasScaler>& c);

    // Screen pixels per canvas unit for a screen of that size.
    float scaleFor(Vec2 screenSize) const;
};

}  // namespace engine
