/*
 * Keeps the state of a kick and settles its result. onStart notes where the ball rests and brings
 * one keeper into play; ResetBall then scores the kick, by a reward or through CheckHealth, and
 * makes the ball ready again. Two shared flags steer this: check decides whether ResetBall acts at
 * all, and goal which way it scores.
 */
#include "game/minigames/football/FootballScene.h"

#include <algorithm>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/platform/Platform.h"
#include "game/minigames/common/MiniGameLives.h"
#include "game/minigames/common/MiniGameReward.h"
#include "game/minigames/common/MiniGameSounds.h"
#include "game/minigames/common/MusicSources.h"
#include "game/minigames/football/FootballScript.h"

namespace playhouse {

void FootballScene::reflect(engine::ClassBuilder<FootballScene>& c) {
    c.field("football", &FootballScene::football)
        .field("ind", &FootballScene::ind)
        .field("poles", &FootballScene::poles)
        .field("healthBar", &FootballScene::healthBar)
        .field("lifes", &FootballScene::lifes)
        .field("characters", &FootballScene::characters)
        .field("tryAgainPanel", &FootballScene::tryAgainPanel);
    c.method("ResetBall", &FootballScene::ResetBall).method("CheckHealth", &FootballScene::CheckHealth);
}

FootballScene* FootballScene::onMainCamera() {
    engine::Camera* camera = engine::Camera::main();
    return camera ? camera->sceneObject().getComponent<FootballScene>() : nullptr;
}

engine::SceneObject* FootballScene::bodyOf(engine::SceneObject& keeper) {
    engine::SceneObject* first = keeper.child(0);
    return first ? first->child(0) : nullptr;
}

void FootballScene::onStart() {
    check = true;
    goal = false;
    shouldHit = true;
    if (!football) {
        engine::Log::warning(sceneObject().path() + ": FootballScene needs its ball");
        // Without a ball no kick may start, and no keeper is picked either.
        shouldHit = false;
        return;
    }
    footBallOriginalPos = football->worldPosition();
    // Empty references go first, so the random pick can use whichever entry it lands on without a
    // null check. If none remain, the game runs without a keeper.
    std::erase_if(characters, [](const engine::Ref<engine::SceneObject>& k) { return !k; });
    if (!characters.empty()) {
        int index = engine::Platform::random().range(0, static_cast<int>(characters.size()));
        character = characters[static_cast<size_t>(index)];
        character->setActive(true);
    }
    MusicSources::playOnly(kMusicIndex);
}

void FootballScene::ResetBall() {
    // A later touch of the ground in the same kick.
    if (!check || !football) return;
    engine::Log::info(goal ? "True" : "False");
    // Scored before the ball is moved, because the reward appears at the place the ball has
    // reached, not at its starting spot.
    if (goal) {
        if (MiniGameSounds* sounds = MiniGameSounds::onMainCamera()) sounds->Applause();
        MiniGameReward::At(football->worldPosition());
    } else {
        CheckHealth();
        engine::Log::info("Check Health");
    }
    // Further resets from the same kick now return at the top, so a ball that touches the ground
    // twice costs one life at most.
    check = false;
    engine::SceneObject& ball = *football;
    // The body is removed at once, before the ball is placed, so that gravity cannot pull the ball
    // away from its spot.
    if (auto* body = ball.getComponent<engine::RigidBody2D>()) engine().destroyNow(*body);
    ball.setWorldPosition(footBallOriginalPos);
    ball.setLocalScale({1, 1, 1});
    // A component that survived the kick is kept, so the ball does not end up with two that answer
    // the same tap.
    if (!ball.getComponent<FootballScript>()) ball.addComponent<FootballScript>();
    goal = false;
    shouldHit = true;
    setCollidersEnabled();
    hitColliders.clear();
}

// Goes through all posts and all possible keepers, not just those in hitColliders, so a collider
// switched off during the kick is on again whatever the list holds.
void FootballScene::setCollidersEnabled() {
    for (const auto& pole : poles)
        if (pole)
            if (auto* collider = pole->getComponent<engine::Collider2D>()) collider->setEnabled(true);
    for (const auto& keeper : characters) {
        engine::SceneObject* body = keeper ? bodyOf(*keeper) : nullptr;
        if (body)
            if (auto* collider = body->getComponent<engine::Collider2D>()) collider->setEnabled(true);
    }
}

void FootballScene::CheckHealth() {
    if (MiniGameSounds* sounds = MiniGameSounds::onMainCamera()) sounds->Missed();
    // Only a true result ends the game: the ball, the lives bar and the keeper are hidden and the
    // panel is shown. ResetBall still carries on afterwards and puts the hidden ball back.
    if (!MiniGameLives::TakeLife(lifes, false)) return;
    if (football) football->setActive(false);
    if (healthBar) healthBar->setActive(false);
    if (character) character->setActive(false);
    if (tryAgainPanel) tryAgainPanel->setActive(true);
}

PLAYHOUSE_REGISTER_COMPONENT(FootballScene)

}  // namespace playhouse
