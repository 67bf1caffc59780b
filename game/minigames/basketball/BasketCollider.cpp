/*
 * Sorts trigger contacts by object name: whatever is not "basketball" is dropped, then this
 * object's own name picks the rim or the net branch. Both branches report to the BasketBallMain
 * found on the main camera, and both still do their other work when there is none.
 */
#include "game/minigames/basketball/BasketCollider.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "game/minigames/basketball/BasketBallMain.h"
#include "game/minigames/common/MiniGameReward.h"
#include "game/minigames/common/MiniGameSounds.h"

namespace playhouse {

void BasketCollider::onTriggerEnter(engine::Collider2D& other) {
    const std::string& own = sceneObject().name();
    const std::string& otherName = other.sceneObject().name();
    engine::Log::info("yes");
    engine::Log::info(own);
    engine::Log::info(otherName);
    if (otherName != "basketball") return;
    BasketBallMain* game = BasketBallMain::onMainCamera();
    if (own == "Collider") {
        engine::Log::info("Check 1");
        ++BasketBallMain::collided;
        if (game) game->CollidedWithCollider();
    } else if (own == "End Collider") {
        engine::Log::info("Collided");
        if (MiniGameSounds* sounds = MiniGameSounds::onMainCamera()) sounds->Applause();
        MiniGameReward::At(other.sceneObject().worldPosition());
        // Comes after the reward, which has by then read the ball's position at the net.
        if (game) game->ResetAfterCollision();
    }
}

PLAYHOUSE_REGISTER_PLAIN_COMPONENT(BasketCollider)

}  // namespace playhouse
