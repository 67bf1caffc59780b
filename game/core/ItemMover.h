#pragma once
// The drag controller of a play scene. A press picks the topmost draggable object under the
// finger and lifts it onto the drag layer; moves carry it with the finger (its height limited to
// the background, its scale following its height); 0.05 seconds after the release the object's
// own drop resolution decides where it lands, once the object is moved back within what the
// camera can show if it hangs beyond the place's side (game/interaction/KeepInSight.h). One object at a time; the drag state is static so
// other parts (the character bar, generators) can read and take over a drag.

#include "engine/core/Camera.h"
#include "engine/core/Layers.h"
#include "engine/core/Reflection.h"
#include "engine/physics/Collider2D.h"

namespace playhouse {

class CharacterManager;

class ItemMover : public engine::Component {
public:
    static engine::Ref<ItemMover> instance;
    // The object being dragged; empty when no drag is in progress.
    static engine::Ref<engine::SceneObject> selectedItem;
    // World position of the dragged object when it was picked up (after it was detached).
    static engine::Vec3 previousPosition;
    // Set at pick-up, cleared by the release routine; while set nothing new can be picked.
    static bool stop;

    engine::LayerMask interactableLayer{0};
    bool isScalingEffectUse = true;
    float TopYLimit = 0;
    float BottomYLimit = -2;
    float minScaling = 0.4f;
    float maxScaling = 1;

    static void reflect(engine::ClassBuilder<ItemMover>& c);

    void onCreated() override;
    void onEnabled() override;
    void onDisabled() override;
    void onStart() override;

    // Handlers of the touch dispatcher's events (a generator calls OnTouchBegin directly to hand
    // an object straight into the finger).
    void OnTouchBegin(engine::Vec3 mosPos);
    void OnTouchMoved();
    void OnTouchEnded();

    // Applies the height scale rule to any object.
    void ChangeMyScaleAccordingToWorld(engine::SceneObject* objectToScale);

    // Ends a drag at once, as if the finger had been lifted where it is now: the character bar
    // may take a character held over it, then the held thing's own drop resolution runs. Does
    // nothing when nothing is held. The save service calls it, so that nothing is ever recorded
    // in the finger (at its held size, on the drag layer, in mid-air).
    static void releaseNow();

private:
    engine::Routine x();
    // The release proper: the held thing's drop resolution, then the drag flags are cleared.
    static void dropSelectedItem();
    void pickUp(engine::SceneObject& item);
    // The thing a picked character holds or the hat it wears, when the finger is on it too.
    engine::Collider2D* heldThingOrHat(CharacterManager& character, const std::vector<engine::Collider2D*>& found,
                                       engine::Collider2D* chosen);
    float scaleForHeight(float y) const;

    engine::Ref<engine::Camera> myCamera;
    engine::Vec3 offset;
    float screenMaxHeight = 0;
};

}  // namespace playhouse
