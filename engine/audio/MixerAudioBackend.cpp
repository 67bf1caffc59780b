#include "engine/audio/MixerAudioBackend.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/StderrCapture.h"
#include "engine/core/Log.h"

// Only the declarations: the decoder itself is in the stb library.
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace engine {

namespace {

// Said once, when the device fails to open; plays on a silent backend say nothing more.
void reportSilent(const std::string& why) {
    Log::warning("audio: cannot open the audio device (" + why + "); sounds are silent");
}

// Locks the device's callback out for the life of the guard.
class DeviceLock {
public:
    explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) {
        if (device_) SDL_LockAudioDevice(device_);
    }
    ~DeviceLock() {
        if (device_) SDL_UnlockAudioDevice(device_);
    }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    SDL_AudioDeviceID device_;
};

// `bytes` of sound in `format`, `channels`, `rate` as 16-bit stereo at `deviceRate`.
bool convert(const void* bytes, size_t size, SDL_AudioFormat format, int channels, int rate, int deviceRate,
             std::vector<int16_t>& out) {
    SDL_AudioStream* stream = SDL_NewAudioStream(format, static_cast<Uint8>(channels), rate, AUDIO_S16SYS, 2, deviceRate);
    if (!stream) return false;
    bool ok = SDL_AudioStreamPut(stream, bytes, static_cast<int>(size)) == 0 && SDL_AudioStreamFlush(stream) == 0;
    if (ok) {
        out.resize(static_cast<size_t>(SDL_AudioStreamAvailable(stream)) / sizeof(int16_t));
        int got = SDL_AudioStreamGet(stream, out.data(), static_cast<int>(out.size() * sizeof(int16_t)));
        ok = got >= 0;
        out.resize(ok ? static_cast<size_t>(got) / sizeof(int16_t) / 2 * 2 : 0);
    }
    SDL_FreeAudioStream(stream);
    return ok;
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
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &MixerAudioBackend::fill;
    want.userdata = this;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &spec_, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    keepChatter();
    if (device_ == 0) {
        reportSilent(SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    SDL_PauseAudioDevice(device_, 0);
}

MixerAudioBackend::~MixerAudioBackend() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<const MixerAudioBackend::Samples> MixerAudioBackend::samplesOf(const std::shared_ptr<const AudioClip>& clip) {
    auto it = decoded_.find(clip.get());
    if (it != decoded_.end()) {
        if (it->second.clip.lock() == clip) return it->second.samples;
        decoded_.erase(it);  // a clip that is gone, whose address came back
    }
    // Sounds of clips that nobody holds any more are let go when a new one is decoded.
    std::erase_if(decoded_, [](auto& entry) { return entry.second.clip.expired(); });

    const auto& bytes = clip->bytes();
    auto samples = std::make_shared<Samples>();
    bool ok = false;
    std::string why = "not WAV or OGG";
    if (bytes.size() >= 4 && std::equal(bytes.begin(), bytes.begin() + 4, "OggS")) {
        int channels = 0, rate = 0;
        short* decoded = nullptr;
        int frames = stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &channels, &rate, &decoded);
        if (frames > 0 && decoded) {
            ok = convert(decoded, static_cast<size_t>(frames) * static_cast<size_t>(channels) * sizeof(short), AUDIO_S16SYS,
                         channels, rate, spec_.freq, *samples);
        }
        std::free(decoded);
        why = "the OGG cannot be decoded";
    } else {
        SDL_AudioSpec format{};
        Uint8* buffer = nullptr;
        Uint32 length = 0;
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        if (SDL_LoadWAV_RW(rw, 1, &format, &buffer, &length)) {
            ok = convert(buffer, length, format.format, format.channels, format.freq, spec_.freq, *samples);
            SDL_FreeWAV(buffer);
        } else {
            why = SDL_GetError();
        }
    }
    if (!ok) {
        Log::error("audio clip \"" + clip->path + "\": cannot decode (" + why + ")");
        return nullptr;
    }
    decoded_[clip.get()] = {clip, samples};
    return samples;
}

void MixerAudioBackend::startVoice(const VoiceStart& start) {
    if (device_ == 0) return;
    auto samples = samplesOf(start.clip);
    if (!samples || samples->empty()) return;
    DeviceLock lock(device_);
    if (playing_.size() >= kMaxVoices) {
        if (!warnedNoVoice_) Log::warning("audio: " + std::to_string(kMaxVoices) + " sounds play at once; a sound is dropped");
        warnedNoVoice_ = true;
        return;
    }
    playing_.push_back({start.voice, std::move(samples), 0, start.loop, false, std::clamp(start.volume, 0.0f, 1.0f)});
}

void MixerAudioBackend::stopVoice(int voice) {
    DeviceLock lock(device_);
    std::erase_if(playing_, [voice](const MixVoice& p) { return p.voice == voice; });
}

void MixerAudioBackend::voiceEnded(int voice) { stopVoice(voice); }

void MixerAudioBackend::pauseVoice(int voice) {
    DeviceLock lock(device_);
    for (MixVoice& p : playing_)
        if (p.voice == voice) p.paused = true;
}

void MixerAudioBackend::setOutputPaused(bool paused) {
    if (device_) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

void MixerAudioBackend::resumeVoice(int voice) {
    DeviceLock lock(device_);
    for (MixVoice& p : playing_)
        if (p.voice == voice) p.paused = false;
}

void MixerAudioBackend::setVoiceVolume(int voice, float volume) {
    DeviceLock lock(device_);
    for (MixVoice& p : playing_)
        if (p.voice == voice) p.volume = std::clamp(volume, 0.0f, 1.0f);
}

void MixerAudioBackend::setListenerVolume(float volume) {
    DeviceLock lock(device_);
    listenerVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

void MixerAudioBackend::fill(void* self, Uint8* stream, int bytes) {
    // On the device's thread, with the device locked by SDL. Sounds that end leave the list;
    // the audio system hears of it from its own clock.
    auto* backend = static_cast<MixerAudioBackend*>(self);
    mixVoices(backend->playing_, backend->listenerVolume_, reinterpret_cast<float*>(stream),
              bytes / static_cast<int>(sizeof(float) * 2));
}

}  // namespace engine
