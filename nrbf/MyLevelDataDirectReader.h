#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "nrbf/MyLevelData.h"
#include "nrbf/Reader.h"

namespace nrbf {

// Reads the record straight from a stream laid out the way the classic formatter lays it out
// with serializationInfo a value type (and the way writeMyLevelData writes it): the header, the
// library, the root class with exactly its thirteen members, then its arrays, each as the
// formatter writes it, and the end. No object graph is built: the values go from the bytes into
// the record's arrays, the strings copied once.
//
// Empty when the stream differs from that layout in any way, well formed or not, or breaks a
// bound of `limits`: readMyLevelData then reads it with the general reader, which accepts every
// valid encoding and names any fault. What this returns is what the general reader returns for
// the same stream.
std::optional<MyLevelData> readMyLevelDataDirectly(std::span<const std::uint8_t> stream, const ReadLimits& limits = {});

}  // namespace nrbf
