#include "game/persistence/RestoredPoses.h"

#include <algorithm>

#include "game/characters/CharacterManager.h"
#include "game/characters/ClothAttacherObjects.h"
#include "game/core/AnimationStates.h"
#include "game/interaction/AttacherObjects.h"
#include "game/interaction/PlacingObjectData.h"

namespace playhouse {

namespace {

// The area whose point `thing` hangs on, or nullptr.
PlacingObjectData* areaOfPointHolding(const engine::SceneObject& thing) {
    engine::SceneObject* point = thing.parent();
    engine::SceneObject* areaObject = point ? point->parent() : nullptr;
    PlacingObjectData* area = areaObject ? areaObject->getComponent<PlacingObjectData>() : nullptr;
    if (!area) return nullptr;
    const bool listed = std::any_of(area->arrayOfPoints.begin(), area->arrayOfPoints.end(),
                                    [point](const engine::Ref<engine::SceneObject>& p) { return p.get() == point; });
    return listed ? area : nullptr;
}

}  // namespace

void playRestoredPoses(const std::vector<engine::Ref<Interactable>>& things) {
    for (const auto& ref : things) {
        Interactable* thing = ref.get();
        if (!thing || !thing->isActiveAndEnabled()) continue;
        // A tethered thing lands without a clip.
        if (dynamic_cast<AttacherObjects*>(thing)) continue;
        PlacingObjectData* area = areaOfPointHolding(thing->sceneObject());
        if (!area) continue;
        thing->lastInteractedWithObject = &area->sceneObject();
        if (!area->clipToPlay) continue;
        if (dynamic_cast<CharacterManager*>(thing) && !thing->isAllowToChangeAnimation) continue;
        // As the drops play it: a garment on what it ended up in (a character, for a hand), the
        // rest on itself.
        engine::SceneObject& player =
            dynamic_cast<ClothAttacherObjects*>(thing) ? *thing->sceneObject().root() : thing->sceneObject();
        playAnimationState(player, area->clipToPlay->name());
    }
}

}  // namespace playhouse
