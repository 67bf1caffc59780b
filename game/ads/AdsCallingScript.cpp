/*
 * Passes button presses on to the MobAdsNetwork instance and shows the tally of rewarded ads in
 * two texts. Without an instance the ad calls do nothing, and a text that is not set is skipped
 * while its count still goes up.
 */
#include "game/ads/AdsCallingScript.h"

#include "game/ads/MobAdsNetwork.h"

namespace playhouse {

void AdsCallingScript::reflect(engine::ClassBuilder<AdsCallingScript>& c) {
    // These strings are the names scene data uses, so the spelling "failCOunt" has to stay as it
    // is.
    c.field("successCount", &AdsCallingScript::successCount).field("failCOunt", &AdsCallingScript::failCOunt);
    c.method("InitializeAds", &AdsCallingScript::InitializeAds)
        .method("ShowIntersitial", &AdsCallingScript::ShowIntersitial)
        .method("ShowBanner", &AdsCallingScript::ShowBanner)
        .method("HideBanner", &AdsCallingScript::HideBanner)
        .method("ShowRewardedAd", &AdsCallingScript::ShowRewardedAd)
        .method("RewardSuccessfull", &AdsCallingScript::RewardSuccessfull)
        .method("RewardFailed", &AdsCallingScript::RewardFailed);
}

void AdsCallingScript::InitializeAds() {
    if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->InitializeAds();
    if (successCount) successCount->text = "0";
    if (failCOunt) failCOunt->text = "0";
}

void AdsCallingScript::ShowIntersitial() {
    if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->ShowInterstitial();
}

void AdsCallingScript::ShowBanner() {
    if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->ShowBanner();
}

void AdsCallingScript::HideBanner() {
    if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->HideBanner();
}

void AdsCallingScript::ShowRewardedAd() {
    MobAdsNetwork* ads = MobAdsNetwork::instance.get();
    if (!ads) return;
    // MobAdsNetwork stores both callbacks and survives scene loads, so they can outlive this
    // panel; the Ref lets a late answer be dropped instead of reaching a destroyed component.
    engine::Ref<AdsCallingScript> self(this);
    ads->ShowRewardedAd([self] { if (self) self->RewardSuccessfull(); }, [self] { if (self) self->RewardFailed(); });
}

void AdsCallingScript::RewardSuccessfull() {
    ++success;
    if (successCount) successCount->text = std::to_string(success);
}

void AdsCallingScript::RewardFailed() {
    ++fails;
    if (failCOunt) failCOunt->text = std::to_string(fails);
}

PLAYHOUSE_REGISTER_COMPONENT(AdsCallingScript)

}  // namespace playhouse
