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

    // ---- for the save service ----
    // True while off (the next tap switches on).
    bool savedState() const { return touchCount; }
    // Brings back a saved state after the start step: taps once when the saved state differs
    // from the state now (so a switcher that starts on and was saved on stays on), without
    // leaving the camera pan locked.
    void RestoreState(bool savedTouchCount);

    bool isOn() const { return !touchCount; }
    engine::AudioSource* audioSource() const { return audioSourceObject.get(); }

private:
    engine::Ref<engine::AudioSource> audioSourceObject;
    engine::RoutineHandle soundTimer_;
};

}  // namespace playhouse
