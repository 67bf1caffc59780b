/*
 * Turns a swipe into a tweened throw and settles how it ends. The flag throwBall is the gate: a
 * throw closes it, ResetBall opens it, and CheckHealth closes it again when the lives run out. A
 * flight ends either in the arc's completion callback, which is a miss, or in
 * CollidedWithCollider, which stops the arc and hands the ball to physics. After a score,
 * ResetAfterCollision removes the body before the ball goes back.
 */
#include "game/minigames/basketball/BasketBallMain.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/minigames/common/MiniGameLives.h"
#include "game/minigames/common/MiniGameSounds.h"

namespace playhouse {

int BasketBallMain::collided = 0;
namespace {
// The constant exists only so that its initializer registers the reset; a static count would
// otherwise outlive the scene that raised it.
const bool resetRegistered = engine::StaticReset::add([] { BasketBallMain::collided = 0; });
}

void BasketBallMain::reflect(engine::ClassBuilder<BasketBallMain>& c) {
    c.field("ind", &BasketBallMain::ind)
        .field("endCollider", &BasketBallMain::endCollider)
        .field("basketBall", &BasketBallMain::basketBall)
        .field("net", &BasketBallMain::net)
        .field("endPosition", &BasketBallMain::endPosition)
        .field("lifes", &BasketBallMain::lifes)
        .field("healthBar", &BasketBallMain::healthBar)
        .field("lostGamePopup", &BasketBallMain::lostGamePopup);
    c.method("CollidedWithCollider", &BasketBallMain::CollidedWithCollider)
        .method("ResetBall", &BasketBallMain::ResetBall)
        .method("ResetAfterCollision", &BasketBallMain::ResetAfterCollision)
        .method("CheckHealth", &BasketBallMain::CheckHealth);
}

BasketBallMain* BasketBallMain::onMainCamera() {
    engine::Camera* camera = engine::Camera::main();
    return camera ? camera->sceneObject().getComponent<BasketBallMain>() : nullptr;
}

void BasketBallMain::onStart() {
    collided = 0;
    throwBall = true;
    startDrag = false;
    // Throw dereferences both references unchecked, so the gate is left closed here when either is
    // missing.
    if (!basketBall || !endPosition) {
        engine::Log::warning(sceneObject().path() + ": BasketBallMain needs its ball and end position");
        throwBall = false;
        return;
    }
    // Taken once, before any throw moves the ball; ResetBall puts it back here each time.
    basketBallOriginalPos = basketBall->worldPosition();
}

void BasketBallMain::frameStep() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    engine::Input& input = engine().input();
    loc = camera->screenToWorldPoint(input.pointerPosition()).xy();
    // A press on a UI element (a button, the settings panel's dimmer) is not the start of a flick.
    if (input.pointerPressedThisFrame() && throwBall && !input.pointerOverUI()) {
        startDrag = true;
        mouseOriginalPosition = loc;
    }
    // startDrag ties the release to an accepted press, so lifting a finger that went down on a UI
    // element throws nothing.
    if (input.pointerReleasedThisFrame() && startDrag && throwBall) {
        startDrag = false;
        // Pressed at y -4 and released at 1, the ball is thrown; released at -3.5, it is not. The
        // drag has ended either way, so another try needs a new press.
        if (mouseOriginalPosition.y < kThrowLineY && loc.y > kThrowLineY) Throw();
    }
}

