/*
 * Turns the component's fields into a TextStyle on each draw, so changes to them show at the next
 * one, and hands text, rectangle and style to Draw2D.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

void Text::reflect(ClassBuilder<Text>& c) {
    c.base<Graphic>();
    c.field("text", &Text::text)
        .field("fontSize", &Text::fontSize)
        .field("font", &Text::font)
        .field("alignment", &Text::alignment)
        .field("wrap", &Text::wrap);
}

void Text::draw(Draw2D& d, const Rect& r, float pixelsPerUnit) {
    if (text.empty()) return;
    // Letters grow and shrink with the element, as when a popup opens with a scale tween.
    const RectTransform* rt = sceneObject().getComponent<RectTransform>();
    // The absolute value keeps the size positive when a scale is negative.
    const float scale = rt ? std::fabs(rt->scaleOnCanvas().y) : 1.0f;
    const long pixelSize = std::lround(static_cast<float>(fontSize) * pixelsPerUnit * scale);
    if (pixelSize < 1) return;  // scaled down to nothing
    TextStyle style;
    style.font = font ? font.get() : nullptr;
    // Capped while still a long, so a huge scale cannot overflow the int.
    style.pixelSize = static_cast<int>(std::min(pixelSize, 4096L));
    style.color = drawnColor();
    style.wrap = wrap;
    // Relies on TextAnchor's order, three columns to a row: MiddleRight is 5, so 5 % 3 = 2 gives
    // Right and 5 / 3 = 1 gives Middle.
    int a = static_cast<int>(alignment);
    style.align = a % 3 == 0 ? TextAlign::Left : (a % 3 == 1 ? TextAlign::Center : TextAlign::Right);
    style.verticalAlign =
        a / 3 == 0 ? TextVerticalAlign::Top : (a / 3 == 1 ? TextVerticalAlign::Middle : TextVerticalAlign::Bottom);
    d.drawText(text, r, style);
}

PLAYHOUSE_REGISTER_COMPONENT(Text)

}  // namespace engine
