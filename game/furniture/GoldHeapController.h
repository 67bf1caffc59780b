#pragma once
// A heap of gold in the dragon's cave: a press on its collider plays the clink and sprays
// coins, where the finger is when `followFinger`, else where the scene put the spray.
//
// The clink plays once a press (as a one-shot when `audio` is set, else the own source's clip).

#include "engine/core/Reflection.h"
#include "engine/particles/ParticleSystem.h"
#include "game/core/Assets.h"

namespace playhouse {

class GoldHeapController : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> coin;
    bool followFinger = false;
    AudioClipRef audio;

    static void reflect(engine::ClassBuilder<GoldHeapController>& c);

    void onStart() override;
    void onPress() override;
};

}  // namespace playhouse
