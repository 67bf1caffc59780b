#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "nrbf/Result.h"

namespace nrbf {

// Replaces the file at `path` with `bytes` so that a crash or power loss at any moment leaves
// either the old file or the new one, never a mix: the bytes go to a temporary file in the same
// folder, which is flushed to the disk and then renamed over `path`; the folder is synced after.
// An existing file keeps its permissions; a new one gets rw-r--r--. On failure the old file is
// untouched and the temporary file is removed.
Result<void> replaceFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// The whole content of a file, refused when it is larger than `maxBytes`.
Result<std::vector<std::uint8_t>> readWholeFile(const std::filesystem::path& path, std::size_t maxBytes);

}  // namespace nrbf
