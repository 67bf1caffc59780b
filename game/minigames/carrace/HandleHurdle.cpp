/*
 * Decides what becomes of a road object once the car or the edge of the screen reaches it. A
 * contact with the car switches the object off, then its name selects the obstacle or the star
 * effects, which go through the running CarGame when there is one.
 */
#include "game/minigames/carrace/HandleHurdle.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Platform.h"
#include "game/minigames/carrace/CarGame.h"
#include "game/minigames/common/MiniGameLives.h"
#include "game/minigames/common/MiniGameReward.h"
#include "game/minigames/common/MiniGameSounds.h"

namespace playhouse {

void HandleHurdle::reflect(engine::ClassBuilder<HandleHurdle>&) {}

// Objects are placed ahead of the camera, so one can be out of view before it was ever seen; the
// flag keeps it alive until it has been.
void HandleHurdle::onBecameVisible() { canDestroy = true; }

void HandleHurdle::onBecameInvisible() {
    if (canDestroy) engine().destroy(sceneObject());
}

void HandleHurdle::onTriggerEnter(engine::Collider2D& other) {
    if (other.sceneObject().name() != "car" || !sceneObject().activeInHierarchy()) return;
    engine::SceneObject& self = sceneObject();
    // Off the road at once: a second contact in the same step must not count again.
    self.setActive(false);
    const std::string& name = self.name();
    CarGame* game = CarGame::instance;
    // Tested before "star", so a name holding both words counts as an obstacle.
    if (name.find("Hurdle") != std::string::npos) {
        if (MiniGameLives::vibrationAllowed()) engine::Platform::vibrate();
        if (game) game->FlashCar();
        engine().destroy(self);
        if (game) game->CheckHealth();
    } else if (name.find("star") != std::string::npos) {
        if (game && game->particle) {
            // The sparkle sits on an object of its own, shared by the stars, so it is moved here
            // and plays on after this star is gone.
            game->particle->sceneObject().setWorldPosition(self.worldPosition());
            game->particle->play();
        }
        MiniGameReward::At(self.worldPosition());
        engine().destroy(self);
        if (MiniGameSounds* sounds = MiniGameSounds::onMainCamera()) sounds->Applause();
    }
}

PLAYHOUSE_REGISTER_COMPONENT(HandleHurdle)

}  // namespace playhouse
