#include "engine/ui/Text.h"

#include <cmath>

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
    TextStyle style;
    style.font = font ? font.get() : nullptr;
    style.pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * pixelsPerUnit)));
    style.color = drawnColor();
    style.wrap = wrap;
    int a = static_cast<int>(alignment);
    style.align = a % 3 == 0 ? TextAlign::Left : (a % 3 == 1 ? TextAlign::Center : TextAlign::Right);
    style.verticalAlign = a / 3 == 0 ? TextVerticalAlign::Top : (a / 3 == 1 ? TextVerticalAlign::Middle : TextVerticalAlign::Bottom);
    d.drawText(text, r, style);
}

PLAYHOUSE_REGISTER_COMPONENT(Text)

}  // namespace engine
