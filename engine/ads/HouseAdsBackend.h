#pragma once
// The desktop's ads: house ads of our own, drawn from content/art/shell, that promote the
// game's own places. Nothing is fetched and nothing leaves the app; every load succeeds.
//
// Like a real network made for children it decides whether a full-screen ad may come now
// (AdFrequency.h, with the app's AdFrequencyRules): an ad that may not is answered
// failedToShow and stays loaded for a later show.
//
// A full-screen ad (interstitial, rewarded, app open) is a card over a dimmed screen on a canvas
// above everything else, the whole card fitted inside every window shape. Its close button is
// there at once, wholly inside the card's top right corner, or its top left while a finger that
// was already on the screen when the ad came is held near the top right, so that it never
// closes the ad by accident. The back key closes the ad at any time (and the scene below does not hear it). A
// rewarded ad earns its reward only when closed after kRewardSeconds. A tap on the ad's picture
// is its click-through: it goes through the grown-up gate (GrownUpGate.h) to the app's store
// page, and the ad hears leftApplication.
// While a full-screen ad is on screen the game under it is paused (time scale 0), as a phone
// pauses an app under an ad: the loading screen waits, and no game starts under the card. Closing
// it gives the game back the time scale it had.
// A banner is a strip at the bottom of the screen that catches no touches.

#include <memory>
#include <string>
#include <vector>

#include "engine/ads/AdFrequency.h"
#include "engine/ads/Ads.h"
#include "engine/core/Ref.h"

namespace engine {

class SceneObject;

class HouseAdsBackend : public AdsBackend {
public:
    static constexpr float kRewardSeconds = 3;
    // How near (screen pixels) a held finger may be to a corner before the button moves away.
    static constexpr float kFingerClearance = 220;

    explicit HouseAdsBackend(AdFrequencyRules rules = {}) : frequency_(std::move(rules)) {}

    void initialize(const AdsConfiguration& configuration, std::function<void()> completed) override;
    void load(const std::shared_ptr<Ad>& ad, const AdRequest& request) override;
    void show(const std::shared_ptr<Ad>& ad) override;
    void hide(const std::shared_ptr<Ad>& ad) override;
    void destroy(const std::shared_ptr<Ad>& ad) override;
    void frame(Engine& engine) override;

    // The ad on screen: its root object (tests look at it), or nullptr.
    SceneObject* card() const { return card_.get(); }
    SceneObject* closeButton() const { return close_.get(); }
    const AdFrequency& frequency() const { return frequency_; }

private:
    void buildCard(Engine& engine);
    void closeCard(bool earnReward);
    void placeCloseButton(Engine& engine);
    bool rewardEarned() const;

    std::weak_ptr<Ad> showing_;
    Ref<SceneObject> card_;
    Ref<SceneObject> close_;
    double shownAt_ = -1;
    bool avoidFinger_ = false;
    float timeScaleUnder_ = 1;  // the game's time scale when the ad came
    AdFrequency frequency_;
    std::vector<std::pair<std::weak_ptr<Ad>, Ref<SceneObject>>> banners_;
};

}  // namespace engine
