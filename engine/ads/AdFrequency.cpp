/*
 * Sums play time frame by frame and keeps the time of the last ad; refusal weighs both against the
 * rules and changes neither.
 */
#include "engine/ads/AdFrequency.h"

#include <cmath>

namespace engine {

void AdFrequency::noteFrame(const std::string& scene, double seconds) {
    if (!scene.empty() && !rules_.shellScenes.contains(scene) && seconds > 0) playSeconds_ += seconds;
}

std::string AdFrequency::refusal(const std::string& scene, double now) const {
    if (rules_.miniGameScenes.contains(scene)) return "a mini-game is being played";
    // A negative lastShownAt_ means none shown yet, so play time stops mattering after the first.
    if (playSeconds_ < rules_.playBeforeFirstAd && lastShownAt_ < 0) return "the child has not played yet";
    if (lastShownAt_ >= 0 && now - lastShownAt_ < rules_.minSecondsBetween) {
        // Rounding up keeps the wait at 1 or more: 179.2 of 180 seconds gives 1.
        long wait = std::lround(std::ceil(rules_.minSecondsBetween - (now - lastShownAt_)));
        return "the last one came less than " + std::to_string(std::lround(rules_.minSecondsBetween)) +
               " seconds ago (" + std::to_string(wait) + " to wait)";
    }
    return "";
}

void AdFrequency::noteShown(double now) { lastShownAt_ = now; }

}  // namespace engine
