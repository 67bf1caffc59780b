/*
 * Holds what both backends share: the rule for valid content paths, the choice of backend for a
 * location, names for messages, and a recursive search by suffix. The search relies only on the
 * virtual list() and isFolder(), so it works alike over folders and archives.
 */
#include "engine/content/ContentFiles.h"

#include <algorithm>
#include <functional>

namespace engine {

bool ContentFiles::isContentPath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos ||
        path.find(':') != std::string::npos || path.find('\0') != std::string::npos)
        return false;
    std::size_t start = 0;
    // The bound includes path.size() so that a trailing slash is caught: for "art/" the second
    // round starts at 4, finds an empty part and refuses the path.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string_view part(path.data() + start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

std::shared_ptr<const ContentFiles> ContentFiles::open(const std::filesystem::path& location, std::string* error) {
    std::error_code ec;
    if (std::filesystem::is_directory(location, ec)) return folder(location);
    if (location.empty()) {
        if (error) *error = "no content folder or archive was given";
        return nullptr;
    }
    // Anything else is taken for an archive: on a phone it is an asset of the app, not a file.
    return archive(location, error);
}

std::string ContentFiles::where(const std::string& path) const {
    if (location_.empty()) return path;
    return (location_ / path).string();
}

std::vector<std::string> ContentFiles::filesBelow(const std::string& top, const std::string& suffix,
                                                  std::size_t limit) const {
    std::vector<std::string> out;
    // Depth-limited: a content tree is a few folders deep; a deeper one is not content.
    std::function<void(const std::string&, int)> walk = [&](const std::string& folder, int depth) {
        // The top folder is depth 0, so folders down to depth 32 are still listed.
        if (depth > 32) return;
        for (const std::string& name : list(folder)) {
            // Checked for each name, so a full result also ends the loops of the outer folders.
            if (out.size() >= limit) return;
            std::string path = folder.empty() ? name : folder + "/" + name;
            if (isFolder(path))
                walk(path, depth + 1);
            else if (name.size() >= suffix.size() &&
                     name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
                out.push_back(path);
        }
    };
    walk(top, 0);
    // Walk order is not path order: a folder "a" is walked before "a.json", yet "a.json" sorts
    // before "a/x.json".
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace engine
