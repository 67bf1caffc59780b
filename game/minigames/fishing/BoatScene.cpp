/*
 * Keeps fish coming for as long as its routine runs. Each GenerateFish makes one fish, waits a
 * random time and starts its successor. makeFish copies the template, chooses side, depth and
 * picture, then hands the copy to its FishData, which swims it across and removes it.
 */
#include "game/minigames/fishing/BoatScene.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/platform/Platform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/minigames/fishing/FishData.h"

namespace playhouse {

void BoatScene::reflect(engine::ClassBuilder<BoatScene>& c) {
    c.field("fishParent", &BoatScene::fishParent).field("fishSprites", &BoatScene::fishSprites).field("points", &BoatScene::points);
    c.methodDiscardingResult("GenerateFish", &BoatScene::GenerateFish);
}

void BoatScene::onStart() {
    // makeFish reads points[0] and points[1] directly, so both entries must exist before the
    // routine starts.
    if (!fishParent || points.size() < 2) {
        engine::Log::warning(sceneObject().path() + ": BoatScene needs its fish template and two entry points");
        return;
    }
    startRoutine(GenerateFish());
}

engine::Routine BoatScene::GenerateFish() {
    makeFish();
    co_await engine::wait(engine::Platform::random().range(2.0f, 6.0f));
    // A fresh routine takes over and this one ends, so one chain runs for each outside call to
    // GenerateFish.
    startRoutine(GenerateFish());
}

void BoatScene::makeFish() {
    engine::Random& random = engine::Platform::random();
    engine::SceneObject* copy = engine().instantiate(*fishParent, sceneObject().worldPosition(), engine::Quat{});
    if (!copy) return;
    copy->setActive(true);
    fish = copy;
    engine::SceneObject* picture = copy->child(0);

    int entry = random.range(0, static_cast<int>(points.size()));
    engine::SceneObject* point = points[static_cast<size_t>(entry)].get();
    if (!point) return;
    copy->setWorldPosition({point->worldPosition().x, random.range(kLowestDepth, kHighestDepth), 0});

    if (picture) {
        auto* renderer = picture->getComponent<engine::SpriteRenderer>();
        if (renderer && !fishSprites.empty())
            renderer->sprite = fishSprites[static_cast<size_t>(random.range(0, static_cast<int>(fishSprites.size())))];
        // CollectFish is told of the picture's collider, not the root's, so the collider has to
        // sit on this child.
        picture->addComponent<engine::PolygonCollider2D>();
    }

    auto* data = copy->getComponent<FishData>();
    engine::Vec3 scale = copy->localScale();
    // The side is told by the point's name, not by `entry`, so renaming a point leaves its fish
    // without a destination.
    if (point->name() == "Point 1") {
        copy->setLocalScale({scale.x, 1, 1});
        if (data) data->endingPoint = points[1];
    } else if (point->name() == "Point 2") {
        // Negating x mirrors the fish for the opposite crossing: a template x of 0.5 becomes -0.5.
        copy->setLocalScale({-scale.x, 1, 1});
        if (data) data->endingPoint = points[0];
    }
    // Last, because RunFish returns at once without an endingPoint and its tween needs the copy
    // already at its entry.
    if (data) data->RunFish();
}

PLAYHOUSE_REGISTER_COMPONENT(BoatScene)

}  // namespace playhouse
