#pragma once
// Steps every active and enabled particle system once a frame, in the particles phase (after
// animation, before drawing), in the order they were enabled.

#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class ParticleSystem;

class ParticleRunner : public EngineSystem {
public:
    static constexpr FramePhase kPhase = FramePhase::Particles;

    explicit ParticleRunner(Engine&) {}

    void step(Engine& engine) override;

    // Called by the systems when they are enabled and disabled.
    void add(ParticleSystem& system);
    void remove(ParticleSystem& system);

private:
    std::vector<Ref<ParticleSystem>> systems_;
};

}  // namespace engine
