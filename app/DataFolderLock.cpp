/*
 * Holds a folder by an flock on an open file, with the DataFolderLock object owning the
 * descriptor. take opens the file, tries the lock and only then writes its process number; a
 * refused copy reads that number through holderOf.
 */
#include "app/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace playhouse::app {

namespace {

// The process number written in the lock file, or "" when there is none to read.
std::string holderOf(int fd) {
    // Up to 31 bytes are read, and anything but digits gives "": "4312\n" yields "4312".
    char text[32] = {};
    ssize_t n = pread(fd, text, sizeof text - 1, 0);
    if (n <= 0) return "";
    std::string pid(text, static_cast<size_t>(n));
    while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
    for (char c : pid)
        if (c < '0' || c > '9') return "";
    return pid;
}

}  // namespace

std::optional<DataFolderLock> DataFolderLock::take(const std::filesystem::path& folder, std::string& why) {
    const std::filesystem::path file = folder / kFileName;
    // No O_TRUNC: the holder's number stays readable until we hold the lock ourselves.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        why = "the data folder " + folder.string() + " cannot be locked (" + file.string() + ": " +
              std::strerror(errno) + ")";
        return std::nullopt;
    }
    // LOCK_NB makes a held lock fail at once instead of waiting for the other copy.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because reading the holder and closing the file can change errno.
        const int error = errno;
        const std::string holder = error == EWOULDBLOCK ? holderOf(fd) : "";
        ::close(fd);
        if (error == EWOULDBLOCK)
            why = "the data folder " + folder.string() + " is in use by another copy of the game" +
                  (holder.empty() ? "" : " (process " + holder + ")") +
                  "; only one copy plays in a data folder at a time: close the other one, or give another folder with "
                  "--data-dir";
        else
            why = "the data folder " + folder.string() + " cannot be locked (" + std::strerror(error) + ")";
        return std::nullopt;
    }
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Emptied first: "512\n" written over "40312\n" would leave "512\n2\n", which holderOf
    // rejects. A failure is ignored, since the number serves only the message.
    if (::ftruncate(fd, 0) == 0) (void)!::pwrite(fd, pid.data(), pid.size(), 0);
    return DataFolderLock(fd);
}

// The source is left with -1, so its destructor does not close the descriptor and drop the lock.
DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        // A lock already held here is given up before the other is taken over.
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

DataFolderLock::~DataFolderLock() {
    // Closing the file drops the lock.
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace playhouse::app
