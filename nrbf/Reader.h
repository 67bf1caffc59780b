#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "nrbf/Graph.h"
#include "nrbf/Result.h"

namespace nrbf {

// Bounds that keep a hostile stream from costing more than its size justifies.
struct ReadLimits {
    // Records nested inside records (an inline struct inside an array counts 2).
    int maxDepth = 16;
    // Null runs are the one place where a few bytes stand for many values: together they may stand
    // for at most (half the stream size in bytes + this) nulls, so that reading takes memory in
    // proportion to the stream.
    std::size_t nullRunAllowance = 4096;
    // Objects that reach themselves through references are refused.
    bool rejectCycles = true;
};

// Decodes a whole MS-NRBF stream: the header, any records up to MessageEnd, and nothing after it.
// Accepts every record kind that can occur in a serialized object graph except class records
// without member types (ClassWithMembers, SystemClassWithMembers), whose values cannot be parsed
// without knowing the classes. Never reads past the end, never allocates more than the bytes left
// can hold; any fault is an Error with the byte offset where it was found.
Result<Graph> readGraph(std::span<const std::uint8_t> stream, const ReadLimits& limits = {});

}  // namespace nrbf
