/*
 * Takes the encoded bytes of a WAV or Ogg Vorbis file, measures length, rate and channels, and
 * keeps them with the bytes in a shared clip. loadAsset and loadFile only choose where to read
 * from; both end in load, which asks the cache, reads the file and passes it to fromBytes. A clip
 * is built only when its format could be read, so callers get a complete clip, or null with a line
 * in the log.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <fstream>
#include <iterator>
#include <map>

#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"

// Only the declarations: the decoder itself is in the stb library. Included last, as it
// declares short names that clash with other headers.
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace engine {

namespace {

struct Format {
    float duration = 0;
    int sampleRate = 0;
    int channels = 0;
};

// Compares up to the closing zero of `magic`; data that ends too early does not match. "WAVE" at
// offset 8 needs at least 12 bytes.
bool startsWith(const std::vector<uint8_t>& bytes, const char* magic, size_t offset = 0) {
    for (size_t i = 0; magic[i]; ++i)
        if (offset + i >= bytes.size() || bytes[offset + i] != static_cast<uint8_t>(magic[i])) return false;
    return true;
}

// SDL decodes every WAV encoding it plays (PCM, float, ADPCM), so its reading gives the length.
bool readWav(const std::vector<uint8_t>& bytes, Format& out, std::string& why) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_AudioSpec format{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close `rw`, on failure too.
    if (!SDL_LoadWAV_RW(rw, 1, &format, &samples, &length)) {
        why = SDL_GetError();
        return false;
    }
    // The samples served only to learn `length`; the clip keeps the encoded bytes.
    SDL_FreeWAV(samples);
    int frameBytes = SDL_AUDIO_BITSIZE(format.format) / 8 * format.channels;
    if (format.freq <= 0 || frameBytes <= 0) {
        why = "no sample rate or channels";
        return false;
    }
    out.sampleRate = format.freq;
    out.channels = format.channels;
    // 16-bit stereo has 2 * 2 = 4 bytes a frame, so 176400 bytes are 44100 frames, 1 s at 44100
    // Hz. The whole-number division drops an incomplete last frame.
    out.duration = static_cast<float>(static_cast<double>(length / static_cast<Uint32>(frameBytes)) / format.freq);
    return true;
}

bool readOgg(const std::vector<uint8_t>& bytes, Format& out, std::string& why) {
    int error = 0;
    stb_vorbis* v = stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &error, nullptr);
    if (!v) {
        why = "not a readable Ogg Vorbis stream (error " + std::to_string(error) + ")";
        return false;
    }
    stb_vorbis_info info = stb_vorbis_get_info(v);
    out.sampleRate = static_cast<int>(info.sample_rate);
    out.channels = info.channels;
    // Has to come before the close, which frees `v`.
    out.duration = stb_vorbis_stream_length_in_seconds(v);
    stb_vorbis_close(v);
    return true;
}

// Clips shared by their full file path; a clip lives as long as a field holds it.
std::map<std::string, std::weak_ptr<const AudioClip>>& cache() {
    static std::map<std::string, std::weak_ptr<const AudioClip>> clips;
    return clips;
}

}  // namespace

std::string AudioClip::name() const { return std::filesystem::path(path).stem().string(); }

std::shared_ptr<const AudioClip> AudioClip::fromBytes(std::vector<uint8_t> bytes, const std::string& path) {
    Format format;
    std::string why;
    bool ok = false;
    // The bytes decide, not the file extension. RIFF files hold other kinds of data too, hence the
    // second test.
    if (startsWith(bytes, "RIFF") && startsWith(bytes, "WAVE", 8)) ok = readWav(bytes, format, why);
    else if (startsWith(bytes, "OggS")) ok = readOgg(bytes, format, why);
    else why = "not a WAV or OGG file";
    if (!ok) {
        Log::error("audio clip \"" + path + "\": " + why);
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->path = path;
    // Moved only now, as the readers work on `bytes` in place.
    clip->bytes_ = std::move(bytes);
    clip->duration_ = format.duration;
    clip->sampleRate_ = format.sampleRate;
    clip->channels_ = format.channels;
    return clip;
}

// `file` finds the data and the cache entry; `path` only names the clip and its log lines, so a
// cached clip keeps the path of its first load.
std::shared_ptr<const AudioClip> AudioClip::load(const ContentFiles& content, const std::string& file,
                                                 const std::string& path) {
    std::string key = content.where(file);
    auto& clips = cache();
    // An expired entry counts as a miss and is replaced below.
    if (auto it = clips.find(key); it != clips.end())
        if (auto clip = it->second.lock()) return clip;

    std::string why;
    auto text = content.read(file, &why);
    if (!text) {
        Log::error("audio clip \"" + path + "\": cannot open " + key + " (" + why + ")");
        return nullptr;
    }
    auto clip = fromBytes(std::vector<uint8_t>(text->begin(), text->end()), path);
    if (clip) clips[key] = clip;
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::loadFile(const std::filesystem::path& file, const std::string& path) {
    return load(*ContentFiles::folder(file.parent_path()), file.filename().string(), path);
}

std::shared_ptr<const AudioClip> AudioClip::loadAsset(const std::string& path, LoadContext& ctx) {
    std::filesystem::path file(path);
    if (file.is_absolute() || !ctx.content) return loadFile(file, path);
    return load(*ctx.content, path, path);
}

}  // namespace engine
