#pragma once
// A sound clip: a WAV or OGG file of the content folder, kept in memory as the encoded bytes.
//
// Clips are assets: scene fields of type std::shared_ptr<const AudioClip> read a content path
// ("audio/pop.wav") and clips with the same file are shared. The duration is read from the file
// itself, so it is known with or without an audio device.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/ContentFiles.h"

namespace engine {

class LoadContext;

class AudioClip {
public:
    // The content path as written in scene files ("audio/pop.wav"); the dump writes it back.
    std::string path;

    // The file name without folder and extension ("pop").
    std::string name() const;
    // Length of one pass through the clip, in seconds.
    float duration() const { return duration_; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    // The encoded file, as read from disk (the playing backend decodes it).
    const std::vector<uint8_t>& bytes() const { return bytes_; }

    // The clip at `path` below the content folder of `ctx` (an absolute path is taken as is).
    // Shared with every other field that names the same file. On a missing or unreadable file
    // the reason is logged and nullptr is returned.
    static std::shared_ptr<const AudioClip> loadAsset(const std::string& path, LoadContext& ctx);
    // The clip at the content path `file` of `content`, named `path` in messages and dumps.
    static std::shared_ptr<const AudioClip> load(const ContentFiles& content, const std::string& file,
                                                 const std::string& path);
    // The clip of a file on disk, named `path` in messages and dumps (tools and tests).
    static std::shared_ptr<const AudioClip> loadFile(const std::filesystem::path& file, const std::string& path);
    // A clip from bytes already in memory; nullptr (and a log line) when they are not WAV or OGG.
    static std::shared_ptr<const AudioClip> fromBytes(std::vector<uint8_t> bytes, const std::string& path);

private:
    std::vector<uint8_t> bytes_;
    float duration_ = 0;
    int sampleRate_ = 0;
    int channels_ = 0;
};

}  // namespace engine
