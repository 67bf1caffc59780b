#pragma once
// A cup that gets tea: when the kettle (`Jug`) is dropped on the cup's point, the cup and the
// kettle stay put while the kettle plays "Put Tea"; at the end of that animation the kettle
// (Kattle::AfterAnimation) makes the cup steam and goes back to a free place. Sits on an object
// with both a PlacingObjectData (the cup is an area) and an Interactable (it can be carried).

#include "engine/core/Reflection.h"
#include "engine/particles/ParticleSystem.h"

namespace playhouse {

class PlacingObjectData;

class CupController : public engine::Component {
public:
    engine::Ref<engine::SceneObject> Jug;
    engine::Ref<engine::ParticleSystem> smokeParticles;

    static void reflect(engine::ClassBuilder<CupController>& c);

    void onEnabled() override;
    void onDisabled() override;

    void StartEffect(engine::SceneObject* parentX);

private:
    engine::Ref<PlacingObjectData> subscribed_;
};

}  // namespace playhouse
