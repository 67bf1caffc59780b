#pragma once
// How often an ad network made for children lets a full-screen ad (interstitial, rewarded, app
// open) come up: never before the child has played a while in this run, at most one in any
// kMinSecondsBetween seconds, and never while a mini-game is being played. Banners and native ads
// are not counted. All times are real seconds of the running app.
//
// The backend tells it the active scene every frame (noteFrame) and asks it before it shows an ad
// (refusal); a shown ad is noted (noteShown). Which scenes are the app's shell (no play there)
// and which are mini-games is the app's to say, in AdFrequencyRules.

#include <set>
#include <string>

namespace engine {

struct AdFrequencyRules {
    static constexpr double kMinSecondsBetween = 180;
    static constexpr double kPlayBeforeFirstAd = 60;

    // Scenes in which the child does not play (menu, loading screen): time there is no play.
    std::set<std::string> shellScenes;
    // Scenes in which no full-screen ad comes.
    std::set<std::string> miniGameScenes;
    double minSecondsBetween = kMinSecondsBetween;
    double playBeforeFirstAd = kPlayBeforeFirstAd;
};

class AdFrequency {
public:
    explicit AdFrequency(AdFrequencyRules rules = {}) : rules_(std::move(rules)) {}

    const AdFrequencyRules& rules() const { return rules_; }
    void setRules(AdFrequencyRules rules) { rules_ = std::move(rules); }

    // One frame of `seconds` real seconds went by in `scene`.
    void noteFrame(const std::string& scene, double seconds);
    // "" when a full-screen ad may come now in `scene` at real time `now`, else why not.
    std::string refusal(const std::string& scene, double now) const;
    void noteShown(double now);

    double playSeconds() const { return playSeconds_; }

private:
    AdFrequencyRules rules_;
    double playSeconds_ = 0;
    double lastShownAt_ = -1;
};

}  // namespace engine
