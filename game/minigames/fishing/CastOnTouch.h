#pragma once
// A first-time child taps the water, a fish or the hook, or tries to drag the hook down: every
// press on the lake casts the boat's rod, as a tap on the boat does (a press on a UI element
// does not). While a cast is out, presses change nothing.

#include "engine/core/Reflection.h"
#include "game/minigames/fishing/Boat.h"

namespace playhouse {

class CastOnTouch : public engine::Component {
public:
    engine::Ref<Boat> boat;

    static void reflect(engine::ClassBuilder<CastOnTouch>& c);

    void frameStep() override;
};

}  // namespace playhouse
