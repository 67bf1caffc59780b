#pragma once
// A UI element that draws something and can catch the pointer: images, raw images, texts.
//
// Scene fields: "color", "raycastTarget" (default true: the element counts for "is the pointer
// over UI" and catches presses).

#include "engine/core/Reflection.h"
#include "engine/render/Draw2D.h"

namespace engine {

class RectTransform;

class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    static void reflect(ClassBuilder<Graphic>& c);

    RectTransform* rectTransform() const;
    // Draws the element in its screen rectangle (the canvas calls it in drawing order).
    virtual void draw(Draw2D& draw, const Rect& screenRect, float pixelsPerUnit) = 0;
    // The colour the element draws with now (a button's tint included).
    Color drawnColor() const { return Color{color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a}; }

    // Set by a Button that uses this element as its target graphic.
    Color tint = Color::white();
};

}  // namespace engine
