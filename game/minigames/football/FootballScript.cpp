/*
 * Moves the ball from the tap to the start of its fall, in one pass per frame. A valid release
 * stores the target, the same frame turns it into a velocity, and the following steps move and
 * shrink the ball until it is above the target. The scene's shouldHit admits one kick at a time,
 * and its check is set here once the ball may be scored.
 */
#include "game/minigames/football/FootballScript.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/RigidBody2D.h"
#include "game/minigames/football/FootballScene.h"

namespace playhouse {

void FootballScript::reflect(engine::ClassBuilder<FootballScript>& c) {
    c.field("moveTo", &FootballScript::moveTo).field("moveNow", &FootballScript::moveNow).field("check", &FootballScript::check);
}

// The hint comes from the scene because ResetBall adds this component at run time, with no field
// set by hand.
void FootballScript::onCreated() {
    if (FootballScene* scene = FootballScene::onMainCamera()) ind = scene->ind;
}

void FootballScript::frameStep() {
    FootballScene* scene = FootballScene::onMainCamera();
    engine::Camera* camera = engine::Camera::main();
    if (!scene || !camera) return;
    engine::Input& input = engine().input();
    // A finger on a button (the settings panel, the popup) is no kick.
    if (input.pointerOverUI() || input.uiElementSelected()) return;

    loc = camera->screenToWorldPoint(input.pointerPosition()).xy();
    if (scene->shouldHit && input.pointerReleasedThisFrame() && loc.y > kKickLineY) {
        moveTo = {loc.x, loc.y, 0};
        moveNow = true;
    }
    engine::SceneObject& ball = sceneObject();
    if (moveNow) {
        scene->shouldHit = false;
        engine::Vec3 towards = moveTo - ball.worldPosition();
        towards.z = 0;
        float length = towards.length();
        // Gives the direction a length of speed_. From (0, -4) to (6, 4) the difference is (6, 8)
        // with length 10, so at speed 10 the velocity is (6, 8). A zero length would divide by
        // zero, hence the zero vector.
        movementVector = length > 0 ? towards * (speed_ / length) : engine::Vec3{};
        moveNow = false;
        check = true;
        if (engine::SceneObject* hit = engine().find("Football Hit"))
            if (auto* source = hit->getComponent<engine::AudioSource>()) source->play();
        if (ind) ind->setActive(false);
    }
    if (!check) return;
    // Only the height is compared, so the ball need not hit the point exactly.
    if (ball.worldPosition().y > moveTo.y) {
        engine::Log::info("Reached");
        scene->check = true;
        if (!ball.getComponent<engine::RigidBody2D>())
            ball.addComponent<engine::RigidBody2D>().setCollisionDetection(engine::CollisionDetectionMode2D::Continuous);
        check = false;
    }
    ball.setWorldPosition(ball.worldPosition() + movementVector * engine().time().deltaTime);
    engine::Vec3 s = ball.localScale();
    // A ball of scale 1 reaches the limit of 0.15 after 85 frames.
    ball.setLocalScale({std::max(kMinScale, s.x - kShrinkPerFrame), std::max(kMinScale, s.y - kShrinkPerFrame), 1});
}

PLAYHOUSE_REGISTER_COMPONENT(FootballScript)

}  // namespace playhouse
