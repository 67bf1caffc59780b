#pragma once
// The desktop's ads: house ads of our own, drawn from content/art/shell, that promote the
// game's own places. Nothing is fetched and nothing leaves the app; every load succeeds.
//
// A full-screen ad (interstitial, rewarded, app open) is a card over a dimmed screen on a canvas
// above everything else. Its close button appears after kCloseDelaySeconds of real time (within
// 5 seconds), at the card's top right, or at its top left while the child's finger is held near
// the top right, so that a finger already on the screen never closes the ad by accident. The back
// key closes the ad at any time (and the scene below does not hear it). A rewarded ad earns its
// reward only when closed once its close button is there.
// A banner is a strip at the bottom of the screen that catches no touches.

#include <memory>
#include <string>
#include <vector>

#include "engine/ads/Ads.h"
#include "engine/core/Ref.h"

namespace engine {

class SceneObject;

class HouseAdsBackend : public AdsBackend {
public:
    static constexpr float kCloseDelaySeconds = 3;
    // How near (screen pixels) a held finger may be to a corner before the button moves away.
    static constexpr float kFingerClearance = 220;

    void initialize(const AdsConfiguration& configuration, std::function<void()> completed) override;
    void load(const std::shared_ptr<Ad>& ad, const AdRequest& request) override;
    void show(const std::shared_ptr<Ad>& ad) override;
    void hide(const std::shared_ptr<Ad>& ad) override;
    void destroy(const std::shared_ptr<Ad>& ad) override;
    void frame(Engine& engine) override;

    // The ad on screen: its root object (tests look at it), or nullptr.
    SceneObject* card() const { return card_.get(); }
    SceneObject* closeButton() const { return close_.get(); }

private:
    void buildCard(Engine& engine);
    void closeCard(bool earnReward);
    void placeCloseButton(Engine& engine);

    std::weak_ptr<Ad> showing_;
    Ref<SceneObject> card_;
    Ref<SceneObject> close_;
    double shownAt_ = -1;
    bool closeShown_ = false;
    std::vector<std::pair<std::weak_ptr<Ad>, Ref<SceneObject>>> banners_;
};

}  // namespace engine
