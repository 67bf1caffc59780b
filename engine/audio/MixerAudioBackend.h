#pragma once
// The audio backend of the desktop program: our own mixer on SDL's default audio device.
// Clips are decoded once (WAV by SDL, OGG by stb_vorbis) to 16-bit stereo at the device's
// rate; the device's callback adds up the voices that play, each at its volume, times the
// listener volume. (A mixer of our own instead of SDL_mixer: that library loads a dozen codec
// libraries the game never uses.)
//
// Opening the device may fail (no sound card, no audio server): the backend then stays silent,
// says so once in the log, and everything else behaves as with sound. Without a sound card,
// SDL_AUDIODRIVER=dummy gives a device that plays into nothing.

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/VoiceMix.h"

namespace engine {

class MixerAudioBackend : public AudioBackend {
public:
    // At most this many voices sound at once; a further one is dropped (and said once).
    static constexpr size_t kMaxVoices = 32;

    MixerAudioBackend();
    ~MixerAudioBackend() override;

    // True when a device is open and sounds are heard.
    bool isOpen() const { return device_ != 0; }

    void startVoice(const VoiceStart& start) override;
    void stopVoice(int voice) override;
    void voiceEnded(int voice) override;
    void pauseVoice(int voice) override;
    void setOutputPaused(bool paused) override;
    void resumeVoice(int voice) override;
    void setVoiceVolume(int voice, float volume) override;
    void setListenerVolume(float volume) override;
    const char* name() const override { return "mixer"; }

private:
    using Samples = std::vector<int16_t>;  // interleaved stereo at the device's rate
    struct Decoded {
        std::weak_ptr<const AudioClip> clip;  // detects a freed clip whose address was reused
        std::shared_ptr<const Samples> samples;
    };
    std::shared_ptr<const Samples> samplesOf(const std::shared_ptr<const AudioClip>& clip);
    static void fill(void* self, Uint8* stream, int bytes);

    SDL_AudioDeviceID device_ = 0;
    SDL_AudioSpec spec_{};
    bool warnedNoVoice_ = false;
    std::unordered_map<const AudioClip*, Decoded> decoded_;
    // Shared with the device's thread: only under SDL_LockAudioDevice.
    std::vector<MixVoice> playing_;
    float listenerVolume_ = 1;
};

}  // namespace engine
