/*
 * Looks at the new press each frame, and a hit on the stall starts a delayed, by-name call that
 * loads the market.
 */
#include "game/furniture/JungleP1.h"

#include "engine/core/Engine.h"
#include "game/furniture/MapTaps.h"

namespace playhouse {

namespace {
constexpr float kDelaySeconds = 0.5f;
}

void JungleP1::reflect(engine::ClassBuilder<JungleP1>& c) {
    c.field("par", &JungleP1::par);
    c.method("SceneChange", &JungleP1::SceneChange);
}

void JungleP1::frameStep() {
    engine::SceneObject* target = mapTargetPressedThisFrame(engine());
    if (!target || target->name() != "stall" || leaving) return;
    playMapClick(engine());
    if (par) par->play();
    // Once on the way, further taps add nothing.
    leaving = placeExists(engine(), "Market");
    // With no such scene the flag stays false, so the next tap plays the click again and asks
    // anew.
    if (leaving) invoke("SceneChange", kDelaySeconds);
}

void JungleP1::SceneChange() { engine().loadScene("Market"); }

PLAYHOUSE_REGISTER_COMPONENT(JungleP1)

}  // namespace playhouse
