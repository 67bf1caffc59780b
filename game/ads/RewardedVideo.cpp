/*
 * Loads one rewarded ad shortly after the first component starts and shows it on request. The ad,
 * its ids and its flags are static, so all components share them and the ad can outlive the
 * component that loaded it. onStart() must run before a load, since it fills the id the load uses.
 */
#include "game/ads/RewardedVideo.h"

#include "engine/ads/AdUnits.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "game/ads/NoAds.h"

namespace playhouse {

using engine::Log;

std::string RewardedVideo::MobRewardedVideoID = engine::defaultAdUnits().rewarded;
std::string RewardedVideo::AltRewardedVideoID;
std::string RewardedVideo::RewardedInterstitialFinal;
std::string RewardedVideo::adUnitId;
std::shared_ptr<engine::Ad> RewardedVideo::rewardedAd;
bool RewardedVideo::FirstTimeFlag = false;
bool RewardedVideo::isLoaded = false;

namespace {
// The ad is destroyed before its handle is dropped. Clearing FirstTimeFlag lets the next onStart()
// fill the ids and load again.
const bool resetRegistered = engine::StaticReset::add([] {
    RewardedVideo::MobRewardedVideoID = engine::defaultAdUnits().rewarded;
    RewardedVideo::AltRewardedVideoID.clear();
    RewardedVideo::RewardedInterstitialFinal.clear();
    RewardedVideo::adUnitId.clear();
    if (RewardedVideo::rewardedAd) RewardedVideo::rewardedAd->destroy();
    RewardedVideo::rewardedAd.reset();
    RewardedVideo::FirstTimeFlag = false;
    RewardedVideo::isLoaded = false;
});

const char* rewardText(ActiveScene scene) {
    switch (scene) {
        case ActiveScene::MainMenu:
            return "onSuccess: MM";
        case ActiveScene::Selection:
            return "onSuccess: LS";
        case ActiveScene::Level:
            return "onSuccess: GP";
        case ActiveScene::Gameplay:
            return "onSuccess: SS";
    }
    // Reached only for a value that none of the cases names.
    return "onSuccess: MM";
}
}  // namespace

void RewardedVideo::reflect(engine::ClassBuilder<RewardedVideo>& c) {
    c.field("activeScene", &RewardedVideo::activeScene);
    c.method("CreateAndLoadRewardedAd", &RewardedVideo::CreateAndLoadRewardedAd)
        .method("ShowRewardedAd", &RewardedVideo::ShowRewardedAd);
}

void RewardedVideo::onStart() {
    // The flag is static, so only the first component to start schedules the load; later ones
    // reuse the shared ad.
    if (FirstTimeFlag) return;
    FirstTimeFlag = true;
    RewardedInterstitialFinal = MobRewardedVideoID;
    // The string must match the method name registered in reflect().
    invoke("CreateAndLoadRewardedAd", 1);
}

engine::AdRequest RewardedVideo::CreateAdRequest() { return engine::AdRequest{{"game"}}; }

void RewardedVideo::CreateAndLoadRewardedAd() {
    adUnitId = RewardedInterstitialFinal;
    if (rewardedAd) rewardedAd->destroy();
    rewardedAd = engine::Ads::create(engine::AdFormat::Rewarded, adUnitId);
    // The static ad may pay out after this component is gone. The reward handler then uses the
    // scene copied here; while the component lives, it reads the current activeScene.
    engine::Ref<RewardedVideo> self(this);
    ActiveScene scene = activeScene;
    rewardedAd->on.loaded = [] {
        isLoaded = true;
        Log::info("RewardedAdLoaded event received");
    };
    rewardedAd->on.opening = [] { Log::info("RewardedAdOpening event received"); };
    rewardedAd->on.failedToLoad = [](const std::string& message) {
        isLoaded = false;
        Log::info("RewardedAdFailedToLoad event received with message: " + message);
    };
    rewardedAd->on.failedToShow = [](const std::string& message) {
        Log::info("RewardedAdFailedToShow event received with message: " + message);
    };
    rewardedAd->on.earnedReward = [self, scene] { Log::info(rewardText(self ? self->activeScene : scene)); };
    // Closing only clears the flag; another ad needs a new CreateAndLoadRewardedAd() call.
    rewardedAd->on.closed = [] {
        isLoaded = false;
        Log::info("RewardedAdClosed event received");
    };
    rewardedAd->load(CreateAdRequest());
}

void RewardedVideo::ShowRewardedAd() {
    // Returns without a log line or callback, so the caller gets no answer.
    if (adsSwitchedOff()) return;
    if (rewardedAd && rewardedAd->isLoaded())
        rewardedAd->show();
    else
        Log::info("Rewarded ad is not ready yet");
}

PLAYHOUSE_REGISTER_COMPONENT(RewardedVideo)

}  // namespace playhouse
