#pragma once

#include <cstdint>

#include "nrbf/MyLevelData.h"

namespace nrbf_test {

// `size` objects and `allObjectSize` structure entries, every entry a simple function of its index.
// The benchmark writes and reads it; the C# peer builds the same record in its bench mode.
nrbf::MyLevelData largeRecord(std::int32_t size, std::int32_t allObjectSize);

}  // namespace nrbf_test
