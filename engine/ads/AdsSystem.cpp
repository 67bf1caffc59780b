/*
 * The backend runs before delivery, so events it queues arrive that same frame.
 */
#include "engine/ads/AdsSystem.h"

#include "engine/ads/Ads.h"

namespace engine {

void AdsSystem::step(Engine& engine) {
    Ads::noteActiveScene(engine.activeSceneName());
    Ads::frame(engine);
    Ads::deliverPending();
}

}  // namespace engine
