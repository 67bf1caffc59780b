#include "nrbf/SceneStateFile.h"

#include <string>

#include "nrbf/AtomicFile.h"

namespace nrbf {

Result<void> writeMyLevelDataFile(const std::filesystem::path& path, const MyLevelData& record,
                                  const WriteOptions& options) {
    Result<std::vector<std::uint8_t>> bytes = writeMyLevelData(record, options);
    if (!bytes) {
        return bytes.error();
    }
    // A file the reader refuses would be lost at the next visit: it is not written at all, and
    // the one before it stays.
    if (bytes->size() > kMaxStateFileBytes) {
        return Error{"the record takes " + std::to_string(bytes->size()) + " bytes, more than the " +
                         std::to_string(kMaxStateFileBytes) + " a state file may have",
                     std::nullopt};
    }
    if (Result<MyLevelData> readBack = readMyLevelData(*bytes); !readBack) {
        return Error{"the record would be refused when read back: " + readBack.error().describe(), std::nullopt};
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
