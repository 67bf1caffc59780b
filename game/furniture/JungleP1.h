#pragma once
// The first screen of the jungle map: a tap on the market stall ("stall") plays the map's click
// and the particles and, half a second later, opens the market.

#include "engine/core/Reflection.h"
#include "engine/particles/ParticleSystem.h"

namespace playhouse {

class JungleP1 : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> par;

    static void reflect(engine::ClassBuilder<JungleP1>& c);

    void frameStep() override;
    // Opens "Market" (invoked by name half a second after the tap).
    void SceneChange();

private:
    bool leaving = false;
};

}  // namespace playhouse
