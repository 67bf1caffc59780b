/*
 * Turns the results of the nrbf file routines into a bool and an error text, and chooses how a
 * file asked for by name is written. writeRequestedFile first looks at what the name stands for: a
 * plain file or an unused name goes to writeFileAtomically, while a link or a device is opened and
 * written in place. `error` may be null in all three functions and is set only on failure.
 */
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "nrbf/AtomicFile.h"

namespace engine {

bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
    const nrbf::Result<void> written = nrbf::replaceFileAtomically(path, bytes);
    if (!written && error) *error = written.error().describe();
    return written.ok();
}

bool writeRequestedFile(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = path.string() + ": " + why;
        return false;
    };
    struct stat named {};
    struct stat target {};
    // lstat describes the name itself and stat what it leads to, so a link to a folder is still
    // refused. A link whose target is missing exists but is not reachable.
    const bool exists = ::lstat(path.c_str(), &named) == 0;
    const bool link = exists && S_ISLNK(named.st_mode);
    const bool reachable = ::stat(path.c_str(), &target) == 0;
    if (reachable && S_ISDIR(target.st_mode)) return fail("it is a folder");
    // A plain file is replaced whole. A link (/dev/stdout) or a device is written through, so that
    // neither the link nor the device is ever replaced by a file.
    if (!link && (!exists || S_ISREG(named.st_mode))) return writeFileAtomically(path, bytes, error);
    // Without truncation, 3 bytes written over an old 10-byte file would leave its last 7 in
    // place.
    const bool regular = reachable && S_ISREG(target.st_mode);
    // Not blocking on a pipe that nobody reads: that is an error at once.
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | (regular ? O_TRUNC : 0), 0644);
    if (fd < 0) return fail(std::string("cannot open it: ") + std::strerror(errno));
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // One write may take only part: after 4 of 10 bytes, the next starts at offset 4 with 6 left.
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t count = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) {
            // The text is taken before close, which may change errno; a count of 0 sets no errno,
            // so EIO stands in.
            const std::string why = std::strerror(count < 0 ? errno : EIO);
            ::close(fd);
            return fail("cannot write it: " + why);
        }
        written += static_cast<std::size_t>(count);
    }
    if (::close(fd) != 0) return fail(std::string("cannot write it: ") + std::strerror(errno));
    return true;
}

bool readWholeFile(const std::filesystem::path& path, std::string& out, std::string* error) {
    auto bytes = nrbf::readWholeFile(path, kMaxWholeFileBytes);
    if (!bytes) {
        if (error) *error = bytes.error().describe();
        return false;
    }
    out.assign(bytes->begin(), bytes->end());
    return true;
}

}  // namespace engine
