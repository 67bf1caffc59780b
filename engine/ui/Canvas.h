#pragma once
// A UI canvas: the root of a tree of UI elements.
//
// A screen-space overlay canvas covers the whole screen and draws above the world, canvases in
// increasing `sortingOrder` (read every frame), equal orders in the order the canvases were
// enabled (the later one on top). A world-space canvas lies in the world at its object's transform
// (one canvas unit = one world unit times the object's scale; its own RectTransform gives its
// size) and is drawn through the main camera, above the world too.
//
// With a CanvasScaler on the same object, canvas units follow the scaler; without one, one
// canvas unit is one screen pixel.
//
// Scene fields: "renderMode" ("ScreenSpaceOverlay" or "WorldSpace"), "sortingOrder".

#include <vector>

#include "engine/core/Reflection.h"
#include "engine/render/Draw2D.h"

namespace engine {

class Graphic;

enum class CanvasRenderMode { ScreenSpaceOverlay, WorldSpace };

template <>
struct EnumNames<CanvasRenderMode> {
    static constexpr std::array values{std::pair{CanvasRenderMode::ScreenSpaceOverlay, "ScreenSpaceOverlay"},
                                       std::pair{CanvasRenderMode::WorldSpace, "WorldSpace"}};
};

class Canvas : public Component {
public:
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;

    static void reflect(ClassBuilder<Canvas>& c);

    void onEnabled() override;
    void onDisabled() override;

    // Screen pixels per canvas unit (overlay canvases).
    float scaleFactor() const;
    // The canvas's own rectangle in canvas units, origin at its bottom left.
    Vec2 sizeInUnits() const;
    // A point in the canvas's units (origin at its bottom left) in screen pixels.
    Vec2 unitsToScreen(Vec2 units) const;
    // Screen pixels per canvas unit at the canvas (both overlay and world space).
    float pixelsPerUnit() const;

    // The active and enabled canvases in drawing order, back to front (the UI event system
    // tests them front to back).
    static std::vector<Canvas*> canvasesInDrawingOrder(Engine& engine);
    // The active graphics of the canvas in drawing order, back to front (hierarchy order).
    std::vector<Graphic*> graphicsInOrder() const;
    void draw(Draw2D& draw);

private:
    int drawerId_ = 0;
};

}  // namespace engine
