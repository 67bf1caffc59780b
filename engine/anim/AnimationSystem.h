#pragma once
// Steps every active and enabled animation controller once a frame, in the animation phase, in
// the order they were enabled.

#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class AnimationController;

class AnimationSystem : public EngineSystem {
public:
    static constexpr FramePhase kPhase = FramePhase::Animation;

    explicit AnimationSystem(Engine&) {}

    void step(Engine& engine) override;

    // Called by the controllers when they are enabled and disabled.
    void add(AnimationController& controller);
    void remove(AnimationController& controller);

private:
    std::vector<Ref<AnimationController>> controllers_;
};

}  // namespace engine
