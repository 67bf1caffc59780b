#pragma once
// A pourer or shaker (a salt shaker, a watering can): while the child holds it, it tilts to
// `rotationAngle` in 0.5 s, plays its grains and loops its sound on the sound service; released,
// it turns back to its start angle in 0.2 s and stops both. Sits on an Interactable's object.

#include "engine/core/Reflection.h"
#include "engine/particles/ParticleSystem.h"
#include "game/core/Assets.h"

namespace playhouse {

class Interactable;

class InteractableEventHandler : public engine::Component {
public:
    float rotationAngle = 0;
    engine::Ref<engine::ParticleSystem> grainPS;
    AudioClipRef soundToPlay;

    static constexpr float kTiltSeconds = 0.5f;
    static constexpr float kBackSeconds = 0.2f;

    static void reflect(engine::ClassBuilder<InteractableEventHandler>& c);

    void onStart() override;
    void onEnabled() override;
    void onDisabled() override;

    void StartEffect();
    void EndEffect();

    float startAngle() const { return initialAngle; }

private:
    float initialAngle = 0;
    engine::Ref<Interactable> subscribed_;
};

}  // namespace playhouse
