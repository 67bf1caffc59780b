#pragma once
// The ad unit ids the app asks for, one setting per format. The values are the sample units
// that every backend answers in tests and on the desktop; a release build sets its own.

#include <string>
#include <vector>

namespace engine {

struct AdUnits {
    std::string banner = "sample-unit/banner";
    std::string rewarded = "sample-unit/rewarded";
    std::string rewardedInterstitial = "sample-unit/rewarded-interstitial";
    std::string appOpen = "sample-unit/app-open";
    std::string native = "sample-unit/native";
    // The interstitial waterfall, tried in order.
    std::vector<std::string> interstitials{"sample-unit/interstitial-1", "sample-unit/interstitial-2",
                                           "sample-unit/interstitial-3"};
};

inline const AdUnits& defaultAdUnits() {
    static const AdUnits units;
    return units;
}

}  // namespace engine
