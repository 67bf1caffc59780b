#pragma once
// The one advertising component of the game. The first one created survives every scene load
// (later copies remove themselves before they start). Once the device is online it initialises
// the ads layer (retrying every 5 real seconds while offline), pre-loads the formats whose flags
// are set, and shows them when asked: the interstitial between scenes (a waterfall of unit ids),
// the bottom banner and a second, custom banner, rewarded and rewarded-interstitial ads with
// success and failure callbacks, app-open ads that expire after four hours, and one native ad
// filled into a UI panel by the frame step. RateUs opens the store's page of the app behind the
// grown-up gate. Once a grown-up switched the ads off (NoAds.h) it shows none: a rewarded ad asked
// for answers its fail callback.
//
// Every request is empty: the rules for an app made for children are the ads layer's own
// configuration (engine/ads/Ads.h), not each request's.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ads/Ads.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace playhouse {

enum class BannerStatus { Show = 0, Hide = 1 };

}  // namespace playhouse

template <>
struct engine::EnumNames<playhouse::BannerStatus> {
    static constexpr std::array values{std::pair{playhouse::BannerStatus::Show, "Show"},
                                       std::pair{playhouse::BannerStatus::Hide, "Hide"}};
};

namespace playhouse {

class MobAdsNetwork : public engine::Component {
public:
    using Clock = std::chrono::system_clock;

    static engine::Ref<MobAdsNetwork> instance;
    // The time source of the app-open rule (tests move it on); the system clock by default.
    static std::function<Clock::time_point()> now;

    BannerStatus statusOfBanner = BannerStatus::Show;
    BannerStatus statusOfCustomBanner = BannerStatus::Show;
    engine::Ref<engine::Canvas> nativeAdCanvas;
    std::string BannerID;
    std::string CustomBannerID;
    std::string RewardedVideoId;
    std::string RewardedInterstitialId;
    std::string AppOpenId;
    std::string NativeId;
    std::string PackageName;
    std::vector<std::string> InterstitialIds;
    int interstitialCounter = 0;

    std::shared_ptr<engine::Ad> bannerView, customBannerView;
    std::shared_ptr<engine::Ad> interstitial, rewardedAd, rewardedInterstitialAd, OpenAppAd, nativeAd;
    bool nativeAdLoaded = false;
    Clock::time_point loadTime{};
    bool isShowingAd = false;
    bool initialized = false;
    bool initializedCalled = false;

    bool bannerUsed = true, customBannerUsed = true, intersitialUsed = true, rewardedAdUsed = true,
         rewardedInterstitialUsed = true, appOpenAdUsed = true, nativeAdUsed = true;

    engine::Ref<engine::SceneObject> adNativePanel;
    engine::Ref<engine::RawImage> adIcon, adChoices;
    engine::Ref<engine::Text> adHeadline, adCallToAction, adAdvertiser;

    std::function<void()> successAction, failAction;

    MobAdsNetwork();
    static void reflect(engine::ClassBuilder<MobAdsNetwork>& c);

    void InitializeAds();
    engine::Routine InitializeWithTimeDelay();

    void RequestBanner();
    void ShowBanner();
    void HideBanner();
    void RequestCustomBanner();
    void ShowCustomBanner();
    void HideCustomBanner();

    void LoadInterstitial();
    void LoadInterstitial(int id);
    void ShowInterstitial();

    void CreateAndLoadRewardedAd();
    void ShowRewardedAd();
    void ShowRewardedAd(std::function<void()> Success, std::function<void()> Fail);

    void CreateAndLoadRewardedInterstitialAd();
    void ShowRewardedInterstitialAd();

    void LoadAppOpenAd();
    bool IsAdAvailable() const;
    void ShowAppOpenAd();

    void RequestNativeAd();
    void ShowNativeAd();
    void HideNativeAd();

    void RateUs();

    void onCreated() override;
    void onStart() override;
    void frameStep() override;
    void onDestroyed() override;

private:
    void initializationCompleted();
    void fillNativePanel();
    void subscribeInterstitial();
    void unsubscribeInterstitial();
    void subscribeRewarded();
    void RemoveRewardedEvents();
    void subscribeRewardedInterstitial();
    void removeRewardedInterstitialEvents();
    void subscribeAppOpen();
    void subscribeBanner(engine::Ad& banner, bool custom);
    bool networkReachable() const;
    bool refusedBecauseSwitchedOff(const char* what);
    // Callbacks from the ads layer reach this component only while it is alive.
    template <class F>
    auto guarded(F f);

    // Ads whose load is under way; they become rewardedInterstitialAd / OpenAppAd once loaded.
    std::shared_ptr<engine::Ad> pendingRewardedInterstitial_, pendingAppOpen_;
};

}  // namespace playhouse
