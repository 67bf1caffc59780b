/*
 * Drives the field by a chain of routines, each of which waits, may pop up one item and starts the
 * next. The list of occupied hole ids links the two ends of an item's life: popUp adds the id, and
 * the item's own sinking routine has it removed through HoleEmptied. Losing the last life clears
 * gamePlay, which breaks the chain.
 */
#include "game/minigames/whackamole/WackMole.h"

#include <algorithm>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleEffectAt.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Platform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/minigames/common/MiniGameLives.h"
#include "game/minigames/common/MusicSources.h"
#include "game/minigames/whackamole/HammerHittingDetected.h"
#include "game/minigames/whackamole/HoleData.h"

namespace playhouse {

void WackMole::reflect(engine::ClassBuilder<WackMole>& c) {
    c.field("holes", &WackMole::holes)
        .field("alreadyInScene", &WackMole::alreadyInScene)
        .field("hammer", &WackMole::hammer)
        .field("lifes", &WackMole::lifes)
        .field("healthBar", &WackMole::healthBar)
        .field("explode", &WackMole::explode)
        .field("lostGame", &WackMole::lostGame)
        .field("gamePlay", &WackMole::gamePlay);
    c.method("CheckHealth", &WackMole::CheckHealth).method("Lost", &WackMole::Lost);
    c.methodDiscardingResult("GenerateItem", &WackMole::GenerateItem);
}

WackMole* WackMole::onMainCamera() {
    engine::Camera* camera = engine::Camera::main();
    return camera ? camera->sceneObject().getComponent<WackMole>() : nullptr;
}

void WackMole::onStart() {
    gamePlay = true;
    startRoutine(GenerateItem());
    MusicSources::playOnly(kMusicIndex);
}

engine::Routine WackMole::GenerateItem() {
    co_await engine::wait(engine::Platform::random().range(1.0f, 3.0f));
    // Tested after the wait, so a routine that was already waiting when the game was lost pops
    // nothing and starts no successor.
    if (!gamePlay) co_return;
    if (!holes.empty()) {
        int holeIndex = engine::Platform::random().range(0, static_cast<int>(holes.size()));
        engine::SceneObject* holeObject = holes[static_cast<size_t>(holeIndex)].get();
        HoleData* hole = holeObject ? holeObject->getComponent<HoleData>() : nullptr;
        if (hole && !hole->itemsToGenerate.empty()) {
            int itemIndex = engine::Platform::random().range(0, static_cast<int>(hole->itemsToGenerate.size()));
            engine::SceneObject* item = hole->itemsToGenerate[static_cast<size_t>(itemIndex)].get();
            // An occupied hole is not replaced by another choice; this turn simply passes without
            // an item.
            bool occupied = std::find(alreadyInScene.begin(), alreadyInScene.end(), hole->id) != alreadyInScene.end();
            if (item && !occupied) popUp(*hole, *item);
        }
    }
    // Reached also when nothing popped up, or the game would stop producing items.
    startRoutine(GenerateItem());
}

void WackMole::popUp(HoleData& hole, engine::SceneObject& item) {
    bool isAnimal = item.name() == "Animal";
    if (isAnimal) hole.showNormalFace();
    // Taken before the growth starts, so the hole counts as occupied for the whole stay: 0.2 s up,
    // 1 to 4 s waiting and 0.7 s down, together 1.9 to 4.9 s.
    alreadyInScene.push_back(hole.id);
    item.setActive(true);
    engine::Vec3 scale = item.localScale();
    // Sinking shrinks every axis to 0, but the growth below animates only y, so x has to be
    // restored here.
    item.setLocalScale({1, scale.y, scale.z});
    engine::Ref<engine::SceneObject> itemRef = &item;
    engine::tweenScaleY(item, 1, kPopSeconds).onComplete(*this, [this, itemRef, isAnimal] {
        if (!itemRef) return;
        // An item can be struck only once it is fully grown.
        if (auto* collider = itemRef->getComponent<engine::Collider2D>()) collider->setEnabled(true);
        if (auto* detector = itemRef->getComponent<HammerHittingDetected>()) startRoutine(detector->GoDown());
        // GoDown makes the two face parts transparent, so they are made visible again here.
        if (isAnimal)
            for (size_t i = 0; i < 2; ++i)
                if (engine::SceneObject* part = itemRef->child(i))
                    if (auto* renderer = part->getComponent<engine::SpriteRenderer>()) renderer->color = engine::Color::white();
    });
}

// An id that is not in the list is ignored. One removal is enough, because GenerateItem pops
// nothing from a hole that is already listed.
void WackMole::HoleEmptied(int id) {
    auto it = std::find(alreadyInScene.begin(), alreadyInScene.end(), id);
    if (it != alreadyInScene.end()) alreadyInScene.erase(it);
}

void WackMole::Explode(engine::Vec3 bombPosition) {
    if (explode) engine::playEffectAt(*explode, {bombPosition.x, bombPosition.y + 1, 0});
}

// While TakeLife returns false the game goes on unchanged. When it returns true, items already up
// are left to sink by their own routines.
void WackMole::CheckHealth() {
    if (!MiniGameLives::TakeLife(lifes, false)) return;
    gamePlay = false;
    if (healthBar) healthBar->setActive(false);
    if (hammer) hammer->setActive(false);
    invoke("Lost", kLostDelay);
}

void WackMole::Lost() {
    if (lostGame) lostGame->setActive(true);
}

PLAYHOUSE_REGISTER_COMPONENT(WackMole)

}  // namespace playhouse
