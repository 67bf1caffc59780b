#pragma once
// Where the app keeps its files (stored settings, the scene state files).

#include <filesystem>
#include <string_view>

namespace engine {

// The desktop's per-user app data folder: $XDG_DATA_HOME/<folderName> when XDG_DATA_HOME is an
// absolute path, else $HOME/.local/share/<folderName>; with no home at all, <folderName> in
// the current folder. `xdgDataHome` and `home` are the environment's values (nullptr = unset).
std::filesystem::path desktopDataDirectory(const char* xdgDataHome, const char* home, std::string_view folderName);

// The same, read from this process's environment (and the user database when HOME is unset).
std::filesystem::path desktopDataDirectoryFromEnvironment(std::string_view folderName);

}  // namespace engine
