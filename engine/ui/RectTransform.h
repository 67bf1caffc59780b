#pragma once
// Where a UI element sits inside its parent's rectangle, in canvas units.
//
// The object's local position (x, y) is the anchored position: the offset of the element's
// pivot from its anchor point. So tweens of local position move UI elements, and the object's
// local scale scales the element around its pivot, its children (their sizes and offsets)
// with it. Anchors are fractions of the parent's rectangle (0, 0 = its bottom left; a min and
// max apart stretch the element with the parent).
//
// Scene fields: "anchorMin", "anchorMax", "pivot", "sizeDelta" (all [x, y]).

#include "engine/core/Reflection.h"
#include "engine/render/Draw2D.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};

    static void reflect(ClassBuilder<RectTransform>& c);

    Vec2 anchoredPosition() const { return sceneObject().localPosition().xy(); }
    void setAnchoredPosition(Vec2 p);
    // The element's size in canvas units (before the scales of the element and its UI parents).
    Vec2 size() const;
    // The element's rectangle in screen pixels (scales of the element and its UI parents applied).
    Rect screenRect() const;
    // The scales of the element and its UI parents multiplied together (1, 1 outside a canvas).
    Vec2 scaleOnCanvas() const;
    // The canvas the element belongs to (the nearest one up the hierarchy), or nullptr.
    Canvas* canvas() const;
    // The screen rectangle a graphic of this element was last drawn in, and the number of that
    // frame (Time::frameCount; -1 when never drawn). Set by the canvas as it draws.
    const Rect& drawnScreenRect() const { return drawnRect_; }
    long drawnFrame() const { return drawnFrame_; }

private:
    friend class Canvas;
    Rect drawnRect_;
    long drawnFrame_ = -1;
};

}  // namespace engine
