/*
 * Keeps the button's picture in step with the stored choice, which is read afresh on each redraw
 * and not copied into the component.
 */
#include "game/shell/NoAdsSwitch.h"

#include "engine/core/Log.h"
#include "engine/ui/GrownUpGate.h"
#include "game/ads/NoAds.h"

namespace playhouse {

void NoAdsSwitch::reflect(engine::ClassBuilder<NoAdsSwitch>& c) {
    c.field("adsOn", &NoAdsSwitch::adsOn).field("adsOff", &NoAdsSwitch::adsOff);
    c.method("Toggle", &NoAdsSwitch::Toggle);
}

void NoAdsSwitch::onEnabled() { showChoice(); }

void NoAdsSwitch::Toggle() {
    // The gate's answer may come after this switch is gone, so the callback holds a Ref; the
    // choice is still flipped then, and only the redraw is skipped.
    engine::Ref<NoAdsSwitch> self(this);
    engine::GrownUpGate::ask([self] {
        setAdsSwitchedOff(!adsSwitchedOff());
        engine::Log::info(adsSwitchedOff() ? "A grown-up switched the ads off" : "A grown-up switched the ads on");
        if (NoAdsSwitch* s = self.get()) s->showChoice();
    });
}

void NoAdsSwitch::showChoice() {
    if (auto* image = sceneObject().getComponent<engine::Image>()) image->sprite = adsSwitchedOff() ? adsOff : adsOn;
}

PLAYHOUSE_REGISTER_COMPONENT(NoAdsSwitch)

}  // namespace playhouse
