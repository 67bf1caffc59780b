#pragma once

#include <filesystem>
#include <string_view>

#include "nrbf/Result.h"

namespace nrbf {

// The state file of a scene: the data directory joined with the scene's name and ".dat" (the
// scene "Market" is stored in Market.dat). A name that could reach outside the directory or
// confuse a file system is refused with an error to log: an empty name, or one with a path
// separator ('/' or '\'), "..", or a control character.
Result<std::filesystem::path> sceneFilePath(const std::filesystem::path& dataDirectory, std::string_view sceneName);

}  // namespace nrbf
