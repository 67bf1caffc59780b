#pragma once
// A UI text in a child-friendly font (Andika by default), sized in canvas units.
//
// Scene fields: those of Graphic, and "text", "fontSize", "font" (a font name or content path;
// empty = the default), "alignment" ("UpperLeft", "MiddleCenter", ...), "wrap".

#include "engine/render/Font.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight
};

template <>
struct EnumNames<TextAnchor> {
    static constexpr std::array values{
        std::pair{TextAnchor::UpperLeft, "UpperLeft"},     std::pair{TextAnchor::UpperCenter, "UpperCenter"},
        std::pair{TextAnchor::UpperRight, "UpperRight"},   std::pair{TextAnchor::MiddleLeft, "MiddleLeft"},
        std::pair{TextAnchor::MiddleCenter, "MiddleCenter"}, std::pair{TextAnchor::MiddleRight, "MiddleRight"},
        std::pair{TextAnchor::LowerLeft, "LowerLeft"},     std::pair{TextAnchor::LowerCenter, "LowerCenter"},
        std::pair{TextAnchor::LowerRight, "LowerRight"}};
};

class Text : public Graphic {
public:
    std::string text;
    int fontSize = 32;
    std::shared_ptr<const Font> font;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;

    Text() { color = Color::black(); }
    static void reflect(ClassBuilder<Text>& c);
    void draw(Draw2D& draw, const Rect& screenRect, float pixelsPerUnit) override;
};

}  // namespace engine
