#pragma once
// The folder named by --data-dir: it holds the stored settings, every place's state file and the
// log, so a name that cannot hold them would lose what the child did. Checked before the game
// starts.

#include <filesystem>
#include <string>

namespace playhouse::app {

// "" when `folder` is, or can be made into, a folder for the game's files and a file can be
// written in it; else why not, in a few words. Refused: a name of blanks only, a name starting
// with "-" (a mistyped option), the root folder, something that is not a folder.
std::string whyNotADataFolder(const std::filesystem::path& folder);

}  // namespace playhouse::app
