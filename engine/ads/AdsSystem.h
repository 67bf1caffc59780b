#pragma once
// Delivers the ads layer's events on the main thread, once a frame, in its own phase right after the input
// (before the frame steps), and lets the backend draw and close its ads. Created by the ads
// layer as soon as an ad or the initialisation is asked for.

#include "engine/core/Engine.h"

namespace engine {

class AdsSystem : public EngineSystem {
public:
    static constexpr FramePhase kPhase = FramePhase::Ads;
    explicit AdsSystem(Engine&) {}
    void step(Engine& engine) override;
};

}  // namespace engine
