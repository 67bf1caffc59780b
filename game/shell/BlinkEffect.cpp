/*
 * Makes a picture blink by setting its alpha to 0 and 1 in turn, with a random wait after each.
 * BlinkEffect finds its sprite renderer and starts blinkLoop on it; the loop reports each wait
 * through a pointer to the component's time.
 */
#include "game/shell/BlinkEffect.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

namespace playhouse {

engine::Routine blinkLoop(engine::Ref<engine::Component> picture, float* lastWait) {
    for (;;) {
        for (float alpha : {0.0f, 1.0f}) {
            auto* renderer = dynamic_cast<engine::Renderer*>(picture.get());
            // The reference is read anew after each wait, so the loop ends by itself once the
            // picture is gone.
            if (!renderer) co_return;
            // The whole colour is replaced, so any tint the picture had becomes white.
            renderer->color = engine::Color{1, 1, 1, alpha};
            float t = engine::Platform::random().range(0.0f, 1.0f);
            *lastWait = t;
            co_await engine::wait(t);
        }
    }
}

void BlinkEffect::reflect(engine::ClassBuilder<BlinkEffect>& c) { c.method("blinkEffect", &BlinkEffect::blinkEffect); }

void BlinkEffect::onStart() { blinkEffect(); }

void BlinkEffect::blinkEffect() {
    auto* sprite = sceneObject().getComponent<engine::SpriteRenderer>();
    if (!sprite) {
        engine::Log::warning(sceneObject().path() + ": BlinkEffect has no sprite renderer to blink");
        return;
    }
    startRoutine(blinkLoop(engine::Ref<engine::Component>(sprite), &time));
}

PLAYHOUSE_REGISTER_COMPONENT(BlinkEffect)

}  // namespace playhouse
