/*
 * Joins the record's encoding and decoding to whole-file access, handing the first error back
 * unchanged.
 */
#include "nrbf/SceneStateFile.h"

#include "nrbf/AtomicFile.h"

namespace nrbf {

Result<void> writeMyLevelDataFile(const std::filesystem::path& path, const MyLevelData& record,
                                  const WriteOptions& options) {
    // The record is fully encoded in memory first, so a failed encoding returns before the
    // existing file is touched.
    Result<std::vector<std::uint8_t>> bytes = writeMyLevelData(record, options);
    if (!bytes) {
        return bytes.error();
    }
    return replaceFileAtomically(path, *bytes);
}

Result<MyLevelData> readMyLevelDataFile(const std::filesystem::path& path, const ReadLimits& limits) {
    Result<std::vector<std::uint8_t>> bytes = readWholeFile(path, kMaxStateFileBytes);
    if (!bytes) {
        return bytes.error();
    }
    return readMyLevelData(*bytes, limits);
}

}  // namespace nrbf
