#pragma once

#include <cstddef>
#include <filesystem>

#include "nrbf/MyLevelData.h"
#include "nrbf/MyLevelDataFormat.h"
#include "nrbf/Result.h"

namespace nrbf {

// Larger state files are refused unread. The record of the fullest place is a few kilobytes, so
// this leaves room for hundreds of times as much, while a damaged file costs at most a few
// megabytes to refuse (reading takes a small multiple of the file's size).
inline constexpr std::size_t kMaxStateFileBytes = 1u << 20;

// Writes the record as the scene's state file, replacing any earlier one atomically. A record the
// reader below would refuse (larger than kMaxStateFileBytes, or beyond its other limits) is an
// Error and nothing is written.
Result<void> writeMyLevelDataFile(const std::filesystem::path& path, const MyLevelData& record,
                                  const WriteOptions& options = {});

// Reads the record from a state file. A file that cannot be read or decoded is an Error; a fault
// in its bytes carries the byte offset.
Result<MyLevelData> readMyLevelDataFile(const std::filesystem::path& path, const ReadLimits& limits = {});

}  // namespace nrbf
