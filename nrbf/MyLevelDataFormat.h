#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "nrbf/Graph.h"
#include "nrbf/MyLevelData.h"
#include "nrbf/Reader.h"
#include "nrbf/Result.h"

// A MyLevelData record as one MS-NRBF stream: the root class record "MyLevelData", its arrays,
// and the "serializationInfo" elements of arrayOfStructure.
namespace nrbf {

inline constexpr std::string_view kDefaultLibraryName =
    "Playhouse, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

struct WriteOptions {
    // The display name of the library that declares the two classes.
    std::string libraryName{kDefaultLibraryName};
};

// The stream exactly as the classic .NET binary formatter writes this record with
// serializationInfo a value type: arrays behind references in member order, equal strings
// shared, null runs, struct elements inline with negative ids, an array marked null as a null
// member. Fails only for content that
// cannot be written: a string or library name that is not valid UTF-8, or an array or string
// longer than 2^31-1.
Result<std::vector<std::uint8_t>> writeMyLevelData(const MyLevelData& record, const WriteOptions& options = {});

// Reads any valid encoding of the record: value or reference elements, any library name, class
// metadata reused by id, shared or repeated strings, members found by name (extra members are
// ignored). A null array member reads as an empty array marked null (MyLevelData::isNull). The root must be a "MyLevelData" and
// every arrayOfStructure element a "serializationInfo".
Result<MyLevelData> readMyLevelData(std::span<const std::uint8_t> stream, const ReadLimits& limits = {});

// The same, from an already decoded graph.
Result<MyLevelData> decodeMyLevelData(const Graph& graph);

}  // namespace nrbf