void BasketBallMain::Throw() {
    engine::SceneObject& ball = *basketBall;
    float targetY = std::min(loc.y, endPosition->worldPosition().y);
    float targetX = loc.x;
    throwBall = false;
    if (ind) ind->setActive(false);
    // Found by name at each throw; without the object or its audio source the throw is silent.
    if (engine::SceneObject* hit = engine().find("Basketball Hit"))
        if (auto* source = hit->getComponent<engine::AudioSource>()) source->play();

    float rise = loc.y - mouseOriginalPosition.y;
    // From scale 1, a rise of 5 gives 1 - 0.64 = 0.36. A rise of 7 would give 0.104 and is held at
    // 0.2.
    float scale = std::max(kMinFlightScale, ball.localScale().x - kShrinkPerUnit * rise);
    flightShrink = engine::tweenScale(ball, scale, kFlightSeconds);
    // The rise is also the height of the jump, so a longer swipe makes a higher arc.
    engine::jumpLocalPosition(ball, {targetX, targetY, 0}, rise, 1, kFlightSeconds).onComplete(*this, [this] {
        // The arc ended without a score.
        ResetBall();
        // Must follow ResetBall, which allows throwing again: when the last life goes, this call
        // has to be the one that sets throwBall last.
        CheckHealth();
        if (MiniGameSounds* sounds = MiniGameSounds::onMainCamera()) sounds->Missed();
    });
}

void BasketBallMain::CollidedWithCollider() {
    if (!basketBall) return;
    engine::SceneObject& ball = *basketBall;
    flightShrink.kill();  // the rim's shrink alone sizes the ball from here
    engine::tweenScale(ball, 0.28f, 1);
    // The first entry only shrinks the ball. Testing for exactly 2 also keeps a third entry from
    // running the scoring steps again.
    if (collided != 2) return;
    if (endCollider) endCollider->setActive(true);
    setBallOrder(kBallBehindNetOrder);
    // The arc has to stop before physics takes over, or it would go on setting the ball's position
    // against the fall.
    engine::killTweens(ball);
    if (!ball.getComponent<engine::RigidBody2D>()) {
        auto& body = ball.addComponent<engine::RigidBody2D>();
        // The shrunken ball falls fast through the thin net walls.
        body.setCollisionDetection(engine::CollisionDetectionMode2D::Continuous);
    }
    // The net is solid only for the drop; ResetBall switches its colliders off so that the next
    // throw can fly past them.
    setNetColliders(true);
}

// Shared by misses and scores. The tweens are killed first, because one still running would
// overwrite the position and scale restored below.
void BasketBallMain::ResetBall() {
    if (!basketBall) return;
    engine::SceneObject& ball = *basketBall;
    engine::killTweens(ball);
    if (endCollider) endCollider->setActive(false);
    collided = 0;
    ball.setWorldPosition(basketBallOriginalPos);
    ball.setLocalScale({1, 1, 1});
    setBallOrder(kBallOrder);
    throwBall = true;
    setNetColliders(false);
}

void BasketBallMain::ResetAfterCollision() {
    // Removed at once and before the reset, so the waiting ball does not fall, and the next score
    // finds no body and adds a new one.
    if (basketBall)
        if (auto* body = basketBall->getComponent<engine::RigidBody2D>()) engine().destroyNow(*body);
    ResetBall();
}

void BasketBallMain::CheckHealth() {
    // While this returns false the game goes on, and the throw that ResetBall allowed stays
    // allowed.
    if (!MiniGameLives::TakeLife(lifes, true)) return;
    throwBall = false;
    if (basketBall) basketBall->setActive(false);
    if (healthBar) healthBar->setActive(false);
    if (lostGamePopup) lostGamePopup->setActive(true);
}

void BasketBallMain::setNetColliders(bool enabled) {
    if (!net) return;
    // Direct children only; those without a collider are passed over.
    for (const auto& child : net->childrenOwned())
        if (auto* collider = child->getComponent<engine::Collider2D>()) collider->setEnabled(enabled);
}

// Callers must have checked basketBall, as it is dereferenced here without a test.
void BasketBallMain::setBallOrder(int order) {
    if (auto* sprite = basketBall->getComponent<engine::SpriteRenderer>()) sprite->sortingOrder = order;
}

PLAYHOUSE_REGISTER_COMPONENT(BasketBallMain)

}  // namespace playhouse
