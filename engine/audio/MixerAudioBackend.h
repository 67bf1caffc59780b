#pragma once
// The audio backend of the desktop program: SDL_mixer on the default audio device.
//
// Opening the device may fail (no sound card, no audio server): the backend then stays silent,
// says so once in the log, and everything else behaves as with sound. Without a sound card,
// SDL_AUDIODRIVER=dummy gives a device that plays into nothing.

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

class MixerAudioBackend : public AudioBackend {
public:
    MixerAudioBackend();
    ~MixerAudioBackend() override;

    // True when a device is open and sounds are heard.
    bool isOpen() const { return open_; }

    void startVoice(const VoiceStart& start) override;
    void stopVoice(int voice) override;
    void voiceEnded(int voice) override;
    void pauseVoice(int voice) override;
    void resumeVoice(int voice) override;
    void setVoiceVolume(int voice, float volume) override;
    void setListenerVolume(float volume) override;
    const char* name() const override { return "SDL_mixer"; }

private:
    struct CachedChunk {
        std::weak_ptr<const AudioClip> clip;  // detects a freed clip whose address was reused
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* chunkOf(const std::shared_ptr<const AudioClip>& clip);
    // The channel that still plays `voice`, or -1.
    int channelOf(int voice) const;

    bool open_ = false;
    bool warnedNoChannel_ = false;
    std::unordered_map<const AudioClip*, CachedChunk> chunks_;
    std::vector<int> channelVoice_;  // by channel: the voice it plays, 0 when free
};

}  // namespace engine
