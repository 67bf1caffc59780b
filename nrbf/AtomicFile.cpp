#include "nrbf/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace nrbf {
namespace {

Error systemError(const std::string& what, const std::filesystem::path& path) {
    return Error{what + " " + path.string() + ": " + std::strerror(errno), std::nullopt};
}

bool writeAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t count = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        written += static_cast<std::size_t>(count);
    }
    return true;
}

// Makes the rename itself durable. Some file systems cannot sync a folder; the file is already
// safe then, so that failure is not reported.
void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

std::filesystem::path folderOf(const std::filesystem::path& path) {
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

// The temporary files of `path` are named "." + its name + ".tmp-" + six characters of mkstemp.
std::string temporaryPrefix(const std::filesystem::path& path) { return "." + path.filename().string() + ".tmp-"; }

bool isTemporaryName(std::string_view name, std::string_view prefix) {
    if (name.size() != prefix.size() + 6 || name.substr(0, prefix.size()) != prefix) {
        return false;
    }
    for (char c : name.substr(prefix.size())) {
        const bool alphanumeric = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!alphanumeric) {
            return false;
        }
    }
    return true;
}

bool sameFile(int fd, const std::filesystem::path& path) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

// A new temporary file next to `path`, locked for this writer. A cleaner may remove a file between
// its creation and the lock; then the file is no longer at its name, and another is made.
int createLockedTemporary(const std::filesystem::path& path, std::filesystem::path& temporary) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        std::string pattern = (folderOf(path) / (temporaryPrefix(path) + "XXXXXX")).string();
        const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (fd < 0) {
            return -1;
        }
        if (::flock(fd, LOCK_EX) == 0 && sameFile(fd, pattern)) {
            temporary = pattern;
            return fd;
        }
        ::close(fd);
    }
    errno = EAGAIN;
    return -1;
}

}  // namespace

std::size_t removeStaleTemporaryFiles(const std::filesystem::path& path) {
    const std::filesystem::path folder = folderOf(path);
    const std::string prefix = temporaryPrefix(path);
    std::vector<std::string> candidates;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            if (isTemporaryName(entry->d_name, prefix)) {
                candidates.emplace_back(entry->d_name);
            }
        }
        ::closedir(dir);
    }
    std::size_t removed = 0;
    for (const std::string& name : candidates) {
        const std::filesystem::path candidate = folder / name;
        const int fd = ::open(candidate.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0) {
            continue;
        }
        struct stat info {};
        // Locked means a writer is still at work; only regular files are ours.
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            sameFile(fd, candidate) && ::unlink(candidate.c_str()) == 0) {
            ++removed;
        }
        ::close(fd);
    }
    return removed;
}

Result<void> replaceFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    return replaceFileAtomically(
        path, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

Result<void> replaceFileAtomically(const std::filesystem::path& named, std::span<const std::uint8_t> bytes) {
    // A link to a file is followed, so that the file is replaced and the link stays; a link that
    // leads nowhere is replaced itself. A device or a folder, named or behind a link (/dev/stdout),
    // is never replaced by a file.
    std::filesystem::path path = named;
    struct stat info {};
    if (::lstat(named.c_str(), &info) == 0) {
        bool device = S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode) || S_ISDIR(info.st_mode);
        if (S_ISLNK(info.st_mode)) {
            struct stat target {};
            if (char* resolved = ::realpath(named.c_str(), nullptr)) {
                if (::stat(resolved, &target) == 0) {
                    if (S_ISREG(target.st_mode)) path = resolved;
                    else device = true;
                }
                std::free(resolved);
            }
        }
        if (device) {
            return Error{"not a regular file: " + named.string(), std::nullopt};
        }
    }
    const std::filesystem::path folder = folderOf(path);
    removeStaleTemporaryFiles(path);
    std::filesystem::path temporary;
    const int fd = createLockedTemporary(path, temporary);
    if (fd < 0) {
        return systemError("cannot create a temporary file in", folder);
    }
    auto fail = [&](const std::string& what, const std::filesystem::path& subject) {
        Error error = systemError(what, subject);
        ::close(fd);
        ::unlink(temporary.c_str());
        return error;
    };

    struct stat existing {};
    const mode_t mode = ::stat(path.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : 0644;
    if (::fchmod(fd, mode) != 0) {
        return fail("cannot set the permissions of", temporary);
    }
    if (!writeAll(fd, bytes)) {
        return fail("cannot write", temporary);
    }
    // The data must be on the disk before the rename makes it the file's content.
    if (::fsync(fd) != 0) {
        return fail("cannot sync", temporary);
    }
    // Renamed while still open and locked, so that no cleaner takes it for a stale file.
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        return fail("cannot replace", path);
    }
    ::close(fd);
    syncFolder(folder);
    return {};
}

Result<std::vector<std::uint8_t>> readWholeFile(const std::filesystem::path& path, std::size_t maxBytes) {
    // Non-blocking, so that a FIFO or a device is refused below instead of waiting for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return systemError("cannot open", path);
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return Error{"not a regular file: " + path.string(), std::nullopt};
    }
    if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
        ::close(fd);
        return Error{path.string() + " is larger than " + std::to_string(maxBytes) + " bytes", std::nullopt};
    }
    // The size can change while we read: stop as soon as the limit is passed.
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    std::uint8_t chunk[65536];
    for (;;) {
        const ssize_t count = ::read(fd, chunk, sizeof chunk);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            Error error = systemError("cannot read", path);
            ::close(fd);
            return error;
        }
        if (count == 0) {
            break;
        }
        if (bytes.size() + static_cast<std::size_t>(count) > maxBytes) {
            ::close(fd);
            return Error{path.string() + " is larger than " + std::to_string(maxBytes) + " bytes", std::nullopt};
        }
        bytes.insert(bytes.end(), chunk, chunk + count);
    }
    ::close(fd);
    return bytes;
}

}  // namespace nrbf
