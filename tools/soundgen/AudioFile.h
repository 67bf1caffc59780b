#pragma once
// Writing samples to files the engine plays: 16-bit mono WAV, or Ogg Vorbis for music.

#include <filesystem>
#include <string>

#include "tools/soundgen/Synth.h"

namespace soundgen {

// False with a reason in `error` when the file cannot be written.
bool writeWav(const std::filesystem::path& file, const Samples& samples, std::string& error);
// `serial` names the Ogg stream; a fixed one keeps the file the same from run to run.
bool writeOgg(const std::filesystem::path& file, const Samples& samples, int serial, std::string& error);
// By the file's extension (.wav or .ogg).
bool writeAudio(const std::filesystem::path& file, const Samples& samples, std::string& error);

}  // namespace soundgen
