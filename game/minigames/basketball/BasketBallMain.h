#pragma once
// The basketball game, on the main camera's object of the scene "Basket Ball".
//
// The child flicks the ball up from the bottom of the screen: a swipe that starts below world
// y -3 and ends above it throws the ball in one 2-second arc (a jump of its position) to where
// the finger was let go, no higher than `endPosition`, while the ball shrinks as it flies away.
// The rim trigger ("Collider", with BasketCollider) counts the ball's entries in `collided`; the
// second entry of a throw scores: the arc stops, the ball gets a rigid body and drops through
// the net onto the end trigger, which plays applause and puts the ball back. An arc that ends
// without scoring is a miss and costs a life (see common/MiniGameLives.h). In the rim the ball
// shrinks to 0.28 in a second; the throw's own shrink stops there, so that the ball does not pop
// back to the throw's larger size when the rim's shrink ends (a weak throw that falls short).

#include <vector>

#include "engine/core/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"

namespace playhouse {

class BasketBallMain : public engine::Component {
public:
    // ---- scene fields ----
    engine::Ref<engine::SceneObject> ind;  // the hint, hidden for good after the first throw
    engine::Ref<engine::SceneObject> endCollider;
    engine::Ref<engine::SceneObject> basketBall;   // named "basketball"
    engine::Ref<engine::SceneObject> net;          // its direct children carry the net's colliders
    engine::Ref<engine::SceneObject> endPosition;  // its world y is the highest aim
    std::vector<engine::Ref<engine::SceneObject>> lifes;
    engine::Ref<engine::SceneObject> healthBar;
    engine::Ref<engine::SceneObject> lostGamePopup;

    // Rim entries during the current throw.
    static int collided;

    // Where a swipe must cross to be a throw, and the smallest scale a throw shrinks the ball to
    // (a long flick would otherwise turn the scale negative and the ball would grow again).
    static constexpr float kThrowLineY = -3;
    static constexpr float kMinFlightScale = 0.2f;
    static constexpr float kShrinkPerUnit = 0.128f;
    static constexpr float kFlightSeconds = 2;
    static constexpr int kBallOrder = 10;
    static constexpr int kBallBehindNetOrder = 8;

    static void reflect(engine::ClassBuilder<BasketBallMain>& c);

    // The one on the main camera of the current scene, or nullptr.
    static BasketBallMain* onMainCamera();

    void onStart() override;
    void frameStep() override;

    void CollidedWithCollider();
    void ResetBall();
    void ResetAfterCollision();
    void CheckHealth();

    bool throwAllowed() const { return throwBall; }

private:
    void Throw();
    void setNetColliders(bool enabled);
    void setBallOrder(int order);

    bool startDrag = false;
    engine::Vec2 mouseOriginalPosition;
    engine::Vec3 basketBallOriginalPos;
    engine::Vec2 loc;
    bool throwBall = false;
    engine::Tween flightShrink;  // the throw's own shrink, stopped when the ball enters the rim
};

}  // namespace playhouse
