/*
 * Serves content out of packed archives through PhysicsFS. ContentFiles::archive() resolves the
 * path, returns the live object if that archive is already open, and otherwise mounts it and
 * records it in a process-wide table; the destructor undoes both. Lookups check the content path
 * first and then prefix it with the mount point, which keeps them below this archive's own files.
 * Whole reads close their PhysicsFS handle before returning, while streams pass it to
 * archiveStream together with a shared owner.
 */
#include "engine/content/ArchiveContent.h"

#include <physfs.h>

#include <algorithm>
#include <map>
#include <mutex>

#include "engine/content/ArchiveSource.h"
#include "engine/content/ArchiveStream.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string lastPhysfsError() {
    const char* why = PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode());
    return why ? why : "unknown error";
}

// PhysicsFS has one search path for the whole program: the archives open in it, by their path.
struct Mounted {
    // Held across the whole of mounting and unmounting, so the table and PhysicsFS's search path
    // change together.
    std::mutex mutex;
    // Weak, so the table itself keeps no archive open; once the last user is gone the entry no
    // longer locks and the archive is mounted anew.
    std::map<std::string, std::weak_ptr<const ContentFiles>> byPath;
    // Counts up and is not reset: the first mount gets "/content-1", the next "/content-2", and a
    // mount that fails still uses up its number.
    int next = 1;
};
Mounted& mounted() {
    static Mounted m;
    return m;
}

}  // namespace

std::shared_ptr<const ContentFiles> ContentFiles::archive(const fs::path& archive, std::string* error) {
    auto fail = [&](const std::string& why) -> std::shared_ptr<const ContentFiles> {
        if (error) *error = why;
        return nullptr;
    };
    std::error_code ec;
    if (fs::is_directory(archive, ec)) return fail(archive.string() + " is a folder, not an archive");
    // The same archive named two ways is one; an asset inside a phone's app has no real path.
    fs::path real = fs::canonical(archive, ec);
    // canonical() fails for a path the file system does not know; the path as given then becomes
    // the key and is left for SDL to try.
    if (ec) real = archive;

    Mounted& m = mounted();
    std::lock_guard lock(m.mutex);
    if (auto it = m.byPath.find(real.string()); it != m.byPath.end())
        if (auto shared = it->second.lock()) return shared;
    if (!PHYSFS_isInit() && !PHYSFS_init(nullptr))
        return fail("cannot read archives: PhysicsFS does not start (" + lastPhysfsError() + ")");
    std::string why;
    PHYSFS_Io* source = archiveSource(real.string(), &why);
    if (!source) return fail("there is no content folder or archive at " + archive.string());
    std::string mountPoint = "/content-" + std::to_string(m.next++);
    // The name given here must equal the one stored as mountedAs_, because the destructor unmounts
    // by it.
    if (!PHYSFS_mountIo(source, real.c_str(), mountPoint.c_str(), 1)) {
        why = lastPhysfsError();
        source->destroy(source);  // not mounted: still ours
        return fail(archive.string() + " is not a readable archive (" + why + ")");
    }
    auto content = std::make_shared<ArchiveContent>(archive, real.string(), mountPoint);
    m.byPath[real.string()] = content;
    return content;
}

ArchiveContent::ArchiveContent(fs::path archive, std::string mountedAs, std::string mountPoint)
    : ContentFiles(Kind::Archive, std::move(archive)),
      mountedAs_(std::move(mountedAs)),
      mountPoint_(std::move(mountPoint)) {}

ArchiveContent::~ArchiveContent() {
    Mounted& m = mounted();
    std::lock_guard lock(m.mutex);
    // Streams keep their archive alive, so nothing of it is open here.
    PHYSFS_unmount(mountedAs_.c_str());
    // This object's own entry has expired by now. One that has not belongs to a newer object under
    // the same path and must stay.
    if (auto it = m.byPath.find(mountedAs_); it != m.byPath.end() && it->second.expired()) m.byPath.erase(it);
}

std::string ArchiveContent::inArchive(const std::string& path) const {
    return path.empty() ? mountPoint_ : mountPoint_ + "/" + path;
}

bool ArchiveContent::isFile(const std::string& path) const {
    PHYSFS_Stat stat;
    return isContentPath(path) && PHYSFS_stat(inArchive(path).c_str(), &stat) &&
           stat.filetype == PHYSFS_FILETYPE_REGULAR;
}

bool ArchiveContent::isFolder(const std::string& path) const {
    PHYSFS_Stat stat;
    return (path.empty() || isContentPath(path)) && PHYSFS_stat(inArchive(path).c_str(), &stat) &&
           stat.filetype == PHYSFS_FILETYPE_DIRECTORY;
}

std::vector<std::string> ArchiveContent::list(const std::string& folder) const {
    std::vector<std::string> names;
    if (!isFolder(folder)) return names;
    char** found = PHYSFS_enumerateFiles(inArchive(folder).c_str());
    if (!found) return names;
    for (char** name = found; *name; ++name) names.emplace_back(*name);
    PHYSFS_freeList(found);
    // Sorted so that the order matches the folder backend's and does not depend on how the archive
    // was packed.
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::string> ArchiveContent::read(const std::string& path, std::string* error,
                                                std::size_t maxBytes) const {
    auto fail = [&](const std::string& why) -> std::optional<std::string> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (!isFile(path)) return fail("no such file " + where(path));
    PHYSFS_File* file = PHYSFS_openRead(inArchive(path).c_str());
    if (!file) return fail("cannot read " + where(path) + " (" + lastPhysfsError() + ")");
    PHYSFS_sint64 length = PHYSFS_fileLength(file);
    // Checked before the buffer is allocated. A negative length is tested first, since cast to
    // unsigned it would pass for a huge file; a file of exactly maxBytes is accepted.
    if (length < 0 || static_cast<PHYSFS_uint64>(length) > maxBytes) {
        PHYSFS_close(file);
        if (length < 0) return fail("cannot read " + where(path) + " (its length is unknown)");
        return fail(where(path) + " is larger than " + std::to_string(maxBytes >> 20) + " MB, the most it may be");
    }
    std::string bytes(static_cast<std::size_t>(length), '\0');
    PHYSFS_sint64 got = PHYSFS_readBytes(file, bytes.data(), static_cast<PHYSFS_uint64>(length));
    // Fetched before the close, which could replace PhysicsFS's last error.
    std::string why = got == length ? "" : lastPhysfsError();
    PHYSFS_close(file);
    if (got != length) return fail("cannot read " + where(path) + " (" + why + ")");
    return bytes;
}

SDL_RWops* ArchiveContent::openStream(const std::string& path, std::string* error) const {
    if (!isFile(path)) {
        if (error) *error = "no such file " + where(path);
        return nullptr;
    }
    PHYSFS_File* file = PHYSFS_openRead(inArchive(path).c_str());
    if (!file) {
        if (error) *error = "cannot open " + where(path) + " (" + lastPhysfsError() + ")";
        return nullptr;
    }
    // From here the stream is responsible for the handle: archiveStream closes it even when it
    // returns nullptr, so it must not be closed again here.
    SDL_RWops* rw = archiveStream(file, shared());
    if (!rw && error) *error = "cannot open " + where(path) + " (out of memory)";
    return rw;
}

}  // namespace engine
