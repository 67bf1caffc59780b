#pragma once
// A sand castle on the beach of the playground: a tap on "sand castle" knocks it down ("Castle
// Destroy") while the heap of sand rises ("Build"); a tap on "sand layer" builds it again
// ("Castle Build", "Mud Destroy"). Both taps play the sound and the sand puff.
//
// `objects`: entry 0 the castle, entry 1 the sand heap (each with an animation controller); a
// shorter list plays what it can and says so once at start.

#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/core/Reflection.h"
#include "game/core/Assets.h"

namespace playhouse {

class SandCastleController : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> objects;
    AudioClipRef audio;
    engine::Ref<engine::ParticleSystem> particles;

    static void reflect(engine::ClassBuilder<SandCastleController>& c);

    void onStart() override;
    void frameStep() override;

private:
    void play(size_t index, const char* state);
    void puff();
};

}  // namespace playhouse
