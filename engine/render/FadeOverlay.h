#pragma once
// A picture drawn over the whole screen with an alpha: the fade in and out of scenes.
//
// While active and enabled it draws `texture` (or, with none, plain `color`) stretched over the
// whole screen in the overlay stage of the drawing system, above the world and the UI
// canvases, tinted by `color` with its alpha multiplied by `alpha`. Overlays with a lower
// `depth` draw on top of those with a higher one. Nothing is drawn at alpha 0.
//
// Scene fields: "texture", "color", "alpha", "depth".

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/render/Sprite.h"

namespace engine {

class Draw2D;

class FadeOverlay : public Component {
public:
    std::shared_ptr<const Sprite> texture;
    Color color = Color::white();
    float alpha = 1;
    int depth = 0;

    static void reflect(ClassBuilder<FadeOverlay>& c);

    void onEnabled() override;
    void onDisabled() override;

    // Draws the overlay now (the drawing system calls it; exposed for components that draw it themselves).
    void drawOver(Draw2D& draw) const;

private:
    int drawerId_ = 0;
};

}  // namespace engine
