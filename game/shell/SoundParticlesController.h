#pragma once
// A button that answers a tap with its sound and a burst of particles where it sits. Either
// may be missing: then only the other plays, or nothing.

#include "engine/core/Reflection.h"
#include "engine/particles/ParticleSystem.h"
#include "game/core/Assets.h"

namespace playhouse {

class SoundParticlesController : public engine::Component {
public:
    AudioClipRef sound;
    engine::Ref<engine::ParticleSystem> particles;

    static void reflect(engine::ClassBuilder<SoundParticlesController>& c);

    void onStart() override;
    void PlayEffect();
};

}  // namespace playhouse
