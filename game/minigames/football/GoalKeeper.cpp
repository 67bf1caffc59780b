/*
 * Registers the keeper's body with the scene, where FootballCollision looks it up to judge saves,
 * then starts a single delayed walk.
 */
#include "game/minigames/football/GoalKeeper.h"

#include "engine/tween/Tweens.h"
#include "game/minigames/football/FootballScene.h"

namespace playhouse {

void GoalKeeper::reflect(engine::ClassBuilder<GoalKeeper>& c) { c.method("Walk", &GoalKeeper::Walk); }

void GoalKeeper::onStart() {
    if (FootballScene* scene = FootballScene::onMainCamera()) scene->activeCharacterBody = FootballScene::bodyOf(sceneObject());
    invoke("Walk", kWalkDelay);
}

void GoalKeeper::Walk() {
    engine::SceneObject& self = sceneObject();
    // The target is taken when the walk begins: from x 2 it goes to x 1 at even speed.
    engine::tweenPositionX(self, self.worldPosition().x - 1, kWalkSeconds).setEase(engine::Ease::Linear);
}

PLAYHOUSE_REGISTER_COMPONENT(GoalKeeper)

}  // namespace playhouse
