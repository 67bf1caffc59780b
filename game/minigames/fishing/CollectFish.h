#pragma once
// The hook of the fishing rod, named "hook", with a trigger (and a kinematic rigid body, so that
// it notices the swimming fish): the first fish it touches during a cast is caught and hangs from
// it.

#include "engine/core/Reflection.h"

namespace playhouse {

class CollectFish : public engine::Component {
public:
    static constexpr float kRootRemovalDelay = 0.5f;

    void onTriggerEnter(engine::Collider2D& other) override;
};

}  // namespace playhouse
