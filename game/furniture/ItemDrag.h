#pragma once
// A springy toy that comes to life while held: it plays its animation, its particles, its
// sound (faded out over 0.5 s after release) and the scene's "Drag Sound", shows its indicator
// only while held, and flies or jumps back on release (SpringBackDrag).

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "game/furniture/SpringBackDrag.h"

namespace playhouse {

class ItemDrag : public SpringBackDrag {
public:
    std::vector<engine::Ref<engine::SceneObject>> itemsToInteractWith;
    engine::Ref<engine::ParticleSystem> particlesOnTap;
    engine::Ref<engine::AudioSource> audioOnInteraction;

    static constexpr float kFadeSeconds = 0.5f;

    static void reflect(engine::ClassBuilder<ItemDrag>& c);

    void frameStep() override;

protected:
    bool animateWhileHeld() const override { return true; }
    void pressExtras() override;
    void releaseExtras() override;
};

}  // namespace playhouse
