#pragma once
// Data for the feeding effect. On a feeding area: the particle effect copied at each arrival
// and the character that eats; on food: the colour of its eating particles.

#include "engine/core/Reflection.h"
#include "engine/particles/ParticleSystem.h"

namespace playhouse {

class ColorHandler : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> eatingParticles;
    engine::Color myColor{0, 0, 0, 0};
    engine::Ref<engine::SceneObject> character;

    static void reflect(engine::ClassBuilder<ColorHandler>& c);
};

}  // namespace playhouse
