/*
 * Handles an item's time above ground: a tap swings the shared hammer at it, and a routine started
 * after it has popped up takes it down again. The end of the sinking reports to the game, which
 * may then reuse the hole.
 */
#include "game/minigames/whackamole/HammerHittingDetected.h"

#include "engine/anim/AnimationController.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Platform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/minigames/whackamole/HoleData.h"
#include "game/minigames/whackamole/WackMole.h"

namespace playhouse {

void HammerHittingDetected::onCreated() {
    if (WackMole* game = WackMole::onMainCamera()) hammer = game->hammer;
}

void HammerHittingDetected::onPress() {
    if (!hammer) return;
    engine::SceneObject& h = *hammer;
    engine::Vec3 at = sceneObject().worldPosition() + kHammerOffset;
    h.setWorldPosition({at.x, at.y, 0});
    h.setActive(true);
    if (auto* animation = h.getComponent<engine::AnimationController>()) {
        animation->setEnabled(true);
        // Rewound before playing, so a tap during a swing starts a full new swing.
        animation->reset();
        animation->playFromStart("HammerHit");
    }
}

engine::Routine HammerHittingDetected::GoDown() {
    // The component may be gone when the wait ends; the reference is tested before any member is
    // used.
    engine::Ref<HammerHittingDetected> self = this;
    co_await engine::wait(engine::Platform::random().range(1.0f, 4.0f));
    if (!self) co_return;
    engine::SceneObject& item = sceneObject();
    if (item.name() == "Animal")
        for (size_t i = 0; i < 2; ++i)
            if (engine::SceneObject* part = item.child(i))
                if (auto* renderer = part->getComponent<engine::SpriteRenderer>()) renderer->color = {1, 1, 1, 0};
    // Off before the sinking starts, so a shrinking item can no longer be struck.
    if (auto* collider = item.getComponent<engine::Collider2D>()) collider->setEnabled(false);
    // The hole is freed only when the scale has reached 0, which keeps a new item from popping up
    // over a sinking one.
    engine::tweenScale(item, 0, kSinkSeconds).onComplete(*this, [this] {
        HoleData* hole = sceneObject().parent() ? sceneObject().parent()->getComponent<HoleData>() : nullptr;
        WackMole* game = WackMole::onMainCamera();
        if (hole && game) game->HoleEmptied(hole->id);
    });
}

PLAYHOUSE_REGISTER_PLAIN_COMPONENT(HammerHittingDetected)

}  // namespace playhouse
