#pragma once
// A placement area: a shelf, a chair, a plate, a hand. Its collider is the area's outline and its
// points (child objects, usually) are where placed objects sit, one object per point. A point is
// free while it has no child.

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/MeshSprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Assets.h"

namespace playhouse {

// Raised with the point's scene object when an object has arrived at a point.
using ObjectPlacedTo = engine::Event<engine::SceneObject*>;

class PlacingObjectData : public engine::Component {
public:
    // ---- scene values, in declaration order ----
    bool isTouchedObjectReset = false;
    bool isManualMode = false;
    engine::Ref<engine::SpriteRenderer> objectForReference_SP;
    engine::Ref<engine::MeshSprite> objectForReference_SMI;
    int sortingOrderOfPlacingObject = 0;
    std::string sortingLayerNameOfPlacingObject = "Default";
    bool isAutoGet = false;
    std::vector<engine::Ref<engine::SceneObject>> arrayOfPoints;
    AnimationClipRef clipToPlay;
    std::vector<AudioClipRef> arrayOfObjectPlacedSounds;
    bool isLoopType = false;
    float ClipVolume = 0.5f;

    ObjectPlacedTo OnObjectPlaced;
    engine::Ref<engine::AudioSource> myAudioSource;
    engine::Ref<engine::Collider2D> myCollider2D;

    static void reflect(engine::ClassBuilder<PlacingObjectData>& c);

    void onEnabled() override;
    void onStart() override;

    // The order a placed object's lowest part gets: one above the reference drawing (the mesh
    // sprite one when both are set), or the manual value. Reads the reference at every call.
    int getSortingOrderToPlace();
    // The reference's sorting layer name (or the manual one).
    std::string getSortingLayerNameToPlace();

    void PlayObjectPlacedEvent(engine::SceneObject* pointObject);
    void StopLoopSound();

private:
    void recomputeFromReferences();
};

// The placement area on a collider's object, when it is an enabled one (else nullptr).
PlacingObjectData* enabledAreaOf(engine::Collider2D& collider);
// The placement area on a collider's object, enabled or not (else nullptr). Characters and
// clothes count any area, as their drops always have; plain things only enabled ones.
PlacingObjectData* anyAreaOf(engine::Collider2D& collider);

}  // namespace playhouse
