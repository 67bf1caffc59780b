#pragma once
// Reading the JSON of content files (scenes, templates, animation clips) within stated limits.
//
// A file larger than kMaxContentFileBytes, or nesting lists and objects deeper than
// kMaxJsonNesting, is refused with one error naming the file. A number too large for any value
// (1e999) is an error naming the file and the line; it is read as 1e300, which every field
// refuses in turn with its object path, so the rest of the file still loads. Nothing in here
// throws.

#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/content/ContentFiles.h"

namespace engine {

inline constexpr std::size_t kMaxContentFileBytes = 16u << 20;
inline constexpr int kMaxJsonNesting = 4096;

// The text of a content file, or nothing (logged) when it cannot be read or is too large.
std::optional<std::string> readContentFile(const std::filesystem::path& file, const std::string& source);
// The same for the content path `path` of `content`.
std::optional<std::string> readContentFile(const ContentFiles& content, const std::string& path,
                                           const std::string& source);
// The parsed JSON (comments allowed), or nothing (logged as "source: ...") when it is not JSON
// within the limits above.
std::optional<nlohmann::json> parseContentJson(std::string text, const std::string& source);

}  // namespace engine
