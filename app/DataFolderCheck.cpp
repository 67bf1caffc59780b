/*
 * Tests a folder by trying it: the name is checked first, then the folder is created if needed,
 * and a small probe file is written and removed.
 */
#include "app/DataFolderCheck.h"

#include <unistd.h>

#include <fstream>

namespace playhouse::app {

namespace fs = std::filesystem;

std::string whyNotADataFolder(const fs::path& folder) {
    const std::string name = folder.string();
    if (name.find_first_not_of(" \t") == std::string::npos) return "a folder name cannot be only blanks";
    if (name.front() == '-')
        return "a folder name cannot start with \"-\" (write ./" + name + " for a folder of that name)";
    std::error_code ec;
    // Compares the resolved path, so "/tmp/.." is recognised as the root too.
    const fs::path whole = fs::weakly_canonical(fs::absolute(folder, ec), ec);
    if (!ec && whole == whole.root_path())
        return "the root folder cannot hold the game's files; name a folder of its own";
    if (fs::exists(folder, ec) && !fs::is_directory(folder, ec)) return "it is not a folder";
    // Creates parents as well and reports no error for an existing folder.
    fs::create_directories(folder, ec);
    if (ec) return "it cannot be created (" + ec.message() + ")";
    // The process number keeps two copies checking the same folder from sharing a probe.
    const fs::path probe = folder / (".playhouse-write-check-" + std::to_string(getpid()));
    const bool written = static_cast<bool>(std::ofstream(probe) << "ok\n");
    fs::remove(probe, ec);
    return written ? "" : "nothing can be written in it";
}

}  // namespace playhouse::app
