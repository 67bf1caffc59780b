#pragma once
// A UI picture drawn from a texture without sprite settings: the part `uvRect` of it (x, y,
// width, height in 0..1 of the picture) stretched over the element.
//
// Scene fields: those of Graphic, and "texture", "uvRect" ([x, y, w, h]).

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
public:
    std::shared_ptr<const Sprite> texture;
    std::vector<float> uvRect{0, 0, 1, 1};

    static void reflect(ClassBuilder<RawImage>& c);
    void draw(Draw2D& draw, const Rect& screenRect, float pixelsPerUnit) override;
};

}  // namespace engine
