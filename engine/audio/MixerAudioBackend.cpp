#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/StderrCapture.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr int kChannels = 32;  // voices heard at once; more overlap than the game ever asks for

int mixerVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

// Said once, when the device fails to open; plays on a silent backend say nothing more.
void reportSilent(const std::string& why) {
    Log::warning("audio: cannot open the audio device (" + why + "); sounds are silent");
}

}  // namespace

MixerAudioBackend::MixerAudioBackend() {
    // The sound libraries print their own lines while they look for a device (several when
    // there is none): they go to the log, and the terminal gets the one line below.
    StderrCapture chatter;
    auto keepChatter = [&chatter] {
        for (const std::string& line : chatter.finish()) Log::info("audio library: " + line);
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        keepChatter();
        reportSilent(SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        keepChatter();
        reportSilent(Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    keepChatter();
    open_ = true;
    Mix_AllocateChannels(kChannels);
    channelVoice_.assign(kChannels, 0);
}

MixerAudioBackend::~MixerAudioBackend() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& [clip, cached] : chunks_) Mix_FreeChunk(cached.chunk);
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioBackend::chunkOf(const std::shared_ptr<const AudioClip>& clip) {
    auto it = chunks_.find(clip.get());
    if (it != chunks_.end()) {
        if (it->second.clip.lock() == clip) return it->second.chunk;
        Mix_FreeChunk(it->second.chunk);  // a clip that is gone, whose address came back
        chunks_.erase(it);
    }
    // Chunks of clips that nobody holds any more are freed when a new one is decoded.
    std::erase_if(chunks_, [](auto& entry) {
        if (!entry.second.clip.expired()) return false;
        Mix_FreeChunk(entry.second.chunk);
        return true;
    });
    const auto& bytes = clip->bytes();
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!chunk) {
        Log::error("audio clip \"" + clip->path + "\": cannot decode (" + Mix_GetError() + ")");
        return nullptr;
    }
    chunks_[clip.get()] = {clip, chunk};
    return chunk;
}

int MixerAudioBackend::channelOf(int voice) const {
    auto it = std::find(channelVoice_.begin(), channelVoice_.end(), voice);
    return it == channelVoice_.end() ? -1 : static_cast<int>(it - channelVoice_.begin());
}

void MixerAudioBackend::startVoice(const VoiceStart& start) {
    if (!open_) return;
    Mix_Chunk* chunk = chunkOf(start.clip);
    if (!chunk) return;
    // A channel is free when its voice was let go, even if its last samples are still fading out.
    int channel = -1;
    for (int c = 0; c < kChannels && channel < 0; ++c)
        if (channelVoice_[c] == 0 && !Mix_Playing(c)) channel = c;
    for (int c = 0; c < kChannels && channel < 0; ++c)
        if (channelVoice_[c] == 0) channel = c;
    if (channel < 0) {
        if (!warnedNoChannel_) Log::warning("audio: all " + std::to_string(kChannels) + " channels busy; a sound is dropped");
        warnedNoChannel_ = true;
        return;
    }
    Mix_Volume(channel, mixerVolume(start.volume));
    if (Mix_PlayChannel(channel, chunk, start.loop ? -1 : 0) < 0) {
        Log::error("audio clip \"" + start.clip->path + "\": cannot play (" + Mix_GetError() + ")");
        return;
    }
    channelVoice_[channel] = start.voice;
}

void MixerAudioBackend::stopVoice(int voice) {
    int channel = channelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    channelVoice_[channel] = 0;
}

void MixerAudioBackend::voiceEnded(int voice) {
    int channel = channelOf(voice);
    if (channel >= 0) channelVoice_[channel] = 0;
}

void MixerAudioBackend::pauseVoice(int voice) {
    if (int channel = channelOf(voice); channel >= 0) Mix_Pause(channel);
}

void MixerAudioBackend::resumeVoice(int voice) {
    if (int channel = channelOf(voice); channel >= 0) Mix_Resume(channel);
}

void MixerAudioBackend::setVoiceVolume(int voice, float volume) {
    if (int channel = channelOf(voice); channel >= 0) Mix_Volume(channel, mixerVolume(volume));
}

void MixerAudioBackend::setListenerVolume(float volume) {
    if (open_) Mix_MasterVolume(mixerVolume(volume));
}

}  // namespace engine
