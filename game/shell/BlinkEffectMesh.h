#pragma once
// BlinkEffect for a mesh sprite (a character's eyelids): a blink loop starts when the component
// starts and another each time it is enabled.

#include "engine/core/Reflection.h"

namespace playhouse {

class BlinkEffectMesh : public engine::Component {
public:
    static void reflect(engine::ClassBuilder<BlinkEffectMesh>& c);

    void onStart() override { blinkEffect(); }
    void onEnabled() override { blinkEffect(); }
    void blinkEffect();

    float lastWait() const { return time; }

private:
    float time = 0;
};

}  // namespace playhouse
