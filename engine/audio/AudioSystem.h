#pragma once
// The audio system of an engine: the voices of every audio source, their clock, the listener
// volume and the backend that makes them heard.
//
// Reached through engine.system<AudioSystem>(). It starts with the headless backend (tests and
// headless runs); the desktop program calls useMixer() once, before the first scene loads.
//
// Voices run on real time (Time::unscaledTime): a clip of d seconds started in frame n has
// ended in the first frame whose real time is at least d later; the time scale does not touch
// it. Stepped in its own phase after drawing (FramePhase::Audio), where voices that have ended
// are let go.

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Engine.h"

namespace engine {

class AudioSource;

class AudioSystem : public EngineSystem {
public:
    static constexpr FramePhase kPhase = FramePhase::Audio;

    explicit AudioSystem(Engine& engine);
    ~AudioSystem() override;

    void step(Engine& engine) override;
    // In the background every sound stands still (the clock of the voices is the engine's real
    // time, which stands still too) and goes on from there when the app comes back.
    void onAppBackground(Engine& engine, bool inBackground) override;
    bool outputPaused() const { return outputPaused_; }

    // ---- backend ----
    // Replaces the backend; what plays is stopped first.
    void useBackend(std::unique_ptr<AudioBackend> backend);
    // Our mixer on the default device; false (and one log line) when the device cannot be
    // opened, in which case sounds stay silent and everything else goes on.
    bool useMixer();
    AudioBackend& backend() { return *backend_; }

    // ---- listener ----
    float listenerVolume() const { return listenerVolume_; }
    void setListenerVolume(float volume);

    // ---- used by AudioSource ----
    // Starts a voice of `clip` for `source`; returns its id (never 0).
    int startVoice(AudioSource& source, std::shared_ptr<const AudioClip> clip, bool loop, float volumeScale,
                   bool oneShot);
    void stopVoice(int voice);
    // Stops every voice of the source; returns true when one was playing.
    bool stopVoicesOf(const AudioSource& source);
    void pauseVoicesOf(const AudioSource& source);
    void resumeVoicesOf(const AudioSource& source);
    // Applies the source's volume to its voices.
    void updateVolumeOf(const AudioSource& source);
    bool isVoicePlaying(int voice) const;
    // A voice of the source sounds (not paused, not ended).
    bool anyVoicePlaying(const AudioSource& source) const;
    // Seconds into the voice (0 when it is gone).
    float voiceTime(int voice) const;
    // Passes a request to the backend's record.
    void note(AudioEventKind kind, const AudioSource* source, const AudioClip* clip, float volume, bool loop = false);

    // Voices that have not ended yet (paused ones included).
    size_t voiceCount() const;

private:
    struct Voice {
        int id = 0;
        const AudioSource* source = nullptr;
        std::shared_ptr<const AudioClip> clip;
        bool loop = false;
        bool oneShot = false;
        float volumeScale = 1;
        bool paused = false;
        double playedBefore = 0;  // seconds played up to the last pause
        double resumedAt = 0;     // real time of the last start or unpause
    };
    double now() const;
    double positionOf(const Voice& v) const;
    bool hasEnded(const Voice& v) const;
    Voice* find(int id);
    const Voice* find(int id) const;
    void endFinishedVoices();

    Engine& engine_;
    std::unique_ptr<AudioBackend> backend_;
    std::vector<Voice> voices_;
    int nextVoiceId_ = 1;
    float listenerVolume_ = 1;
    bool outputPaused_ = false;
};

}  // namespace engine
