#pragma once
// A one-off effect at a point (an explosion, a burst of stars): a copy of a particle system's
// object, usually an inactive template in the scene, made active at a world position and
// removed once every particle system in it has finished and its last particle is gone.

#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace engine {

class ParticleSystem;

// Makes the copy under the scene root at `worldPosition`, activates it and plays its systems
// (children included). Returns the copy's own system, or nullptr when the copy could not be made.
ParticleSystem* playEffectAt(const ParticleSystem& original, Vec3 worldPosition);

// On the copy: removes its object in the frame after nothing of it plays or shows any more.
class RemoveWhenParticlesDone : public Component {
public:
    void frameStep() override;
};

}  // namespace engine
