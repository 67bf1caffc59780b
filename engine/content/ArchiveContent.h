#pragma once
// The archive backend of ContentFiles: content read from one packed archive file (a .zip of the
// content folder, made by the build) through PhysicsFS, the library games use for this. The
// archive itself is read through SDL (ArchiveSource.h), as SDL reads the app's assets on a phone.
//
// Each open archive is mounted read-only at a mount point of its own in PhysicsFS's one search
// path, so several can be open at once (tests); it is unmounted when the last user lets go.

#include <memory>

#include "engine/content/ContentFiles.h"

namespace engine {

class ArchiveContent final : public ContentFiles {
public:
    // Use ContentFiles::archive(): it mounts the file and shares an archive already open.
    ArchiveContent(std::filesystem::path archive, std::string mountedAs, std::string mountPoint);
    ~ArchiveContent() override;

    bool isFile(const std::string& path) const override;
    bool isFolder(const std::string& path) const override;
    std::vector<std::string> list(const std::string& folder) const override;
    std::optional<std::string> read(const std::string& path, std::string* error, std::size_t maxBytes) const override;
    SDL_RWops* openStream(const std::string& path, std::string* error) const override;

private:
    // The PhysicsFS name of a content path ("" is the archive's top).
    std::string inArchive(const std::string& path) const;

    std::string mountedAs_;   // the archive's path as given to PhysicsFS
    std::string mountPoint_;  // where its files appear ("/content-3")
};

}  // namespace engine
