#pragma once
// The second screen of the jungle map: the houses. Every tap on a collider moves the particles
// there; a tap on "bedroom exterior" or "Kitchen exterior" plays them with the map's click and
// opens "Bedroom Interior" or "Kitchen Interior" half a second later.

#include <string>

#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"
#include "engine/particles/ParticleSystem.h"

namespace playhouse {

class JungleP2 : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> particles;

    static void reflect(engine::ClassBuilder<JungleP2>& c);

    void frameStep() override;

private:
    engine::Routine SceneChange(std::string scene);

    bool leaving = false;
};

}  // namespace playhouse
