#pragma once
// Writing a file so that a crash or power loss never leaves a half-written file behind. The
// engine's names for the project's one atomic writer (nrbf/AtomicFile.h): the bytes go to a
// temporary file in the same folder, which is flushed and synced to the disk and then renamed
// over the old file; readers see either the old file or the new one, and temporary files that an
// interrupted write left behind are removed by the next write.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Writes `bytes` to `path` atomically (the folder must exist). On failure returns false, leaves
// any old file as it was, removes the temporary file and puts a short reason in `error`.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr);

// Writes an output asked for by name (a screenshot, a dump of the state): a regular file, or a new
// one, is replaced atomically as above; a device or a pipe that the name already stands for
// (/dev/stdout, a FIFO) is written straight to and never replaced, and a folder is refused. False,
// with a short reason in `error`, when any byte cannot be written (a full disk, /dev/full).
bool writeRequestedFile(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr);

// Files the engine reads whole (settings, system tables) are small; larger ones are refused.
inline constexpr std::size_t kMaxWholeFileBytes = 16u << 20;

// Reads a whole regular file. Returns false (with a reason in `error`) when it cannot be opened
// or read, or is larger than kMaxWholeFileBytes.
bool readWholeFile(const std::filesystem::path& path, std::string& out, std::string* error = nullptr);

}  // namespace engine
