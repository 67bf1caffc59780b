/*
 * Registers one full-screen drawer with the drawing system while the component is enabled.
 * drawerId_ links the two ends: enabling stores the id, disabling gives it back, and 0 means
 * nothing is registered. Texture, colour and alpha are read at each draw, so a fade only has to
 * change alpha.
 */
#include "engine/render/FadeOverlay.h"

#include "engine/core/Engine.h"
#include "engine/render/Draw2D.h"
#include "engine/render/DrawingSystem.h"

namespace engine {

void FadeOverlay::reflect(ClassBuilder<FadeOverlay>& c) {
    c.field("texture", &FadeOverlay::texture);
    c.field("color", &FadeOverlay::color);
    c.field("alpha", &FadeOverlay::alpha);
    c.field("depth", &FadeOverlay::depth);
}
PLAYHOUSE_REGISTER_COMPONENT(FadeOverlay)

void FadeOverlay::onEnabled() {
    auto& drawing = engine().system<DrawingSystem>();
    if (drawerId_) drawing.removeScreenDrawer(drawerId_);
    // Lower depth draws on top, so it goes later in the overlay stage.
    drawerId_ = drawing.addScreenDrawer(*this, ScreenStage::Overlay, -depth, [this](Draw2D& d) { drawOver(d); });
}

void FadeOverlay::onDisabled() {
    if (!drawerId_) return;
    engine().system<DrawingSystem>().removeScreenDrawer(drawerId_);
    drawerId_ = 0;
}

void FadeOverlay::drawOver(Draw2D& draw) const {
    Color tint = color;
    // A colour alpha of 0.5 with alpha 0.5 gives 0.25; an alpha of 3 counts as 1.
    tint.a *= clamp01(alpha);
    if (tint.a <= 0) return;
    Rect whole{0, 0, draw.size().x, draw.size().y};
    if (texture)
        draw.drawSprite(*texture, whole, tint);
    else
        draw.fillRect(whole, tint);
}

}  // namespace engine
