#pragma once
// An audio source: plays its clip (once or looping) and one-shots of any clip over it.
//
// Scene fields: "clip" (content path or null), "volume" (0..1, default 1), "loop" (default
// false), "playOnAwake" (default true: the clip starts when the component is first enabled).
//
// What a source plays sounds at  volume × one-shot scale × the global listener volume
// (AudioListener); with the listener volume at 0 nothing is heard, but sources keep playing
// silently, as they would with the sound turned down.
//
// Sound time is real time: the global time scale does not slow or pause sounds. A source that
// is disabled, deactivated or destroyed stops everything it plays. All calls are main-thread
// only and safe from any component hook.

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Reflection.h"

namespace engine {

class AudioSystem;

class AudioSource : public Component {
public:
    static void reflect(ClassBuilder<AudioSource>& c);

    // ---- the clip ----
    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    // Changing the clip stops the clip that plays (one-shots play on).
    void setClip(std::shared_ptr<const AudioClip> clip);
    void clearClip() { setClip(nullptr); }

    // ---- playing ----
    // Starts the clip from its beginning, replacing what the clip part of this source played
    // (one-shots play on). Without a clip, or on a source that is not active and enabled,
    // nothing plays and a warning names the object.
    void play();
    // Plays `clip` once over whatever this source already plays, at volume × volumeScale.
    // Several one-shots overlap. The source's own clip is not changed.
    void playOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale = 1);
    // Stops the clip and every one-shot of this source.
    void stop();
    // Holds the clip and the one-shots where they are; unpause() goes on from there, and so do
    // play() and playOneShot().
    void pause();
    void unpause();

    // True while the clip or a one-shot of this source sounds (false while paused; true for a
    // looping clip until it is stopped; true with the listener volume at 0).
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // Seconds into the clip that plays (0 when none plays).
    float time() const;

    // ---- settings ----
    float volume() const { return volume_; }
    // Clamped to 0..1; applies at once to what plays.
    void setVolume(float volume);
    bool loop() const { return loop_; }
    // Applies to the next play().
    void setLoop(bool loop) { loop_ = loop; }
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool play) { playOnAwake_ = play; }

    // ---- hooks ----
    void onEnabled() override;
    void onDisabled() override;
    void onDestroyed() override;

private:
    AudioSystem& audio() const;
    void unpauseQuietly(AudioSystem& system);

    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1;
    bool loop_ = false;
    bool playOnAwake_ = true;

    bool awakeDone_ = false;  // playOnAwake is honoured at the first enabling only
    bool paused_ = false;
    bool warnedNoClip_ = false;
    int clipVoice_ = 0;  // the voice of the clip in the audio system, 0 when none
};

}  // namespace engine
