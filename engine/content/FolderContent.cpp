/*
 * Serves content straight from a folder on disk with the standard file system library, and streams
 * through SDL. Each query validates the content path before joining it to the folder, and nothing
 * is cached or held open between calls. A folder that does not exist is accepted, and lookups in
 * it simply find nothing.
 */
#include "engine/content/FolderContent.h"

#include <SDL.h>

#include <algorithm>
#include <fstream>

namespace engine {

namespace fs = std::filesystem;

std::shared_ptr<const ContentFiles> ContentFiles::folder(fs::path folder) {
    return std::make_shared<FolderContent>(std::move(folder));
}

// The empty path is handled apart because joining it would add a trailing separator to the folder.
fs::path FolderContent::fileOf(const std::string& path) const { return path.empty() ? location() : location() / path; }

bool FolderContent::isFile(const std::string& path) const {
    // Passing an error code makes a failed lookup return false instead of throwing; isFolder does
    // the same.
    std::error_code ec;
    return isContentPath(path) && fs::is_regular_file(fileOf(path), ec);
}

bool FolderContent::isFolder(const std::string& path) const {
    std::error_code ec;
    return (path.empty() || isContentPath(path)) && fs::is_directory(fileOf(path), ec);
}

std::vector<std::string> FolderContent::list(const std::string& folder) const {
    std::vector<std::string> names;
    if (!isFolder(folder)) return names;
    std::error_code ec;
    // A folder that cannot be opened gives an empty list, and an error midway ends the loop with
    // the names found so far. Names come without their folder, as list() promises.
    for (fs::directory_iterator it(fileOf(folder), ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::string> FolderContent::read(const std::string& path, std::string* error,
                                               std::size_t maxBytes) const {
    auto fail = [&](const std::string& why) -> std::optional<std::string> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (!isFile(path)) return fail("no such file " + where(path));
    std::error_code ec;
    // The size is taken before any bytes are read, so a file over the limit costs no allocation.
    auto size = fs::file_size(fileOf(path), ec);
    if (ec) return fail("cannot read " + where(path) + " (" + ec.message() + ")");
    if (size > maxBytes)
        return fail(where(path) + " is larger than " + std::to_string(maxBytes >> 20) + " MB, the most it may be");
    std::ifstream in(fileOf(path), std::ios::binary);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    // Catches a file that did not open as well as one that became shorter after its size was
    // taken. An empty file passes, with 0 bytes asked for and 0 read.
    if (!in || in.gcount() != static_cast<std::streamsize>(size)) return fail("cannot read " + where(path));
    return bytes;
}

SDL_RWops* FolderContent::openStream(const std::string& path, std::string* error) const {
    if (!isFile(path)) {
        if (error) *error = "no such file " + where(path);
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromFile(fileOf(path).c_str(), "rb");
    if (!rw && error) *error = "cannot open " + where(path) + " (" + SDL_GetError() + ")";
    return rw;
}

}  // namespace engine
