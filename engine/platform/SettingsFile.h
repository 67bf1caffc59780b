#pragma once
// The text form of the stored settings: one JSON object of integer values under string keys,
//   { "ConsentSet": 1, "FirstTimeGamePlay": 1 }
// Keys are written in sorted order so that the same settings always give the same file.

#include <map>
#include <string>
#include <string_view>

namespace engine {

using SettingsValues = std::map<std::string, int>;

// Reads the file's text into `out`. Returns false, with `out` empty and a short reason, when the
// text is not a JSON object or any value is not an integer that fits an int.
bool parseSettingsText(std::string_view text, SettingsValues& out, std::string& reason);

std::string formatSettingsText(const SettingsValues& values);

}  // namespace engine
