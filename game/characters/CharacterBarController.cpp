#include "game/characters/CharacterBarController.h"

#include "engine/core/StaticReset.h"

namespace playhouse {

engine::Ref<CharacterBarController> CharacterBarController::instance;

namespace {
const bool resetRegistered = engine::StaticReset::add([] { CharacterBarController::instance.reset(); });
}  // namespace

void CharacterBarController::reflect(engine::ClassBuilder<CharacterBarController>& c) {
    c.field("arrayOfStandingPoints", &CharacterBarController::arrayOfStandingPoints)
        .field("CharacterScalingUpFactor", &CharacterBarController::CharacterScalingUpFactor);
}

void CharacterBarController::onCreated() { instance = this; }

int CharacterBarController::FindTheNearestChild_WithoutParent(engine::SceneObject* objectDragged) {
    if (!objectDragged) return 0;
    constexpr float kOccupied = 100;
    engine::Vec3 position = objectDragged->worldPosition();
    int result = 0;
    float best = 0;
    for (size_t k = 0; k < arrayOfStandingPoints.size(); ++k) {
        engine::SceneObject* point = arrayOfStandingPoints[k].get();
        float d = !point || point->childCount() > 0 ? kOccupied : engine::Vec3::distance(point->worldPosition(), position);
        if (k == 0 || d < best) {
            best = d;
            result = static_cast<int>(k);
        }
    }
    return result;
}

PLAYHOUSE_REGISTER_COMPONENT(CharacterBarController)

}  // namespace playhouse
