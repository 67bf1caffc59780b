#pragma once
// A UI picture: a sprite drawn in the element's rectangle, whole, sliced (borders kept) or
// filled (a part shown, growing with `fillAmount` from 0 to 1).
//
// Fill methods: Horizontal (from the left, or the right with fillOrigin 1), Vertical (from the
// bottom, or the top with fillOrigin 1), Radial90 (around a corner: fillOrigin 0 bottom left,
// 1 top left, 2 top right, 3 bottom right), Radial180 (around the middle of an edge: 0 bottom,
// 1 left, 2 top, 3 right), Radial360 (around the centre, starting at fillOrigin 0 bottom,
// 1 right, 2 top, 3 left); radial fills turn clockwise unless fillClockwise is false.
//
// Scene fields: those of Graphic, and "sprite", "type" ("Simple", "Sliced", "Filled"),
// "fillMethod", "fillAmount", "fillOrigin", "fillClockwise", "preserveAspect".

#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

template <>
struct EnumNames<ImageType> {
    static constexpr std::array values{std::pair{ImageType::Simple, "Simple"}, std::pair{ImageType::Sliced, "Sliced"},
                                       std::pair{ImageType::Filled, "Filled"}};
};
template <>
struct EnumNames<FillMethod> {
    static constexpr std::array values{std::pair{FillMethod::Horizontal, "Horizontal"},
                                       std::pair{FillMethod::Vertical, "Vertical"},
                                       std::pair{FillMethod::Radial90, "Radial90"},
                                       std::pair{FillMethod::Radial180, "Radial180"},
                                       std::pair{FillMethod::Radial360, "Radial360"}};
};

class Image : public Graphic {
public:
    std::shared_ptr<const Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    static void reflect(ClassBuilder<Image>& c);

    // Sizes the element to the sprite's natural pixel size (in canvas units).
    void SetNativeSize();
    void draw(Draw2D& draw, const Rect& screenRect, float pixelsPerUnit) override;

    // The polygon of the filled part of a unit square (0..1 on both axes), as a triangle fan
    // around its first point; exposed for tests.
    static std::vector<Vec2> filledPolygon(FillMethod method, int origin, bool clockwise, float amount);
};

inline Tween tweenColor(Image& image, Color to, float duration) { return tweenField<&Image::color>(image, to, duration); }
inline Tween tweenFillAmount(Image& image, float to, float duration) {
    return tweenField<&Image::fillAmount>(image, to, duration);
}

}  // namespace engine
