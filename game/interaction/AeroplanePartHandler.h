#pragma once
// A part whose hint effect (sparkles around it) stops for good once the child picks it up.
// Sits on an Interactable's object.

#include "engine/core/Reflection.h"
#include "engine/particles/ParticleSystem.h"

namespace playhouse {

class Interactable;

class AeroplanePartHandler : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> grainPS;

    static void reflect(engine::ClassBuilder<AeroplanePartHandler>& c);

    void onEnabled() override;
    void onDisabled() override;

    void StartEffect();

private:
    engine::Ref<Interactable> subscribed_;
};

}  // namespace playhouse
