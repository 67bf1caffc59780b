#pragma once
// The folder backend of ContentFiles: content read as files below one folder on disk.

#include "engine/content/ContentFiles.h"

namespace engine {

class FolderContent final : public ContentFiles {
public:
    explicit FolderContent(std::filesystem::path folder) : ContentFiles(Kind::Folder, std::move(folder)) {}

    bool isFile(const std::string& path) const override;
    bool isFolder(const std::string& path) const override;
    std::vector<std::string> list(const std::string& folder) const override;
    std::optional<std::string> read(const std::string& path, std::string* error, std::size_t maxBytes) const override;
    SDL_RWops* openStream(const std::string& path, std::string* error) const override;

private:
    // The file on disk of a content path ("" is the folder itself).
    std::filesystem::path fileOf(const std::string& path) const;
};

}  // namespace engine
