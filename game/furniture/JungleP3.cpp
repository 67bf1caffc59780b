/*
 * Keeps one shown-or-hidden flag per cave, applies both at start and flips the matching one on a
 * tap, so the flags, not the buttons, decide what is shown.
 */
#include "game/furniture/JungleP3.h"

#include "engine/core/Engine.h"
#include "game/furniture/MapTaps.h"

namespace playhouse {

void JungleP3::reflect(engine::ClassBuilder<JungleP3>& c) {
    c.field("lionButton", &JungleP3::lionButton).field("dragonButton", &JungleP3::dragonButton);
}

void JungleP3::onStart() {
    if (lionButton) lionButton->setActive(switch1);
    if (dragonButton) dragonButton->setActive(switch2);
}

void JungleP3::frameStep() {
    engine::SceneObject* hit = mapTargetPressedThisFrame(engine());
    if (!hit) return;
    if (hit->name() == "Lion Cave") {
        // The flag flips even with no button set; successive taps give true, false, true.
        switch1 = !switch1;
        if (lionButton) lionButton->setActive(switch1);
    } else if (hit->name() == "Dragon Cave") {
        switch2 = !switch2;
        if (dragonButton) dragonButton->setActive(switch2);
    }
}

PLAYHOUSE_REGISTER_COMPONENT(JungleP3)

}  // namespace playhouse
