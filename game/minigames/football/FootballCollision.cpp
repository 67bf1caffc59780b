/*
 * Turns the ball's contacts into the course of a kick. Solid contacts and trigger contacts both
 * end in one handler, which picks the outcome by the name of the object that carries the
 * component. The handler writes to the scene's shared goal flag and list of touched colliders. The
 * delayed Reset reads them back to settle the score before it hands over to the scene's ResetBall.
 */
#include "game/minigames/football/FootballCollision.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/RigidBody2D.h"
#include "game/minigames/football/FootballScene.h"
#include "game/minigames/football/FootballScript.h"

namespace playhouse {

void FootballCollision::reflect(engine::ClassBuilder<FootballCollision>& c) { c.method("Reset", &FootballCollision::Reset); }

void FootballCollision::onCollisionEnter(const engine::Collision2D& collision) {
    if (collision.sceneObject && collision.sceneObject->name() == "football") met(*collision.sceneObject);
}

void FootballCollision::onTriggerEnter(engine::Collider2D& other) {
    if (other.sceneObject().name() == "football") met(other.sceneObject());
}

void FootballCollision::met(engine::SceneObject& ball) {
    FootballScene* scene = FootballScene::onMainCamera();
    auto* own = sceneObject().getComponent<engine::Collider2D>();
    if (!scene || !own) return;
    const std::string& name = sceneObject().name();
    if (name == "Poll" || name.find("body") != std::string::npos) {
        // Recorded before it is switched off, because Reset later looks for the keeper's collider
        // in this list. ResetBall switches posts and keeper bodies on again.
        scene->hitColliders.emplace_back(own);
        own->setEnabled(false);
        fall(ball);
    } else if (name == "Ground Collider") {
        invoke("Reset", kResetDelay);
    } else if (name == "Poll Trigger") {
        scene->hitColliders.emplace_back(own);
        scene->goal = true;
        // In the goal: the keeper can not save it any more.
        if (scene->activeCharacterBody)
            if (auto* keeper = scene->activeCharacterBody->getComponent<engine::Collider2D>()) keeper->setEnabled(false);
        fall(ball);
    }
}

void FootballCollision::fall(engine::SceneObject& ball) {
    // A ball past its target height already has a body from FootballScript, so none is added
    // twice.
    if (!ball.getComponent<engine::RigidBody2D>())
        ball.addComponent<engine::RigidBody2D>().setCollisionDetection(engine::CollisionDetectionMode2D::Continuous);
    // The script would go on moving the ball along its straight line against gravity, so it has to
    // go. ResetBall adds a new one.
    if (auto* script = ball.getComponent<FootballScript>()) {
        // Stopped before its target height: the kick must still end with a reset.
        if (script->check)
            if (FootballScene* scene = FootballScene::onMainCamera()) scene->check = true;
        ball.engine().destroyNow(*script);
    }
}

void FootballCollision::Reset() {
    FootballScene* scene = FootballScene::onMainCamera();
    if (!scene) return;
    if (scene->activeCharacterBody) {
        auto* keeper = scene->activeCharacterBody->getComponent<engine::Collider2D>();
        // The goal trigger switches the keeper's collider off, so an entry for the keeper here
        // dates from before the goal.
        bool keeperTouched = std::any_of(scene->hitColliders.begin(), scene->hitColliders.end(),
                                         [keeper](const engine::Ref<engine::Collider2D>& c) { return c.get() == keeper; });
        if (keeper && keeperTouched) scene->goal = false;
    }
    scene->ResetBall();
}

PLAYHOUSE_REGISTER_COMPONENT(FootballCollision)

}  // namespace playhouse
