#pragma once
// App-open ads on their own, without the ad manager: a plain singleton (not a component),
// made on first use. An ad expires four hours after it loaded.

#include <chrono>
#include <memory>

#include "engine/ads/Ads.h"

namespace playhouse {

class AppOpenAdManager {
public:
    static constexpr const char* AD_UNIT_ID = "sample-unit/app-open";

    static AppOpenAdManager& Instance();
    // Forgets the singleton (tests).
    static void resetInstance();

    std::shared_ptr<engine::Ad> ad;
    bool isShowingAd = false;
    std::chrono::system_clock::time_point loadTime{};

    bool IsAdAvailable() const;
    void LoadAd();
    void ShowAdIfAvailable();

private:
    std::shared_ptr<engine::Ad> loading_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace playhouse
