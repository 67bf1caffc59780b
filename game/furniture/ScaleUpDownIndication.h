#pragma once
// The breathing hint of a drag item at rest: each time it is enabled it shrinks the item by 0.05
// from the item's `originalScale` and back, 0.5 s each way, forever. The item switches it off
// (and kills its tween) when pressed and on again when it is back home.

#include "engine/core/Reflection.h"

namespace playhouse {

class ScaleUpDownIndication : public engine::Component {
public:
    static constexpr float kHalfBreathSeconds = 0.5f;

    static void reflect(engine::ClassBuilder<ScaleUpDownIndication>& c);

    void onEnabled() override;
};

}  // namespace playhouse
