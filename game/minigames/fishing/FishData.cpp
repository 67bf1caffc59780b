#include "game/minigames/fishing/FishData.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace playhouse {

void FishData::reflect(engine::ClassBuilder<FishData>& c) {
    c.field("endingPoint", &FishData::endingPoint).field("positive", &FishData::positive);
    c.method("RunFish", &FishData::RunFish);
}

void FishData::RunFish() {
    if (!endingPoint) return;
    engine::tweenPositionX(sceneObject(), endingPoint->worldPosition().x, kSwimSeconds)
        .setEase(engine::Ease::Linear)
        .onComplete(*this, [this] { engine().destroy(sceneObject()); });
}

// The picture is the child, so the root watches its renderer instead of waiting for reports of
// its own (it has no renderer).
void FishData::frameStep() {
    engine::SceneObject* picture = sceneObject().child(0);
    auto* renderer = picture ? picture->getComponent<engine::SpriteRenderer>() : nullptr;
    if (!renderer) return;
    if (renderer->isVisible()) {
        canDestroyNow = true;
    } else if (canDestroyNow && !sceneObject().isDestroying()) {
        engine().destroy(sceneObject());
    }
}

PLAYHOUSE_REGISTER_COMPONENT(FishData)

}  // namespace playhouse
