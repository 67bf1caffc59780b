#pragma once
// Tweens of renderers' colours for the tween runner (engine/tween).

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class Renderer;

// Tweens the renderer's `color` (sprite renderers, mesh sprites, line renderers...) to `to` over
// `seconds`, with the tween runner's defaults (OutQuad, once, scaled time).
Tween tweenColor(Renderer& renderer, Color to, float seconds);
// Tweens only the alpha of the renderer's colour; the other channels keep changing freely.
Tween tweenAlpha(Renderer& renderer, float to, float seconds);

}  // namespace engine
