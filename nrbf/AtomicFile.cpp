#include "nrbf/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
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

}  // namespace

Result<void> replaceFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::string pattern = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        return systemError("cannot create a temporary file in", folder);
    }
    const std::filesystem::path temporary = pattern;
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
    if (::close(fd) != 0) {
        Error error = systemError("cannot close", temporary);
        ::unlink(temporary.c_str());
        return error;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        Error error = systemError("cannot replace", path);
        ::unlink(temporary.c_str());
        return error;
    }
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
