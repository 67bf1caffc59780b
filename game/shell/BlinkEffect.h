#pragma once
// A sprite that blinks by itself (a star, a twinkle, closed eyes): hidden for a random 0 to 1
// second, shown for another random 0 to 1 second, again and again, from its start.

#include "engine/core/Reflection.h"

namespace playhouse {

// The blink loop on any picture with a colour (SpriteRenderer, MeshSprite); `lastWait` receives
// each wait drawn.
engine::Routine blinkLoop(engine::Ref<engine::Component> picture, float* lastWait);

class BlinkEffect : public engine::Component {
public:
    static void reflect(engine::ClassBuilder<BlinkEffect>& c);

    void onStart() override;
    // Starts one more blink loop.
    void blinkEffect();

    float lastWait() const { return time; }

private:
    float time = 0;
};

}  // namespace playhouse
