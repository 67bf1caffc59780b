#pragma once
// The grown-ups' "no ads" switch (a button of the menu): its picture shows whether the ads are on
// (`adsOn`) or switched off for good (`adsOff`). A tap asks the grown-up gate first; only a pass
// flips the choice, which is kept in the stored settings (NoAds.h) and outlives a restart.

#include "engine/core/Reflection.h"
#include "engine/ui/Image.h"
#include "game/core/Assets.h"

namespace playhouse {

class NoAdsSwitch : public engine::Component {
public:
    SpriteRef adsOn;
    SpriteRef adsOff;

    static void reflect(engine::ClassBuilder<NoAdsSwitch>& c);

    // Bound to the switch's button.
    void Toggle();

    void onEnabled() override;

private:
    void showChoice();
};

}  // namespace playhouse
