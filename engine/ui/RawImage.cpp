/*
 * Draws a texture, or a plain rectangle in the drawn colour when there is none, over the element.
 */
#include "engine/ui/RawImage.h"

namespace engine {

void RawImage::reflect(ClassBuilder<RawImage>& c) {
    c.base<Graphic>();
    c.field("texture", &RawImage::texture).field("uvRect", &RawImage::uvRect);
}

void RawImage::draw(Draw2D& d, const Rect& r, float) {
    if (!texture) {
        d.fillRect(r, drawnColor());
        return;
    }
    Vec2 uvMin{0, 0}, uvMax{1, 1};
    // Any other count of values leaves the whole picture; [0.25, 0, 0.5, 1] gives corners (0.25,
    // 0) and (0.75, 1).
    if (uvRect.size() == 4) {
        uvMin = {uvRect[0], uvRect[1]};
        uvMax = {uvRect[0] + uvRect[2], uvRect[1] + uvRect[3]};
    }
    d.drawSpriteQuad(*texture, {Vec2{r.x, r.y}, Vec2{r.right(), r.y}, Vec2{r.right(), r.top()}, Vec2{r.x, r.top()}},
                     drawnColor(), uvMin, uvMax);
}

PLAYHOUSE_REGISTER_COMPONENT(RawImage)

}  // namespace engine
