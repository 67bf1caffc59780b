/*
 * Keeps the voices of every source and works out from the engine's real time alone where each one
 * is and whether it has ended. Starts, stops, pauses and volumes go out to the backend, but no
 * position is ever read back, so timing is the same with or without a device. Ended voices stay in
 * the list until the next step, which is why queries test for the end themselves instead of
 * trusting that a listed voice still plays.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/core/Log.h"

namespace engine {

AudioSystem::AudioSystem(Engine& engine) : engine_(engine), backend_(std::make_unique<HeadlessAudioBackend>()) {
    AudioLog::clear();
}

AudioSystem::~AudioSystem() {
    for (const Voice& v : voices_) backend_->stopVoice(v.id);
    voices_.clear();
    backend_.reset();
    AudioLog::clear();
}

void AudioSystem::step(Engine&) { endFinishedVoices(); }

void AudioSystem::useBackend(std::unique_ptr<AudioBackend> backend) {
    for (const Voice& v : voices_) backend_->stopVoice(v.id);
    voices_.clear();
    backend_ = std::move(backend);
    // The new backend knows nothing of the volume set earlier, so it is handed over here. Voice
    // ids keep counting up across the change, so an id held from before finds no voice.
    backend_->setListenerVolume(listenerVolume_);
}

bool AudioSystem::useMixer() {
    auto mixer = std::make_unique<MixerAudioBackend>();
    bool open = mixer->isOpen();
    useBackend(std::move(mixer));
    return open;
}

void AudioSystem::setListenerVolume(float volume) {
    volume = std::clamp(volume, 0.0f, 1.0f);
    // Compared after clamping: asking for 1.5 while the volume is 1 changes nothing and leaves no
    // record.
    if (volume == listenerVolume_) return;
    listenerVolume_ = volume;
    backend_->setListenerVolume(volume);
    note(AudioEventKind::ListenerVolume, nullptr, nullptr, volume);
}

void AudioSystem::onAppBackground(Engine& /*engine*/, bool inBackground) {
    outputPaused_ = inBackground;
    backend_->setOutputPaused(inBackground);
}

double AudioSystem::now() const { return engine_.time().unscaledTime; }

// Paused after 2 s, resumed at real time 10 and asked at 11.5, a voice is at 2 + 1.5 = 3.5 s.
// While paused it stays at 2.
double AudioSystem::positionOf(const Voice& v) const { return v.playedBefore + (v.paused ? 0 : now() - v.resumedAt); }

bool AudioSystem::hasEnded(const Voice& v) const { return !v.loop && positionOf(v) >= v.clip->duration(); }

AudioSystem::Voice* AudioSystem::find(int id) {
    for (Voice& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

const AudioSystem::Voice* AudioSystem::find(int id) const {
    for (const Voice& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

void AudioSystem::endFinishedVoices() {
    std::erase_if(voices_, [this](const Voice& v) {
        if (!hasEnded(v)) return false;
        // The mixer drops the voice here too, in case its own playback lags behind this clock.
        backend_->voiceEnded(v.id);
        return true;
    });
}

int AudioSystem::startVoice(AudioSource& source, std::shared_ptr<const AudioClip> clip, bool loop, float volumeScale,
                            bool oneShot) {
    Voice v;
    v.id = nextVoiceId_++;
    v.source = &source;
    v.clip = std::move(clip);
    v.loop = loop;
    v.oneShot = oneShot;
    v.volumeScale = volumeScale;
    v.resumedAt = now();
    backend_->startVoice({v.id, v.clip, loop, source.volume() * volumeScale});
    voices_.push_back(std::move(v));
    return voices_.back().id;
}

void AudioSystem::stopVoice(int voice) {
    auto it = std::find_if(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
    // An id whose voice has already ended and been removed is normal here and does nothing.
    if (it == voices_.end()) return;
    backend_->stopVoice(voice);
    voices_.erase(it);
}

bool AudioSystem::stopVoicesOf(const AudioSource& source) {
    bool wasPlaying = false;
    std::erase_if(voices_, [&](const Voice& v) {
        if (v.source != &source) return false;
        // A voice that has ended but is still listed is removed as well, yet does not count as
        // playing.
        wasPlaying = wasPlaying || (!v.paused && !hasEnded(v));
        backend_->stopVoice(v.id);
        return true;
    });
    return wasPlaying;
}

void AudioSystem::pauseVoicesOf(const AudioSource& source) {
    for (Voice& v : voices_) {
        if (v.source != &source || v.paused) continue;
        // Must come before the flag is set: once paused, positionOf leaves out the time since the
        // last resume.
        v.playedBefore = positionOf(v);
        v.paused = true;
        backend_->pauseVoice(v.id);
    }
}

void AudioSystem::resumeVoicesOf(const AudioSource& source) {
    for (Voice& v : voices_) {
        if (v.source != &source || !v.paused) continue;
        v.paused = false;
        // Without a fresh start time, the length of the pause would count as played.
        v.resumedAt = now();
        backend_->resumeVoice(v.id);
    }
}

void AudioSystem::updateVolumeOf(const AudioSource& source) {
    // Each voice keeps its own scale, so a source at 0.5 with a one-shot scaled by 0.5 sounds at
    // 0.25.
    for (const Voice& v : voices_)
        if (v.source == &source) backend_->setVoiceVolume(v.id, source.volume() * v.volumeScale);
}

bool AudioSystem::isVoicePlaying(int voice) const {
    const Voice* v = find(voice);
    return v && !v->paused && !hasEnded(*v);
}

bool AudioSystem::anyVoicePlaying(const AudioSource& source) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const Voice& v) { return v.source == &source && !v.paused && !hasEnded(v); });
}

float AudioSystem::voiceTime(int voice) const {
    const Voice* v = find(voice);
    if (!v || hasEnded(*v)) return 0;
    double t = positionOf(*v);
    double d = v->clip->duration();
    // The position of a loop grows without end: 7 s into a 3 s clip reads as 1 s. A clip of zero
    // length is left out because fmod by 0 gives NaN.
    if (v->loop && d > 0) t = std::fmod(t, d);
    return static_cast<float>(t);
}

size_t AudioSystem::voiceCount() const {
    return static_cast<size_t>(std::count_if(voices_.begin(), voices_.end(), [this](const Voice& v) { return !hasEnded(v); }));
}

void AudioSystem::note(AudioEventKind kind, const AudioSource* source, const AudioClip* clip, float volume, bool loop) {
    AudioEvent e;
    e.kind = kind;
    if (clip) {
        e.clip = clip->path;
        e.clipName = clip->name();
    }
    if (source) e.source = source->sceneObject().path();
    e.frame = engine_.time().frameCount;
    e.time = now();
    e.volume = volume;
    e.listenerVolume = listenerVolume_;
    e.loop = loop;
    backend_->note(e);
}

}  // namespace engine
