#pragma once
// A trigger of the hoop: on the rim ("Collider") it counts the ball's entries for the current
// throw; under the net ("End Collider") it confirms a basket. The rim needs a kinematic rigid
// body, so that it notices the flying ball (which has no body of its own until it scores).

#include "engine/core/Reflection.h"

namespace playhouse {

class BasketCollider : public engine::Component {
public:
    void onTriggerEnter(engine::Collider2D& other) override;
};

}  // namespace playhouse
