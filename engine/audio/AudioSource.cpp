/*
 * Turns the calls on a source into voices of the AudioSystem and notes about what was asked. Only
 * the voice id of the clip is kept here; one-shots are reached through the per-source calls of the
 * system, such as stopVoicesOf. Starting a sound ends a pause first, and disabling stops the
 * voices and resets both the voice id and the pause flag, so nothing is left to resume when the
 * source is enabled again.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

void AudioSource::reflect(ClassBuilder<AudioSource>& c) {
    c.field("clip", &AudioSource::clip_);
    c.field("volume", &AudioSource::volume_);
    c.field("loop", &AudioSource::loop_);
    c.field("playOnAwake", &AudioSource::playOnAwake_);
    c.method("Play", &AudioSource::play);
    c.method("Stop", &AudioSource::stop);
    c.method("Pause", &AudioSource::pause);
    c.method("UnPause", &AudioSource::unpause);
}
PLAYHOUSE_REGISTER_COMPONENT(AudioSource)

AudioSystem& AudioSource::audio() const { return engine().system<AudioSystem>(); }

void AudioSource::setClip(std::shared_ptr<const AudioClip> clip) {
    // Setting the same clip again must not cut off its playback.
    if (clip == clip_) return;
    if (clipVoice_) {
        audio().stopVoice(clipVoice_);
        clipVoice_ = 0;
    }
    clip_ = std::move(clip);
    warnedNoClip_ = false;
}

void AudioSource::play() {
    if (!isActiveAndEnabled()) {
        Log::warning("AudioSource on \"" + sceneObject().path() + "\": cannot play while disabled or inactive");
        return;
    }
    if (!clip_) {
        if (!warnedNoClip_) Log::warning("AudioSource on \"" + sceneObject().path() + "\": play without a clip");
        warnedNoClip_ = true;
        return;
    }
    AudioSystem& system = audio();
    // The old clip voice is stopped before the resume, so that lifting a pause brings back only
    // the one-shots.
    if (clipVoice_) system.stopVoice(clipVoice_);
    if (paused_) unpauseQuietly(system);
    clipVoice_ = system.startVoice(*this, clip_, loop_, 1, false);
    system.note(AudioEventKind::Play, this, clip_.get(), volume_, loop_);
}

void AudioSource::playOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale) {
    if (!clip) {
        Log::warning("AudioSource on \"" + sceneObject().path() + "\": one-shot without a clip");
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::warning("AudioSource on \"" + sceneObject().path() + "\": cannot play while disabled or inactive");
        return;
    }
    AudioSystem& system = audio();
    if (paused_) unpauseQuietly(system);
    // A negative scale becomes 0. There is no upper limit here, so a scale of 2 passes through.
    volumeScale = std::max(volumeScale, 0.0f);
    system.startVoice(*this, clip, false, volumeScale, true);
    // The note carries the product, while the voice above was given the scale alone: source volume
    // 0.5 with scale 0.5 is noted as 0.25.
    system.note(AudioEventKind::OneShot, this, clip.get(), volume_ * volumeScale);
}

void AudioSource::stop() {
    AudioSystem& system = audio();
    system.stopVoicesOf(*this);
    clipVoice_ = 0;
    paused_ = false;
    // Noted even when nothing was playing, unlike the stop in onDisabled.
    system.note(AudioEventKind::Stop, this, clip_.get(), volume_);
}

void AudioSource::pause() {
    // A repeated pause returns here, so it adds no second event.
    if (paused_) return;
    AudioSystem& system = audio();
    paused_ = true;
    system.pauseVoicesOf(*this);
    system.note(AudioEventKind::Pause, this, clip_.get(), volume_);
}

void AudioSource::unpause() {
    if (!paused_) return;
    AudioSystem& system = audio();
    unpauseQuietly(system);
    system.note(AudioEventKind::Unpause, this, clip_.get(), volume_);
}

void AudioSource::unpauseQuietly(AudioSystem& system) {
    paused_ = false;
    system.resumeVoicesOf(*this);
}

bool AudioSource::isPlaying() const {
    AudioSystem* system = engine().systemIfCreated<AudioSystem>();
    return system && system->anyVoicePlaying(*this);
}

float AudioSource::time() const {
    AudioSystem* system = engine().systemIfCreated<AudioSystem>();
    return system && clipVoice_ ? system->voiceTime(clipVoice_) : 0;
}

void AudioSource::setVolume(float volume) {
    volume = std::clamp(volume, 0.0f, 1.0f);
    // Compared after clamping, so asking for 1.5 on a source at 1 changes nothing and notes no
    // event.
    if (volume == volume_) return;
    volume_ = volume;
    AudioSystem& system = audio();
    system.updateVolumeOf(*this);
    system.note(AudioEventKind::Volume, this, clip_.get(), volume_);
}

void AudioSource::onEnabled() {
    // Later enablings return here, so a source that was disabled and enabled again does not start
    // by itself.
    if (awakeDone_) return;
    awakeDone_ = true;
    // A volume from the scene file is taken as it is; keep it in range.
    volume_ = std::clamp(volume_, 0.0f, 1.0f);
    if (playOnAwake_ && clip_) play();
}

void AudioSource::onDisabled() {
    AudioSystem* system = engine().systemIfCreated<AudioSystem>();
    if (!system) return;
    // A stop is noted only if stopVoicesOf reports true, so disabling an idle source need not add
    // an event.
    if (system->stopVoicesOf(*this)) system->note(AudioEventKind::Stop, this, clip_.get(), volume_);
    clipVoice_ = 0;
    paused_ = false;
}

void AudioSource::onDestroyed() {
    // Stops the voices without a note of its own.
    if (AudioSystem* system = engine().systemIfCreated<AudioSystem>()) system->stopVoicesOf(*this);
    clipVoice_ = 0;
}

}  // namespace engine
