#pragma once
// Something the child switches on and off with each tap: a set of objects (a lamp's light, a
// television picture) or a set of particle systems with their sound (running water, a flame).
// A particle switcher that does not loop plays a one-shot burst on every tap instead, its sound
// stopped after the first system's duration.
//
// Driven by the engine's press reports on the switcher's own collider; the camera does not pan
// while the press lasts.
//
// `touchCount` is the state the save service keeps: true = off (the next tap switches on),
// false = on.

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Reflection.h"
#include "engine/particles/ParticleSystem.h"
#include "game/core/Assets.h"

namespace playhouse {

class SwitcherObject : public engine::Component {
public:
    // ---- scene values, in declaration order ----
    bool isParticleSystemBased = false;
    std::vector<engine::Ref<engine::SceneObject>> arrayOfToTurnOn;
    bool isAlreadyOn = false;
    std::vector<engine::Ref<engine::ParticleSystem>> arrayOfParticleSystems;
    bool isParticleLoopBased = true;
    AudioClipRef tappingSound;
    bool touchCount = true;

    static void reflect(engine::ClassBuilder<SwitcherObject>& c);

    void onStart() override;
    void onPress() override { OnPressed(); }
    void onRelease() override { OnReleased(); }

    // One tap: switches on or off (or plays the burst again).
    void OnPressed();
    void OnReleased();
    // Stops the switcher's sound after `timer` seconds of game time.
    engine::Routine TurnOffSoundAfterTime(float timer);

    // For the save service, by name: brings back a saved `touchCount` after the start step. The
    // switcher turns over when the saved state differs from the state now (so one that starts
    // on and was saved on stays on). A restore is no tap: no tap sound (a running effect's own
    // sound does run again with it), and the camera pan is left as it was.
    void RestoreState(bool savedTouchCount);

    engine::AudioSource* audioSource() const { return audioSourceObject.get(); }

private:
    void toggle(bool withTapSound);

    engine::Ref<engine::AudioSource> audioSourceObject;
    engine::RoutineHandle soundTimer_;
};

}  // namespace playhouse
