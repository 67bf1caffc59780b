/*
 * Turns the result objects of the nrbf file functions into a bool plus an optional error text.
 */
#include "engine/platform/AtomicFile.h"

#include "nrbf/AtomicFile.h"

namespace engine {

bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
    const nrbf::Result<void> written = nrbf::replaceFileAtomically(path, bytes);
    if (!written && error) *error = written.error().describe();
    return written.ok();
}

bool readWholeFile(const std::filesystem::path& path, std::string& out, std::string* error) {
    auto bytes = nrbf::readWholeFile(path, kMaxWholeFileBytes);
    if (!bytes) {
        if (error) *error = bytes.error().describe();
        return false;
    }
    // Reached only on success, so a failed read leaves the caller's `out` as it was.
    out.assign(bytes->begin(), bytes->end());
    return true;
}

}  // namespace engine
