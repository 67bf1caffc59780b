/*
 * Decides by the struck object's own name what a touch of the hammer does, passing the result on
 * to the hole, the sounds, the reward and the game; AfterHit then returns the hammer to its rest.
 */
#include "game/minigames/whackamole/HammerHit.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "game/minigames/common/MiniGameReward.h"
#include "game/minigames/common/MiniGameSounds.h"
#include "game/minigames/whackamole/HammerHittingDetected.h"
#include "game/minigames/whackamole/HoleData.h"
#include "game/minigames/whackamole/WackMole.h"

namespace playhouse {

void HammerHit::reflect(engine::ClassBuilder<HammerHit>& c) {
    c.field("restPosition", &HammerHit::restPosition);
    c.method("AfterHit", &HammerHit::AfterHit);
}

void HammerHit::onTriggerEnter(engine::Collider2D& other) {
    engine::SceneObject& struck = other.sceneObject();
    engine::Log::info(struck.name());
    if (sceneObject().name() != "hammer") return;
    HoleData* hole = struck.parent() ? struck.parent()->getComponent<HoleData>() : nullptr;
    if (struck.name() == "Animal") {
        // With its collider off, the animal cannot be struck again while it is still up.
        other.setEnabled(false);
        if (hole) hole->showHurtFace();
        if (MiniGameSounds* sounds = MiniGameSounds::onMainCamera()) sounds->Applause();
        MiniGameReward::At(struck.worldPosition() + engine::Vec3{0, 1, 0});
    } else if (struck.name() == "bomb") {
        other.setEnabled(false);
        struck.setActive(false);
        // Without a game on the main camera the bomb still disappears, but nothing explodes and no
        // life is lost.
        WackMole* game = WackMole::onMainCamera();
        if (game) game->Explode(struck.worldPosition());
        if (MiniGameSounds* sounds = MiniGameSounds::onMainCamera()) sounds->Missed();
        if (game) game->CheckHealth();
    }
}

void HammerHit::AfterHit() {
    if (!restPosition) return;
    // The offset is the one used for striking: a rest position at (2, -3) puts the hammer at (3.5,
    // -2), with z always 0.
    engine::Vec3 at = restPosition->worldPosition() + HammerHittingDetected::kHammerOffset;
    sceneObject().setWorldPosition({at.x, at.y, 0});
}

PLAYHOUSE_REGISTER_COMPONENT(HammerHit)

}  // namespace playhouse
