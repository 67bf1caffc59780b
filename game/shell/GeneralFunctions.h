#pragma once
// One-line helpers that a scene's buttons and animation events call: praise (a random cheer,
// task sound and sparkle burst), switching an object's collider, animation or visibility, a
// pulsing scale, a direct scene load and a fade-out. Where a list is empty its part of the
// praise is left out: nothing plays and nothing breaks. The burst is a copy of its template put
// at the main camera's position (the middle of the view), shown even when the template is kept
// hidden in the scene, and removed once it has burst.

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Reflection.h"
#include "engine/particles/ParticleSystem.h"
#include "game/core/Assets.h"

namespace playhouse {

class GeneralFunctions : public engine::Component {
public:
    static engine::Ref<GeneralFunctions> instance;

    std::vector<engine::Ref<engine::AudioSource>> taskSounds;
    std::vector<AudioClipRef> soundsAppreciation;
    std::vector<engine::Ref<engine::ParticleSystem>> particlesAppreciation;

    static constexpr float kPulseSeconds = 0.6f;

    static void reflect(engine::ClassBuilder<GeneralFunctions>& c);

    void onCreated() override;

    // `a` == 0 means off, anything else on.
    void turnColider(engine::SceneObject* myObject, int a);
    void turnAnimation(engine::SceneObject* myObject, int a);
    void objectVisibility(engine::SceneObject* myObject, int a);
    void objectBlink(engine::SceneObject* myObject, int a);

    void yahoo();
    void randomSound();
    void NextButtonWithoutBlack(std::string scene);
    void startFading();

private:
    engine::Routine fadeOut();
};

}  // namespace playhouse
