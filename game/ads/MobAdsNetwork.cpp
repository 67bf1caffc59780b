/*
 * Takes each ad format through the same cycle: a request destroys the previous ad, creates a new
 * one, attaches its load handlers and only then calls load(). The first requests come from
 * initializationCompleted(), once the ads layer reports that it is ready; later ones come from the
 * handlers that run when a full-screen ad closes, or from a Show method that finds nothing to
 * show. Each Show method asks the grown-up's switch before it shows anything. Handlers that touch
 * the component are wrapped by guarded(), and they share its ad handles, status flags and reward
 * callbacks.
 */
#include "game/ads/MobAdsNetwork.h"

#include "engine/ads/AdUnits.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/Platform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/GrownUpGate.h"
#include "game/ads/NoAds.h"

namespace playhouse {

using engine::Ad;
using engine::AdFormat;
using engine::Ads;
using engine::Log;

engine::Ref<MobAdsNetwork> MobAdsNetwork::instance;
std::function<MobAdsNetwork::Clock::time_point()> MobAdsNetwork::now = [] { return Clock::now(); };
namespace {
// Both statics outlive the components, so the reset puts them back. Without it the next component
// created would meet the old instance in onCreated(), and a replaced clock would carry over.
const bool resetRegistered = engine::StaticReset::add([] {
    MobAdsNetwork::instance.reset();
    MobAdsNetwork::now = [] { return MobAdsNetwork::Clock::now(); };
});

constexpr auto kAppOpenLifetime = std::chrono::hours(4);
}  // namespace

// Wraps a handler together with a Ref to this component and tests that Ref on each call, because
// an ad's handler can run after the component has gone. The return type is deduced, so this
// definition has to stand above its first use. The wrapper is not mutable, so f must be callable
// as const.
template <class F>
auto MobAdsNetwork::guarded(F f) {
    engine::Ref<MobAdsNetwork> self(this);
    return [self, f](auto&&... args) {
        if (self) f(std::forward<decltype(args)>(args)...);
    };
}

// These are the starting ids; they are also reflected fields, registered below. Both banners start
// with the same unit id and differ in size and position only.
MobAdsNetwork::MobAdsNetwork() {
    const engine::AdUnits& units = engine::defaultAdUnits();
    BannerID = units.banner;
    CustomBannerID = units.banner;
    RewardedVideoId = units.rewarded;
    RewardedInterstitialId = units.rewardedInterstitial;
    AppOpenId = units.appOpen;
    NativeId = units.native;
    InterstitialIds = units.interstitials;
}

void MobAdsNetwork::reflect(engine::ClassBuilder<MobAdsNetwork>& c) {
    c.field("statusOfBanner", &MobAdsNetwork::statusOfBanner)
        .field("statusOfCustomBanner", &MobAdsNetwork::statusOfCustomBanner)
        .field("nativeAdCanvas", &MobAdsNetwork::nativeAdCanvas)
        .field("BannerID", &MobAdsNetwork::BannerID)
        .field("CustomBannerID", &MobAdsNetwork::CustomBannerID)
        .field("RewardedVideoId", &MobAdsNetwork::RewardedVideoId)
        .field("RewardedInterstitialId", &MobAdsNetwork::RewardedInterstitialId)
        .field("AppOpenId", &MobAdsNetwork::AppOpenId)
        .field("NativeId", &MobAdsNetwork::NativeId)
        .field("PackageName", &MobAdsNetwork::PackageName)
        .field("InterstitialIds", &MobAdsNetwork::InterstitialIds)
        .field("bannerUsed", &MobAdsNetwork::bannerUsed)
        .field("customBannerUsed", &MobAdsNetwork::customBannerUsed)
        .field("intersitialUsed", &MobAdsNetwork::intersitialUsed)
        .field("rewardedAdUsed", &MobAdsNetwork::rewardedAdUsed)
        .field("rewardedInterstitialUsed", &MobAdsNetwork::rewardedInterstitialUsed)
        .field("appOpenAdUsed", &MobAdsNetwork::appOpenAdUsed)
        .field("nativeAdUsed", &MobAdsNetwork::nativeAdUsed)
        .field("adNativePanel", &MobAdsNetwork::adNativePanel)
        .field("adIcon", &MobAdsNetwork::adIcon)
        .field("adChoices", &MobAdsNetwork::adChoices)
        .field("adHeadline", &MobAdsNetwork::adHeadline)
        .field("adCallToAction", &MobAdsNetwork::adCallToAction)
        .field("adAdvertiser", &MobAdsNetwork::adAdvertiser);
    c.method("InitializeAds", &MobAdsNetwork::InitializeAds)
        .method("ShowInterstitial", &MobAdsNetwork::ShowInterstitial)
        .method("RequestBanner", &MobAdsNetwork::RequestBanner)
        .method("ShowBanner", &MobAdsNetwork::ShowBanner)
        .method("HideBanner", &MobAdsNetwork::HideBanner)
        .method("RequestCustomBanner", &MobAdsNetwork::RequestCustomBanner)
        .method("ShowCustomBanner", &MobAdsNetwork::ShowCustomBanner)
        .method("HideCustomBanner", &MobAdsNetwork::HideCustomBanner)
        .method("CreateAndLoadRewardedAd", &MobAdsNetwork::CreateAndLoadRewardedAd)
        .method("CreateAndLoadRewardedInterstitialAd", &MobAdsNetwork::CreateAndLoadRewardedInterstitialAd)
        .method("ShowRewardedInterstitialAd", &MobAdsNetwork::ShowRewardedInterstitialAd)
        .method("LoadAppOpenAd", &MobAdsNetwork::LoadAppOpenAd)
        .method("ShowAppOpenAd", &MobAdsNetwork::ShowAppOpenAd)
        .method("RequestNativeAd", &MobAdsNetwork::RequestNativeAd)
        .method("ShowNativeAd", &MobAdsNetwork::ShowNativeAd)
        .method("HideNativeAd", &MobAdsNetwork::HideNativeAd)
        .method("RateUs", &MobAdsNetwork::RateUs);
    // LoadInterstitial and ShowRewardedAd are overloaded, so the cast picks the version without
    // parameters; a plain member pointer would be ambiguous here.
    c.method("LoadInterstitial", static_cast<void (MobAdsNetwork::*)()>(&MobAdsNetwork::LoadInterstitial));
    c.method("ShowRewardedAd", static_cast<void (MobAdsNetwork::*)()>(&MobAdsNetwork::ShowRewardedAd));
}

// The first component claims the instance and has its object kept across scene loads. A later copy
// destroys its own object and returns at once, so it never replaces the instance.
void MobAdsNetwork::onCreated() {
    if (instance && instance.get() != this) {
        engine().destroyNow(sceneObject());
        return;
    }
    instance = this;
    engine().markSurvivesSceneLoad(sceneObject());
}

void MobAdsNetwork::onStart() {
    MobAdsNetwork* keeper = instance.get();
    // The package name is reported only until the surviving component has been initialised, so a
    // later start does not repeat it. An empty name is logged but does not stop the set-up, and
    // RateUs() then falls back to the app's own package name.
    if (keeper && !keeper->initialized) {
        if (PackageName.empty())
            Log::error("Enter a valid package name in the scene values!");
        else
            Log::info("Package Name IS :" + PackageName);
    }
    interstitialCounter = 0;
    // The panel stays hidden until fillNativePanel() has real assets to put into it.
    if (adNativePanel) adNativePanel->setActive(false);
    InitializeAds();
}

// Covers the two pending handles as well, so an ad still loading is destroyed too. Empty handles
// are skipped, which is the case for formats that were never requested.
void MobAdsNetwork::onDestroyed() {
    for (auto* ad : {&bannerView, &customBannerView, &interstitial, &rewardedAd, &rewardedInterstitialAd, &OpenAppAd,
                     &nativeAd, &pendingRewardedInterstitial_, &pendingAppOpen_})
        if (*ad) {
            (*ad)->destroy();
            ad->reset();
        }
}

bool MobAdsNetwork::networkReachable() const { return engine::isReachable(engine::Platform::internetReachability()); }

// ---- initialisation ----

void MobAdsNetwork::InitializeAds() {
    // Online, the ads layer starts and answers through initializationCompleted(); initialized
    // stays false until that answer comes. Offline, a routine waits and then calls this method
    // again, so the two keep alternating until the network is there.
    if (initialized) return;
    if (networkReachable()) {
        Ads::initialize(guarded([this] { initializationCompleted(); }));
        Ads::setPauseAppOnBackground(true);
    } else if (!initialized) {
        startRoutine(InitializeWithTimeDelay());
    }
}

// Lets one retry run at a time: while initializedCalled is set, a second routine yields once and
// ends without retrying.
engine::Routine MobAdsNetwork::InitializeWithTimeDelay() {
    if (initializedCalled) {
        co_await engine::waitReal(0);
        co_return;
    }
    initializedCalled = true;
    co_await engine::waitReal(5);
    // Has to be cleared before InitializeAds(). If the device is still offline, that call starts
    // the next routine, which would see the flag and end, and the retries would stop.
    initializedCalled = false;
    InitializeAds();
}

void MobAdsNetwork::initializationCompleted() {
    if (initialized) return;  // a second initialisation asked for while the first ran
    // Set before the requests below, because a banner's loaded handler goes through ShowBanner()
    // or ShowCustomBanner(), and both return early while this is false.
    initialized = true;
    if (bannerUsed) RequestBanner();
    if (customBannerUsed) RequestCustomBanner();
    if (intersitialUsed) LoadInterstitial(0);
    if (rewardedAdUsed) CreateAndLoadRewardedAd();
    if (rewardedInterstitialUsed) CreateAndLoadRewardedInterstitialAd();
    if (appOpenAdUsed) LoadAppOpenAd();
    if (nativeAdUsed) RequestNativeAd();
}

// ---- banners ----

void MobAdsNetwork::subscribeBanner(Ad& banner, bool custom) {
    // The wanted status is read when the load finishes, not when it was requested. A HideBanner()
    // call made during loading therefore still counts: it sets the status to Hide, and the handler
    // then hides the banner that has just arrived. Going through the Show methods also applies the
    // grown-up's switch to a banner that loads late.
    banner.on.loaded = guarded([this, custom] {
        Log::info("HandleAdLoaded event received");
        BannerStatus status = custom ? statusOfCustomBanner : statusOfBanner;
        if (custom)
            status == BannerStatus::Hide ? HideCustomBanner() : ShowCustomBanner();
        else
            status == BannerStatus::Hide ? HideBanner() : ShowBanner();
    });
    banner.on.failedToLoad = [](const std::string& message) {
        Log::info("HandleFailedToReceiveAd event received with message: " + message);
    };
    banner.on.opening = [] { Log::info("HandleAdOpened event received"); };
    banner.on.closed = [] { Log::info("HandleAdClosed event received"); };
    banner.on.leftApplication = [] { Log::info("HandleAdLeavingApplication event received"); };
}

void MobAdsNetwork::RequestBanner() {
    if (bannerView) bannerView->destroy();
    bannerView = Ads::create(AdFormat::Banner, BannerID, engine::AdSize::SmartBanner, engine::AdPosition::Bottom);
    subscribeBanner(*bannerView, false);
    bannerView->load({});
}

// With the ads switched off by a grown-up, nothing is shown; the ads already on screen go.
bool MobAdsNetwork::refusedBecauseSwitchedOff(const char* what) {
    // Returns true when the caller must stop. Banners stay on screen by themselves, unlike the
    // other formats asked for one at a time, so the first refused request of whatever kind also
    // hides both of them.
    if (!adsSwitchedOff()) return false;
    Log::info(std::string("Ads are switched off: no ") + what + " ad");
    if (bannerView) bannerView->hide();
    if (customBannerView) customBannerView->hide();
    return true;
}

void MobAdsNetwork::ShowBanner() {
    // The wish is stored before the checks, so a call made before initialisation is not lost: the
    // banner requested later reads this status once it has loaded.
    statusOfBanner = BannerStatus::Show;
    if (refusedBecauseSwitchedOff("banner")) return;
    if (!initialized) return;
    if (bannerView)
        bannerView->show();
    else
        RequestBanner();
}

void MobAdsNetwork::HideBanner() {
    statusOfBanner = BannerStatus::Hide;
    // Before initialisation only the status changes; the loaded handler acts on it later.
    if (initialized && bannerView) bannerView->hide();
}

void MobAdsNetwork::RequestCustomBanner() {
    if (customBannerView) customBannerView->destroy();
    customBannerView =
        Ads::create(AdFormat::Banner, CustomBannerID, engine::AdSize::MediumRectangle, engine::AdPosition::BottomLeft);
    subscribeBanner(*customBannerView, true);
    customBannerView->load({});
}

void MobAdsNetwork::ShowCustomBanner() {
    statusOfCustomBanner = BannerStatus::Show;
    if (refusedBecauseSwitchedOff("banner")) return;
    if (!initialized) return;
    if (customBannerView)
        customBannerView->show();
    else
        RequestCustomBanner();
}

void MobAdsNetwork::HideCustomBanner() {
    statusOfCustomBanner = BannerStatus::Hide;
    if (initialized && customBannerView) customBannerView->hide();
}

// ---- interstitial waterfall ----

void MobAdsNetwork::LoadInterstitial() {
    // Loads the id the counter points at, or starts again from the first when the counter is past
    // the end. With two ids, two failures in a row bring the counter to 2; 2 < 2 is false, so it
    // goes back to 0 and the first id is tried.
    if (interstitialCounter < static_cast<int>(InterstitialIds.size())) {
        LoadInterstitial(interstitialCounter);
    } else {
        interstitialCounter = 0;
        LoadInterstitial(0);
    }
}

// An id outside the list hands over to the version without parameters, which picks an index from
// the counter and calls back here. That ends after one round only because the list is not empty,
// hence the check before it.
void MobAdsNetwork::LoadInterstitial(int id) {
    if (id >= 0 && id < static_cast<int>(InterstitialIds.size())) {
        if (interstitial) interstitial->destroy();
        interstitial = Ads::create(AdFormat::Interstitial, InterstitialIds[static_cast<size_t>(id)]);
        subscribeInterstitial();
        interstitial->load({});
    } else if (!InterstitialIds.empty()) {
        LoadInterstitial();
    } else {
        // With no ids at all the waterfall has nothing to try (it would call itself forever).
        Log::warning("MobAdsNetwork has no interstitial ids");
    }
}

void MobAdsNetwork::subscribeInterstitial() {
    Ad& ad = *interstitial;
    ad.on.loaded = guarded([this] {
        Log::info("HandleInterstitialLoaded event received");
        // After a fallback id has delivered, the next load starts again at the first id.
        if (interstitialCounter == 1 || interstitialCounter == 2) interstitialCounter = 0;
    });
    ad.on.failedToLoad = guarded([this](const std::string& message) {
        Log::info("HandleInterstitialFailedToLoad event received with message: " + message);
        unsubscribeInterstitial();
        // Steps 0 to 1, 1 to 2 and 2 back to 0, without loading anything. The next id is tried
        // when LoadInterstitial() runs again, for example from a ShowInterstitial() call that
        // finds no loaded ad.
        interstitialCounter = interstitialCounter == 0 ? 1 : interstitialCounter == 1 ? 2 : 0;
    });
    ad.on.opening = [] { Log::info("HandleInterstitialOpened event received"); };
    ad.on.closed = guarded([this] {
        Log::info("HandleInterstitialClosed event received");
        // The handlers come off the closed ad first, because LoadInterstitial() then destroys it
        // and puts a new one in the same handle.
        unsubscribeInterstitial();
        LoadInterstitial();
    });
    ad.on.leftApplication = [] { Log::info("HandleInterstitialLeftApplication event received"); };
}

void MobAdsNetwork::unsubscribeInterstitial() {
    if (!interstitial) return;
    interstitial->on.loaded = nullptr;
    interstitial->on.failedToLoad = nullptr;
    interstitial->on.opening = nullptr;
    interstitial->on.closed = nullptr;
}

void MobAdsNetwork::ShowInterstitial() {
    if (refusedBecauseSwitchedOff("interstitial")) return;
    if (interstitial && interstitial->isLoaded()) {
        interstitial->show();
        return;
    }
    // Nothing is shown on this path: the call only starts a load, and a later call can show the
    // result.
    if (networkReachable() && initialized) LoadInterstitial();
}

// ---- rewarded ----

void MobAdsNetwork::subscribeRewarded() {
    Ad& ad = *rewardedAd;
    ad.on.loaded = [] { Log::info("RewardedAdLoaded event received"); };
    ad.on.opening = [] { Log::info("RewardedAdOpening event received"); };
    // The handlers read successAction and failAction when they run, not when they are attached. An
    // ad loaded long before can thus answer the callbacks handed over by the latest
    // ShowRewardedAd(Success, Fail).
    ad.on.failedToShow = guarded([this](const std::string& message) {
        if (failAction) failAction();
        Log::info("RewardedAdFailedToShow event received with message: " + message);
    });
    ad.on.earnedReward = guarded([this] {
        if (successAction) successAction();
    });
    ad.on.closed = guarded([this] {
        // Detaches the old ad before its replacement takes over the handle, so that each rewarded
        // ad reports its closing once.
        RemoveRewardedEvents();
        CreateAndLoadRewardedAd();
        Log::info("RewardedAdClosed event received");
    });
    ad.on.failedToLoad = guarded([this](const std::string& message) {
        RemoveRewardedEvents();
        if (failAction) failAction();
        Log::info("RewardedAdFailedToLoad event received with message: " + message);
    });
}

void MobAdsNetwork::RemoveRewardedEvents() {
    if (rewardedAd) rewardedAd->on = {};
}

void MobAdsNetwork::CreateAndLoadRewardedAd() {
    if (rewardedAd) rewardedAd->destroy();
    rewardedAd = Ads::create(AdFormat::Rewarded, RewardedVideoId);
    subscribeRewarded();
    rewardedAd->load({});
}

void MobAdsNetwork::ShowRewardedAd(std::function<void()> Success, std::function<void()> Fail) {
    // Stored before the switch is checked, so that a refusal can answer through failAction as
    // well.
    successAction = std::move(Success);
    failAction = std::move(Fail);
    if (refusedBecauseSwitchedOff("rewarded")) {
        if (failAction) failAction();
        return;
    }
    if (rewardedAd && rewardedAd->isLoaded()) {
        rewardedAd->show();
        return;
    }
    bool existed = rewardedAd != nullptr;
    // The fail callback is taken before a new load may replace it with its own answer.
    std::function<void()> fail = failAction;
    if (networkReachable() && initialized && rewardedAdUsed) {
        CreateAndLoadRewardedAd();
        // The new load's failure must not call the fail callback a second time.
        failAction = nullptr;
    }
    if (fail) fail();
    if (existed) Log::info("Rewarded ad is not ready yet");
}

void MobAdsNetwork::ShowRewardedAd() {
    if (refusedBecauseSwitchedOff("rewarded")) return;
    if (rewardedAd && rewardedAd->isLoaded()) {
        rewardedAd->show();
        return;
    }
    Log::info("Rewarded ad is not ready yet");
    CreateAndLoadRewardedAd();
}

// ---- rewarded interstitial ----

void MobAdsNetwork::removeRewardedInterstitialEvents() {
    if (rewardedInterstitialAd) rewardedInterstitialAd->on = {};
}

void MobAdsNetwork::subscribeRewardedInterstitial() {
    Ad& ad = *rewardedInterstitialAd;
    ad.on.failedToShow = guarded([this](const std::string&) {
        removeRewardedInterstitialEvents();
        Log::info("Rewarded interstitial ad has failed to present.");
    });
    ad.on.opening = [] { Log::info("Rewarded interstitial ad has presented."); };
    ad.on.closed = guarded([this] {
        removeRewardedInterstitialEvents();
        CreateAndLoadRewardedInterstitialAd();
        Log::info("Rewarded interstitial ad has dismissed presentation.");
    });
    ad.on.paid = [](const std::string&, long) { Log::info("Rewarded interstitial ad has received a paid event."); };
    ad.on.earnedReward = [] { Log::info("Reward Interstitial"); };
}

void MobAdsNetwork::CreateAndLoadRewardedInterstitialAd() {
    // After a successful load both handles refer to the same ad; during a load only the pending
    // one is set. Emptying both makes ShowRewardedInterstitialAd() treat the format as not ready
    // until the new load succeeds.
    for (auto* old : {&rewardedInterstitialAd, &pendingRewardedInterstitial_})
        if (*old) {
            (*old)->destroy();
            old->reset();
        }
    auto ad = Ads::create(AdFormat::RewardedInterstitial, RewardedInterstitialId);
    // The handler is stored inside the ad, so capturing a shared_ptr would make the ad own itself
    // and never be freed. The pending handle keeps it alive during the load, and lock() gives null
    // if it was dropped meanwhile.
    std::weak_ptr<Ad> weak = ad;
    ad->on.loaded = guarded([this, weak] {
        rewardedInterstitialAd = weak.lock();
        // The handlers for showing are attached only now, when the ad has become the one that can
        // be shown.
        if (rewardedInterstitialAd) subscribeRewardedInterstitial();
    });
    ad->on.failedToLoad = [](const std::string&) { Log::info("Rewarded Interstitial Ad Not Loaded"); };
    pendingRewardedInterstitial_ = ad;
    ad->load({});
}

void MobAdsNetwork::ShowRewardedInterstitialAd() {
    if (refusedBecauseSwitchedOff("rewarded interstitial")) return;
    if (rewardedInterstitialAd) {
        rewardedInterstitialAd->show();
        return;
    }
    Log::info("Rewarded Interstitial ad is not ready yet");
    CreateAndLoadRewardedInterstitialAd();
}

// ---- app open ----

void MobAdsNetwork::subscribeAppOpen() {
    Ad& ad = *OpenAppAd;
    ad.on.closed = guarded([this] {
        Log::info("Closed app open ad");
        isShowingAd = false;
        // An app-open ad is used for one showing, so the next is loaded as soon as this one
        // closes.
        LoadAppOpenAd();
    });
    ad.on.failedToShow = [](const std::string& message) {
        Log::info("Failed to present the ad (reason: " + message + ")");
    };
    ad.on.opening = guarded([this] {
        Log::info("Displayed app open ad");
        isShowingAd = true;
    });
    ad.on.impression = [] { Log::info("Recorded ad impression"); };
}

void MobAdsNetwork::LoadAppOpenAd() {
    for (auto* old : {&OpenAppAd, &pendingAppOpen_})
        if (*old) {
            (*old)->destroy();
            old->reset();
        }
    auto ad = Ads::create(AdFormat::AppOpen, AppOpenId, engine::AdSize::FullScreen, engine::AdPosition::Center,
                          engine::AdOrientation::Portrait);
    std::weak_ptr<Ad> weak = ad;
    ad->on.loaded = guarded([this, weak] {
        OpenAppAd = weak.lock();
        if (!OpenAppAd) return;
        subscribeAppOpen();
        // The lifetime counts from the finished load, not from the request, and uses the
        // replaceable clock that IsAdAvailable() reads too.
        loadTime = now();
    });
    ad->on.failedToLoad = [](const std::string& message) {
        Log::info("Failed to load the ad. (reason: " + message + ")");
    };
    pendingAppOpen_ = ad;
    ad->load({});
}

// The limit itself is excluded: an ad loaded at 10:00 is available at 13:59, and no longer at
// 14:00.
bool MobAdsNetwork::IsAdAvailable() const { return OpenAppAd && now() - loadTime < kAppOpenLifetime; }

void MobAdsNetwork::ShowAppOpenAd() {
    if (refusedBecauseSwitchedOff("app open")) return;
    if (!IsAdAvailable() || isShowingAd) return;
    if (!OpenAppAd) {
        Log::error("App open ad is not ready yet.");
        LoadAppOpenAd();
        return;
    }
    OpenAppAd->show();
}

// ---- native ----

void MobAdsNetwork::RequestNativeAd() {
    if (nativeAd) nativeAd->destroy();
    nativeAd = Ads::create(AdFormat::Native, NativeId);
    nativeAd->on.loaded = guarded([this] {
        Log::info("Native ad loaded.");
        // Only raises a flag; the panel is filled in the next frameStep(), so scene objects are
        // changed in the frame step and not inside the ad's callback.
        nativeAdLoaded = true;
    });
    nativeAd->on.failedToLoad = guarded([this](const std::string& message) {
        Log::info("Native ad failed to load: " + message);
        if (networkReachable() && initialized) RequestNativeAd();
    });
    nativeAd->load({});
}

void MobAdsNetwork::frameStep() {
    if (!nativeAdLoaded) return;
    // Cleared before filling, so each load fills the panel once.
    nativeAdLoaded = false;
    fillNativePanel();
}

void MobAdsNetwork::fillNativePanel() {
    if (!nativeAd) return;
    const engine::NativeAdAssets& assets = nativeAd->nativeAssets();
    // An empty path gives no picture and no warning; a picture that fails to load gives a warning
    // and a null texture, and the rest of the panel is still filled.
    auto picture = [this](const std::string& path) -> std::shared_ptr<const engine::Sprite> {
        if (path.empty()) return nullptr;
        std::string error;
        auto sprite = engine::Sprite::load(engine().content(), path, &error);
        if (!sprite) Log::warning("The native ad's picture " + path + " cannot be shown (" + error + ")");
        return sprite;
    };
    if (adIcon) adIcon->texture = picture(assets.iconImage);
    if (adChoices) adChoices->texture = picture(assets.adChoicesLogo);
    if (adHeadline) adHeadline->text = assets.headline;
    if (adAdvertiser) adAdvertiser->text = assets.advertiser;
    if (adCallToAction) adCallToAction->text = assets.callToAction;
    std::vector<std::string> clickable;
    // Clicks are registered by scene path, and parts not bound in the scene are left out.
    auto add = [&clickable](engine::Component* c) {
        if (c) clickable.push_back(c->sceneObject().path());
    };
    add(adIcon.get());
    add(adChoices.get());
    add(adHeadline.get());
    add(adCallToAction.get());
    add(adAdvertiser.get());
    nativeAd->registerClickableObjects(clickable);
    if (adNativePanel) adNativePanel->setActive(true);
}

void MobAdsNetwork::ShowNativeAd() {
    if (refusedBecauseSwitchedOff("native")) return;
    // Switches the canvas only. The panel inside it is made active separately by
    // fillNativePanel(), so both must have happened before the ad can be seen.
    if (nativeAdCanvas) nativeAdCanvas->setEnabled(true);
}

void MobAdsNetwork::HideNativeAd() {
    if (nativeAdCanvas) nativeAdCanvas->setEnabled(false);
}

// ---- store ----

void MobAdsNetwork::RateUs() {
    const engine::AppSettings& app = engine::Platform::appSettings();
    // The name set in the scene wins over the app's own.
    std::string package = PackageName.empty() ? app.packageName : PackageName;
    engine::GrownUpGate::openLink(app.storeLinkPrefix + package);
}

PLAYHOUSE_REGISTER_COMPONENT(MobAdsNetwork)

}  // namespace playhouse
