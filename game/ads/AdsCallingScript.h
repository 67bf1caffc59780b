#pragma once
// A panel of test buttons for the ads: initialise, interstitial, banner, and a rewarded ad whose
// successes and failures are counted on screen.

#include "engine/core/Reflection.h"
#include "engine/ui/Text.h"

namespace playhouse {

class AdsCallingScript : public engine::Component {
public:
    int success = 0;
    int fails = 0;
    engine::Ref<engine::Text> successCount;
    engine::Ref<engine::Text> failCOunt;

    static void reflect(engine::ClassBuilder<AdsCallingScript>& c);

    void InitializeAds();
    void ShowIntersitial();
    void ShowBanner();
    void HideBanner();
    void ShowRewardedAd();
    void RewardSuccessfull();
    void RewardFailed();
};

}  // namespace playhouse
