/*
 * Keeps the points and the drawing order that a placement area offers to placed objects. Outside
 * manual mode the stored sorting values act as a cache: they are rewritten from the reference
 * drawings when asked for, so callers should use the getters and not the fields. Enabling gathers
 * the points, and starting prepares the collider and the looping sound source. The free functions
 * at the end lead from a collider to its area.
 */
#include "game/core/LoopingSource.h"
#include "game/interaction/PlacingObjectData.h"

namespace playhouse {

void PlacingObjectData::reflect(engine::ClassBuilder<PlacingObjectData>& c) {
    c.field("isTouchedObjectReset", &PlacingObjectData::isTouchedObjectReset)
        .field("isManualMode", &PlacingObjectData::isManualMode)
        .field("objectForReference_SP", &PlacingObjectData::objectForReference_SP)
        .field("objectForReference_SMI", &PlacingObjectData::objectForReference_SMI)
        .field("sortingOrderOfPlacingObject", &PlacingObjectData::sortingOrderOfPlacingObject)
        .field("sortingLayerNameOfPlacingObject", &PlacingObjectData::sortingLayerNameOfPlacingObject)
        .field("isAutoGet", &PlacingObjectData::isAutoGet)
        .field("arrayOfPoints", &PlacingObjectData::arrayOfPoints)
        .field("clipToPlay", &PlacingObjectData::clipToPlay)
        .field("arrayOfObjectPlacedSounds", &PlacingObjectData::arrayOfObjectPlacedSounds)
        .field("isLoopType", &PlacingObjectData::isLoopType)
        .field("ClipVolume", &PlacingObjectData::ClipVolume)
        .field("myAudioSource", &PlacingObjectData::myAudioSource);
}

// A reference at order 4 gives 5. With neither reference set, the stored order stays as it was.
void PlacingObjectData::recomputeFromReferences() {
    // The mesh sprite reference, when set, decides over the sprite one.
    if (engine::SpriteRenderer* sp = objectForReference_SP.get()) sortingOrderOfPlacingObject = sp->sortingOrder + 1;
    if (engine::MeshSprite* smi = objectForReference_SMI.get()) sortingOrderOfPlacingObject = smi->sortingOrder + 1;
}

void PlacingObjectData::onEnabled() {
    if (isAutoGet) {
        // Emptied first, so enabling the area again does not add each child twice; points listed
        // in the scene are replaced too.
        arrayOfPoints.clear();
        for (const auto& child : sceneObject().childrenOwned())
            if (child->isAlive()) arrayOfPoints.emplace_back(child.get());
    }
    if (!isManualMode) recomputeFromReferences();
}

void PlacingObjectData::onStart() {
    myCollider2D = sceneObject().getComponent<engine::Collider2D>();
    if (engine::Collider2D* c = myCollider2D.get()) c->setTrigger(true);
    // For a loop type, the new source takes the place of any set in the scene. Otherwise the field
    // is left alone and may be empty.
    if (isLoopType) myAudioSource = &addLoopingSource(sceneObject(), ClipVolume);
}

int PlacingObjectData::getSortingOrderToPlace() {
    if (!isManualMode) recomputeFromReferences();
    return sortingOrderOfPlacingObject;
}

// The layer name is refreshed only here, not on enabling, so the field can hold an older name
// until this is called. Without a reference the stored name is returned.
std::string PlacingObjectData::getSortingLayerNameToPlace() {
    if (isManualMode) return sortingLayerNameOfPlacingObject;
    if (engine::SpriteRenderer* sp = objectForReference_SP.get()) sortingLayerNameOfPlacingObject = sp->sortingLayerName;
    if (engine::MeshSprite* smi = objectForReference_SMI.get()) sortingLayerNameOfPlacingObject = smi->sortingLayerName;
    return sortingLayerNameOfPlacingObject;
}

void PlacingObjectData::PlayObjectPlacedEvent(engine::SceneObject* pointObject) {
    if (OnObjectPlaced.hasHandlers()) OnObjectPlaced.raise(pointObject);
}

void PlacingObjectData::StopLoopSound() {
    if (engine::AudioSource* s = myAudioSource.get()) {
        s->stop();
        // The clip is dropped as well as stopped, so the source no longer holds the last sound.
        s->clearClip();
    }
}

PlacingObjectData* enabledAreaOf(engine::Collider2D& collider) {
    PlacingObjectData* area = collider.sceneObject().getComponent<PlacingObjectData>();
    // The null test comes first, so a collider without an area gives nullptr.
    return area && area->isActiveAndEnabled() ? area : nullptr;
}

PlacingObjectData* anyAreaOf(engine::Collider2D& collider) {
    return collider.sceneObject().getComponent<PlacingObjectData>();
}

PLAYHOUSE_REGISTER_COMPONENT(PlacingObjectData)

}  // namespace playhouse
