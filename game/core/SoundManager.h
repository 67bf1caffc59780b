#pragma once
// The sound service of a play scene: one source for overlapping one-shot effects and one for a
// single looping sound.

#include "engine/audio/AudioSource.h"
#include "engine/core/Reflection.h"
#include "game/core/Assets.h"

namespace playhouse {

class SoundManager : public engine::Component {
public:
    // The sound service of the current scene (the last one created wins).
    static engine::Ref<SoundManager> instance;

    engine::Ref<engine::AudioSource> effectSource;
    engine::Ref<engine::AudioSource> loopSource;
    AudioClipRef buttonClick;

    static void reflect(engine::ClassBuilder<SoundManager>& c);

    void onCreated() override;

    // Plays `x` once over whatever the effect source already plays.
    void PlayEffect(const AudioClipRef& x);
    // The loop source plays `x` from its start, replacing any loop.
    void PlayLoop(const AudioClipRef& x);
    // Stops the loop source and clears its clip.
    void StopLoop();

    // Plays `x` through the current scene's service, if the scene has one.
    static void playEffect(const AudioClipRef& x);
};

}  // namespace playhouse
