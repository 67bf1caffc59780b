#pragma once
// The kick, on the ball while it rests and flies straight: a release of the pointer above world
// y 3.3 (not on a UI element) sends the ball towards that point at `speed`, shrinking a little
// every frame. Past the point's height the ball gets a rigid body and falls; a post or the
// keeper may stop it before (FootballCollision removes this component then). A new one is
// added when the ball is put back.

#include "engine/core/Reflection.h"
#include "engine/core/SceneObject.h"

namespace playhouse {

class FootballScript : public engine::Component {
public:
    engine::Vec3 moveTo;
    bool moveNow = false;
    bool check = false;  // flying straight towards moveTo

    static constexpr float kKickLineY = 3.3f;
    static constexpr float kShrinkPerFrame = 0.01f;
    // A kick across the whole screen shrinks the ball to about a quarter; never below this.
    static constexpr float kMinScale = 0.15f;

    static void reflect(engine::ClassBuilder<FootballScript>& c);

    void onCreated() override;
    void frameStep() override;

    float speed() const { return speed_; }

private:
    engine::Ref<engine::SceneObject> ind;
    float speed_ = 10;
    engine::Vec3 movementVector;
    engine::Vec2 loc;
};

}  // namespace playhouse
