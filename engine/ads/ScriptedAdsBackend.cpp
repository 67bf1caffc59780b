/*
 * Turns each backend call into a line of text for tests to compare, then queues the scripted
 * answer on the ad. Loads that are not answered at once wait in slow_, which frame() empties by
 * time, or in held_, which the test releases. Ads are held weakly throughout, so one dropped while
 * waiting is skipped without an event.
 */
#include "engine/ads/ScriptedAdsBackend.h"

#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"

namespace engine {

std::string ScriptedAdsBackend::describe(const Ad& ad) { return std::string(adFormatName(ad.format())) + " " + ad.unitId(); }

// Matches only at the start of a line: "load interstitial" counts the loads of that format, and an
// empty prefix counts every call.
int ScriptedAdsBackend::count(const std::string& prefix) const {
    int n = 0;
    for (const std::string& c : calls_) n += c.rfind(prefix, 0) == 0;
    return n;
}

void ScriptedAdsBackend::initialize(const AdsConfiguration& configuration, std::function<void()> completed) {
    calls_.push_back("initialize " + configuration.describe());
    initializedWith_ = configuration;
    initCompleted_ = std::move(completed);
    if (!holdInit_) completeInitialization();
}

void ScriptedAdsBackend::completeInitialization() {
    // The callback is taken out and cleared before it runs, so a second call does nothing and the
    // callback may itself start a new initialisation.
    if (auto done = std::move(initCompleted_)) {
        initCompleted_ = nullptr;
        done();
    }
}

// The most specific answer wins: one set for the unit hides one set for its format. An unreachable
// network overrides both, even Hold and Slow.
ScriptedAdsBackend::LoadAnswer ScriptedAdsBackend::answerFor(const Ad& ad) const {
    if (!isReachable(Platform::internetReachability())) return {LoadAnswer::Fail, "No network connection"};
    if (auto it = byUnit_.find(ad.unitId()); it != byUnit_.end()) return it->second;
    if (auto it = byFormat_.find(ad.format()); it != byFormat_.end()) return it->second;
    return {};
}

void ScriptedAdsBackend::load(const std::shared_ptr<Ad>& ad, const AdRequest& request) {
    std::string line = "load " + describe(*ad);
    for (const std::string& k : request.keywords) line += " " + k;
    calls_.push_back(line);
    LoadAnswer answer = answerFor(*ad);
    switch (answer.kind) {
        case LoadAnswer::Succeed: ad->deliverLoaded(ad->format() == AdFormat::Native ? native_ : NativeAdAssets{}); break;
        case LoadAnswer::Fail: ad->deliverFailedToLoad(answer.message); break;
        // now_ is the time of the last frame, so a 3 second answer given at 10.0 is due in the
        // first frame at 13.0 or later.
        case LoadAnswer::Slow: slow_.push_back({ad, now_ + answer.seconds}); break;
        case LoadAnswer::Hold: held_.push_back(ad); break;
    }
}

void ScriptedAdsBackend::completeHeldLoads() {
    auto held = std::move(held_);
    held_.clear();
    for (auto& weak : held)
        if (auto ad = weak.lock()) ad->deliverLoaded(ad->format() == AdFormat::Native ? native_ : NativeAdAssets{});
}

void ScriptedAdsBackend::show(const std::shared_ptr<Ad>& ad) {
    calls_.push_back("show " + describe(*ad));
    // Banners and native ads are not tracked, so closeShowing() cannot close them.
    if (coversScreen(ad->format())) showing_ = ad;
    ad->deliverOpening();
    ad->deliverImpression();
}

bool ScriptedAdsBackend::closeShowing(bool earnReward) {
    auto ad = showing_.lock();
    if (!ad) return false;
    showing_.reset();
    bool rewarded = ad->format() == AdFormat::Rewarded || ad->format() == AdFormat::RewardedInterstitial;
    if (rewarded && earnReward) ad->deliverEarnedReward();
    ad->deliverClosed();
    return true;
}

void ScriptedAdsBackend::hide(const std::shared_ptr<Ad>& ad) { calls_.push_back("hide " + describe(*ad)); }

void ScriptedAdsBackend::destroy(const std::shared_ptr<Ad>& ad) { calls_.push_back("destroy " + describe(*ad)); }

void ScriptedAdsBackend::registerClickable(const std::shared_ptr<Ad>& ad, const std::vector<std::string>& names) {
    std::string line = "register " + describe(*ad);
    for (const std::string& n : names) line += " " + n;
    calls_.push_back(line);
}

void ScriptedAdsBackend::frame(Engine& engine) {
    now_ = engine.time().unscaledTime;
    for (size_t i = 0; i < slow_.size();) {
        if (slow_[i].at > now_) {
            ++i;
            continue;
        }
        if (auto ad = slow_[i].ad.lock()) ad->deliverLoaded(ad->format() == AdFormat::Native ? native_ : NativeAdAssets{});
        // Erasing moves the next entry into place i, so i must not advance here.
        slow_.erase(slow_.begin() + static_cast<long>(i));
    }
}

}  // namespace engine
