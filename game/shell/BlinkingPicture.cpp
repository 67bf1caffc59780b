#include "game/shell/BlinkingPicture.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace playhouse {

void BlinkingPicture::blinkEffect() {
    engine::Renderer* renderer = picture();
    if (!renderer) {
        engine::Log::warning(sceneObject().path() + ": " + className() + " has no " + pictureKind() + " to blink");
        return;
    }
    // A second loop beside the first would make the picture flicker: the new one replaces it.
    stopRoutine(loop_);
    loop_ = startRoutine(blinkLoop(engine::Ref<engine::Component>(renderer)));
}

engine::Routine BlinkingPicture::blinkLoop(engine::Ref<engine::Component> target) {
    for (;;) {
        for (bool shown : {false, true}) {
            auto* renderer = dynamic_cast<engine::Renderer*>(target.get());
            if (!renderer) co_return;
            renderer->color = engine::Color{1, 1, 1, shown ? 1.0f : 0.0f};
            // Read at each wait, so a change of the fields takes effect at the next one.
            const float t = shown ? engine::Platform::random().range(shownSecondsMin, shownSecondsMax)
                                  : engine::Platform::random().range(hiddenSecondsMin, hiddenSecondsMax);
            time = t;
            co_await engine::wait(t);
        }
    }
}

}  // namespace playhouse
