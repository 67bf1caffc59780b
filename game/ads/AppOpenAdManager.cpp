/*
 * Keeps one app-open ad ready and shows it on request, through a single instance built on first
 * use. LoadAd starts a request whose loaded callback fills `ad` and stamps `loadTime`;
 * ShowAdIfAvailable shows that ad, and its closing or failure to show drops it and requests the
 * next.
 */
#include "game/ads/AppOpenAdManager.h"

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "game/ads/MobAdsNetwork.h"
#include "game/ads/NoAds.h"

namespace playhouse {

using engine::Log;

namespace {
std::unique_ptr<AppOpenAdManager>& slot() {
    static std::unique_ptr<AppOpenAdManager> s;
    return s;
}
const bool resetRegistered = engine::StaticReset::add([] { AppOpenAdManager::resetInstance(); });
}  // namespace

AppOpenAdManager& AppOpenAdManager::Instance() {
    if (!slot()) slot() = std::make_unique<AppOpenAdManager>();
    return *slot();
}

void AppOpenAdManager::resetInstance() {
    if (slot()) {
        *slot()->alive_ = false;
        if (slot()->ad) slot()->ad->destroy();
        if (slot()->loading_) slot()->loading_->destroy();
    }
    slot().reset();
}

// Age is checked on use, with no timer: an ad loaded at 10:00 is available until just before 14:00
// and refused from then on.
bool AppOpenAdManager::IsAdAvailable() const { return ad && MobAdsNetwork::now() - loadTime < std::chrono::hours(4); }

void AppOpenAdManager::LoadAd() {
    if (loading_) loading_->destroy();
    loading_ = engine::Ads::create(engine::AdFormat::AppOpen, AD_UNIT_ID, engine::AdSize::FullScreen,
                                   engine::AdPosition::Center, engine::AdOrientation::Portrait);
    // Callbacks can outlive the manager, so each tests this weak handle before touching `this`.
    std::weak_ptr<bool> alive = alive_;
    // Weak because the callback is stored in the ad itself; a shared pointer there would make the
    // ad keep itself alive.
    std::weak_ptr<engine::Ad> weak = loading_;
    loading_->on.loaded = [this, alive, weak] {
        if (alive.expired()) return;
        ad = weak.lock();
        loadTime = MobAdsNetwork::now();
    };
    // A failed load is only logged: `ad` and `loadTime` stay as they were, and no retry starts
    // here.
    loading_->on.failedToLoad = [](const std::string& message) {
        Log::info("Failed to load the ad. (reason: " + message + ")");
    };
    loading_->load({});
}

void AppOpenAdManager::ShowAdIfAvailable() {
    if (!IsAdAvailable() || isShowingAd || adsSwitchedOff()) return;
    std::weak_ptr<bool> alive = alive_;
    ad->on.closed = [this, alive] {
        if (alive.expired()) return;
        Log::info("Closed app open ad");
        ad.reset();
        isShowingAd = false;
        LoadAd();
    };
    ad->on.failedToShow = [this, alive](const std::string& message) {
        if (alive.expired()) return;
        Log::info("Failed to present the ad (reason: " + message + ")");
        ad.reset();
        LoadAd();
    };
    ad->on.opening = [this, alive] {
        if (alive.expired()) return;
        Log::info("Displayed app open ad");
        isShowingAd = true;
    };
    ad->on.impression = [] { Log::info("Recorded ad impression"); };
    ad->on.paid = [](const std::string& currency, long value) {
        Log::info("Received paid event. (currency: " + currency + ", value: " + std::to_string(value));
    };
    ad->show();
}

}  // namespace playhouse
