#pragma once
// One copy of the game per data folder: two copies writing the same state files would each
// replace what the other saved. The first copy holds a lock on the file "playhouse.lock" in the
// folder for as long as it runs; the system drops the lock when the process ends, however it
// ends (a crash or a kill leaves no stale lock behind). The file itself stays; it holds the
// number of the process that has the folder, for the message of a second copy.

#include <filesystem>
#include <optional>
#include <string>

namespace playhouse::app {

class DataFolderLock {
public:
    static constexpr const char* kFileName = "playhouse.lock";

    // Takes the folder's lock. nullopt, with a one-line reason in `why`, when another process
    // has it or the lock file cannot be opened.
    static std::optional<DataFolderLock> take(const std::filesystem::path& folder, std::string& why);

    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    explicit DataFolderLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace playhouse::app
