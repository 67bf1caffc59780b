#pragma once
// The text form of the stored settings: one JSON object of integer values under string keys,
//   { "ConsentSet": 1, "FirstTimeGamePlay": 1 }
// Keys are written in sorted order so that the same settings always give the same file.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine {

using SettingsValues = std::map<std::string, int>;

// Reads the file's text into `out`. Returns false, with `out` empty and a short reason, when the
// text is not a JSON object or any value is not an integer that fits an int.
bool parseSettingsText(std::string_view text, SettingsValues& out, std::string& reason);

std::string formatSettingsText(const SettingsValues& values);

// No real settings file comes near this size; a larger one is refused unread.
inline constexpr size_t kMaxSettingsFileBytes = 64 * 1024;

// Reads the settings file's text. Only a regular file of at most kMaxSettingsFileBytes is read;
// anything else (a FIFO, a device or a link to one, a folder, a larger file) is refused at once,
// without waiting for a writer or reading without end. False with a short reason on refusal or
// a read error.
bool readSettingsFile(const std::filesystem::path& path, std::string& text, std::string& reason);

}  // namespace engine
