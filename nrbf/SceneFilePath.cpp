/*
 * Builds the path of a scene's state file once the name has passed a check, without touching the
 * disk.
 */
#include "nrbf/SceneFilePath.h"

#include <string>

#include "nrbf/Printable.h"

namespace nrbf {
namespace {

// Gives the first reason to refuse a name, or nullptr when there is none.
const char* fault(std::string_view name) {
    if (name.empty()) {
        return "it is empty";
    }
    for (char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\') {
            return "it contains a path separator";
        }
        // The unsigned copy lets UTF-8 bytes from 0x80 up pass; a signed char would make them
        // negative, hence below 0x20.
        if (byte < 0x20 || byte == 0x7F) {
            return "it contains a control character";
        }
    }
    if (name.find("..") != std::string_view::npos) {
        return "it contains \"..\"";
    }
    return nullptr;
}

}  // namespace

Result<std::filesystem::path> sceneFilePath(const std::filesystem::path& dataDirectory, std::string_view sceneName) {
    if (const char* problem = fault(sceneName)) {
        return Error{"refusing the scene name \"" + printable(sceneName) + "\" for a state file: " + problem,
                     std::nullopt};
    }
    return dataDirectory / (std::string(sceneName) + ".dat");
}

}  // namespace nrbf
