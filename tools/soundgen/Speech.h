#pragma once
// Spoken words through the espeak-ng speech synthesiser, when it is installed.

#include <filesystem>
#include <string>

namespace soundgen {

struct Voice {
    std::string name = "en";  // an espeak-ng voice
    int wordsPerMinute = 140; // slow and clear, for small children
    int pitch = 60;           // 0..99
};

// Writes `text` spoken as a WAV file. False with a reason when espeak-ng is missing or fails.
bool speak(const std::string& text, const std::filesystem::path& file, const Voice& voice, std::string& error);

}  // namespace soundgen
