#pragma once
// A crate, bin or box that hands out one thing per tap from the stock the scene gives it: the
// thing drops at a fixed point and lands where the drop resolution takes it, or it goes straight
// under the finger and the same press drags it (let go over the generator itself, it lands from
// the fixed point, when there is one, as a tapped thing does). Infinite generators start again from the first
// thing after the last; others then hand out their reserve (their children from index 1 on,
// child 0 is kept) until one child is left, and after that only play their sound.
//
// Driven by the engine's press reports on its own collider; the camera does not pan while the
// press lasts. A tap while something is being dragged does nothing.
//
// `currentIndexToActive` (the next stock thing to hand out) is what the save service keeps; the
// handed-out things come back as ordinary saved things.

#include <vector>

#include "engine/core/Reflection.h"
#include "game/core/Assets.h"

namespace playhouse {

class Interactable;

class ObjectGenerator : public engine::Component {
public:
    // ---- scene values, in declaration order ----
    std::vector<engine::Ref<engine::SceneObject>> arrayOfObjectsHolding;
    bool isObjectToHideAutoAtStart = false;
    int currentIndexToActive = 0;
    engine::Ref<engine::SceneObject> instantiationPoint;
    bool isGenerateInfinite = true;
    bool isObjectPickWhenClick = false;
    AudioClipRef tappingSound;

    static void reflect(engine::ClassBuilder<ObjectGenerator>& c);

    void onStart() override;
    void onPress() override { OnPressed(); }
    void onRelease() override { OnReleased(); }

    void OnPressed();
    void OnReleased();

private:
    void handOutReserve();
    void handOut(engine::SceneObject& thing);
    void dropAtInstantiationPoint(engine::SceneObject& thing, Interactable& item);

    // The thing this press put into the finger, until the press ends.
    engine::Ref<engine::SceneObject> inTheFinger;
};

}  // namespace playhouse
