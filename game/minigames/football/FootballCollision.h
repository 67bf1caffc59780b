#pragma once
// What the ball meets, by the own object's name: a post ("Poll") or the keeper's body (a name
// with "body") ends the straight flight and lets the ball pass through from then on; the goal
// trigger ("Poll Trigger") makes the kick a goal unless the keeper touched the ball first; the
// ground ("Ground Collider") ends the kick two seconds after each touch (Reset; the scene's
// reset acts on the first only).
//
// The keeper's body is a trigger on a kinematic body, so that it also stops a ball flying
// straight at it; posts are solid and meet only the falling ball.

#include "engine/core/Reflection.h"

namespace playhouse {

class FootballCollision : public engine::Component {
public:
    static constexpr float kResetDelay = 2;

    static void reflect(engine::ClassBuilder<FootballCollision>& c);

    void onCollisionEnter(const engine::Collision2D& collision) override;
    void onTriggerEnter(engine::Collider2D& other) override;

    void Reset();

private:
    void met(engine::SceneObject& ball);
    // The straight flight ends here: the ball falls under gravity from now on.
    static void fall(engine::SceneObject& ball);
};

}  // namespace playhouse
