#pragma once
// The headless ads backend: it shows nothing, records every call, and answers the way a test
// tells it to. By default initialisation completes in the next frame and every load succeeds in
// the next frame while the platform reports the network reachable, and fails with "No network
// connection" while it does not. A shown ad opens at once and stays on screen until the test
// closes it (closeShowing), with or without the reward.
//
//   auto& ads = *engine::Ads::scripted();
//   ads.setLoadAnswer("sample-unit/interstitial-1", {ScriptedAdsBackend::Answer::Fail, "No fill"});
//   ads.setLoadAnswer(AdFormat::Rewarded, {ScriptedAdsBackend::Answer::Slow, "", 3.0f});
//   ... ads.calls() == {"initialize child-directed, ...", "load interstitial sample-unit/i0", ...}

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/ads/Ads.h"

namespace engine {

class ScriptedAdsBackend : public AdsBackend {
public:
    struct LoadAnswer {
        enum Kind { Succeed, Fail, Slow, Hold } kind = Succeed;
        std::string message;     // Fail: the error message
        float seconds = 0;       // Slow: real seconds before it loads
    };
    using Answer = LoadAnswer;

    // ---- what the test asks for ----
    void setLoadAnswer(const std::string& unitId, LoadAnswer answer) { byUnit_[unitId] = answer; }
    void setLoadAnswer(AdFormat format, LoadAnswer answer) { byFormat_[format] = answer; }
    // Initialisation waits until completeInitialization() when held.
    void holdInitialization(bool hold) { holdInit_ = hold; }
    void completeInitialization();
    // The native ad's assets handed out with every native load.
    void setNativeAssets(NativeAdAssets assets) { native_ = std::move(assets); }
    // Answers every load that was held (kind Hold) as loaded.
    void completeHeldLoads();
    // Closes the full-screen ad on screen (a rewarded one first earns its reward when asked).
    bool closeShowing(bool earnReward = true);

    // ---- what the test reads ----
    // Every call in order: "initialize <configuration>", "load <format> <unit id>[ keywords]",
    // "show <format> <unit id>", "hide ...", "destroy ...", "register <format> <names>".
    const std::vector<std::string>& calls() const { return calls_; }
    int count(const std::string& prefix) const;
    std::shared_ptr<Ad> showing() const { return showing_.lock(); }
    const std::optional<AdsConfiguration>& initializedWith() const { return initializedWith_; }

    // ---- AdsBackend ----
    void initialize(const AdsConfiguration& configuration, std::function<void()> completed) override;
    void load(const std::shared_ptr<Ad>& ad, const AdRequest& request) override;
    void show(const std::shared_ptr<Ad>& ad) override;
    void hide(const std::shared_ptr<Ad>& ad) override;
    void destroy(const std::shared_ptr<Ad>& ad) override;
    void registerClickable(const std::shared_ptr<Ad>& ad, const std::vector<std::string>& names) override;
    void frame(Engine& engine) override;

private:
    LoadAnswer answerFor(const Ad& ad) const;
    static std::string describe(const Ad& ad);

    std::map<std::string, LoadAnswer> byUnit_;
    std::map<AdFormat, LoadAnswer> byFormat_;
    std::vector<std::string> calls_;
    bool holdInit_ = false;
    std::function<void()> initCompleted_;
    std::optional<AdsConfiguration> initializedWith_;
    NativeAdAssets native_{"Come and play in the kitchen!", "Playhouse", "Play", "art/shell/ad_icon_kitchen.svg",
                           "art/shell/ad_choices.svg"};
    struct SlowLoad {
        std::weak_ptr<Ad> ad;
        double at;
    };
    std::vector<SlowLoad> slow_;
    std::vector<std::weak_ptr<Ad>> held_;
    std::weak_ptr<Ad> showing_;
    double now_ = 0;
};

}  // namespace engine
