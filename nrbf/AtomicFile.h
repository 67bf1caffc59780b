#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "nrbf/Result.h"

namespace nrbf {

// The one way this project replaces a file (state files, stored settings, dumps).
//
// Replaces the file at `path` with `bytes` so that a crash or power loss at any moment leaves
// either the old file or the new one, never a mix: the bytes go to a temporary file in the same
// folder (".<name>.tmp-XXXXXX"), which is flushed to the disk and then renamed over `path`; the
// folder is synced after. An existing file keeps its permissions; a new one gets rw-r--r--. On
// failure the old file is untouched and the temporary file is removed. Temporary files that an
// interrupted replacement of the same file left behind are removed first. A link to a file is
// followed: that file is replaced and the link stays. Anything else that is not a plain file (a
// device, a folder, a link to one, a pipe behind a link) is refused, never replaced by a file;
// a pipe named directly and a link that leads nowhere are replaced.
Result<void> replaceFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
Result<void> replaceFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Removes the temporary files that interrupted replacements of `path` left behind (a process
// killed between creating its temporary file and renaming it). A writer holds a lock on its
// temporary file while it works, so the files of a replacement still running are left alone.
// Returns how many were removed.
std::size_t removeStaleTemporaryFiles(const std::filesystem::path& path);

// The whole content of a file, refused when it is larger than `maxBytes`.
Result<std::vector<std::uint8_t>> readWholeFile(const std::filesystem::path& path, std::size_t maxBytes);

}  // namespace nrbf
