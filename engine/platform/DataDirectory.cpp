/*
 * Works out the path of the per-user data folder without creating anything; the environment lookup
 * only gathers values for the pure function.
 */
#include "engine/platform/DataDirectory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace engine {

std::filesystem::path desktopDataDirectory(const char* xdgDataHome, const char* home, std::string_view folderName) {
    // A relative XDG_DATA_HOME is invalid and must be ignored.
    if (xdgDataHome && xdgDataHome[0] == '/') return std::filesystem::path(xdgDataHome) / folderName;
    if (home && home[0] != '\0') return std::filesystem::path(home) / ".local" / "share" / folderName;
    return std::filesystem::path(folderName);
}

std::filesystem::path desktopDataDirectoryFromEnvironment(std::string_view folderName) {
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset. With no user entry either, the result is relative unless
    // XDG_DATA_HOME is absolute.
    if (!home || home[0] == '\0') {
        if (const passwd* user = ::getpwuid(::getuid())) home = user->pw_dir;
    }
    return desktopDataDirectory(std::getenv("XDG_DATA_HOME"), home, folderName);
}

}  // namespace engine
