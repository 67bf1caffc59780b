/*
 * Throws a ball by a vertical flick and brings it back. The pointer position is refreshed each
 * frame in world units, a press stores the start of the drag, and the release decides whether to
 * throw. One flag blocks new throws from the throw until the end of the hop.
 */
#include "game/minigames/football/FootballMain.h"

#include <algorithm>
#include <string>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/minigames/common/MiniGameLives.h"

namespace playhouse {

void FootballMain::reflect(engine::ClassBuilder<FootballMain>& c) {
    c.field("football", &FootballMain::football)
        .field("healthBar", &FootballMain::healthBar)
        .field("lifes", &FootballMain::lifes)
        .field("endPos", &FootballMain::endPos);
    c.method("CheckHealth", &FootballMain::CheckHealth);
}

void FootballMain::onStart() {
    // With either one unset, throwBall stays false. That keeps frameStep from using endPos and
    // Throw from using the ball.
    if (!football || !endPos) {
        engine::Log::warning(sceneObject().path() + ": FootballMain needs its ball and end position");
        return;
    }
    footBallOriginalPos = football->worldPosition();
    throwBall = true;
}

void FootballMain::frameStep() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    engine::Input& input = engine().input();
    loc = camera->screenToWorldPoint(input.pointerPosition()).xy();
    if (input.pointerPressedThisFrame() && throwBall && !input.pointerOverUI()) {
        startDrag = true;
        mouseOriginalPosition = loc;
    }
    if (input.pointerReleasedThisFrame() && startDrag) {
        startDrag = false;
        float rise = loc.y - mouseOriginalPosition.y;
        engine::Log::info(std::to_string(1 - kShrinkPerUnit * rise));
        // Start below the line and end above it means that rise is positive in Throw.
        if (throwBall && mouseOriginalPosition.y < kThrowLineY && loc.y > kThrowLineY && loc.y < endPos->worldPosition().y)
            Throw();
    }
}

void FootballMain::Throw() {
    engine::SceneObject& ball = *football;
    throwBall = false;
    float rise = loc.y - mouseOriginalPosition.y;
    // Pressed at y -4 and released at y 1, rise is 5 and a ball of scale 1 shrinks to 0.5. From a
    // rise of 9 on, the lower limit of 0.1 applies.
    engine::tweenScale(ball, std::max(kMinScale, ball.localScale().x - kShrinkPerUnit * rise), kFlightSeconds);
    engine::jumpLocalPosition(ball, {loc.x, loc.y, 0}, rise, 1, kFlightSeconds).onComplete(*this, [this] {
        if (!football) return;
        football->setWorldPosition(footBallOriginalPos);
        football->setLocalScale({1, 1, 1});
        throwBall = true;
    });
}

// TakeLife returning true ends the game; otherwise nothing else changes here.
void FootballMain::CheckHealth() {
    if (!MiniGameLives::TakeLife(lifes, false)) return;
    throwBall = false;
    if (football) football->setActive(false);
    if (healthBar) healthBar->setActive(false);
}

PLAYHOUSE_REGISTER_COMPONENT(FootballMain)

}  // namespace playhouse
