#pragma once
// Where the game reads its content from: scenes, templates, pictures and their settings, sounds,
// animation clips and the fonts that ship with the content. One interface, two backends:
//   - a folder on disk (the source tree's content/, or share/playhouse/content when installed);
//   - one packed archive of that folder (a .zip made by the build), read through PhysicsFS. The
//     phone build ships this archive as its assets.
// Both answer the same questions with the same answers for the same content.
//
// Paths are content paths: relative, with "/" between folders ("art/kitchen/cup.svg"). A path
// that is empty, absolute, or has a "..", "." or empty part, a backslash or a colon is refused
// (reads as missing): content cannot reach outside its folder or archive.
//
// Contract: content is opened and let go of on the main thread; its reads may be made from any
// thread. Nothing here logs: errors come back as text for the caller to log with its own context.
// A ContentFiles never changes what it answers while it lives (content does not change while the
// game runs).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_RWops;

namespace engine {

class ContentFiles : public std::enable_shared_from_this<ContentFiles> {
public:
    // The largest file `read` hands back (music is the largest content, a few MB).
    static constexpr std::size_t kMaxFileBytes = 64u << 20;

    enum class Kind { Folder, Archive };

    virtual ~ContentFiles() = default;

    // The content at `location`: a folder, or an archive file. Nullptr, and why in `error`, when
    // it is neither or the archive cannot be read. An archive opened again while the first is
    // still in use is shared.
    static std::shared_ptr<const ContentFiles> open(const std::filesystem::path& location,
                                                    std::string* error = nullptr);
    // The folder backend over `folder` (it need not exist: every read then fails).
    static std::shared_ptr<const ContentFiles> folder(std::filesystem::path folder);
    // The archive backend over the file `archive`; nullptr and why when it is not a readable archive.
    static std::shared_ptr<const ContentFiles> archive(const std::filesystem::path& archive,
                                                       std::string* error = nullptr);

    // True for a path that may name content (see above).
    static bool isContentPath(const std::string& path);

    // This content, shared (every ContentFiles is made shared).
    std::shared_ptr<const ContentFiles> shared() const { return shared_from_this(); }

    Kind kind() const { return kind_; }
    // The folder or the archive file it was opened from.
    const std::filesystem::path& location() const { return location_; }
    // How a content path is named in messages: the folder's or the archive's path, then the path.
    std::string where(const std::string& path) const;

    virtual bool isFile(const std::string& path) const = 0;
    virtual bool isFolder(const std::string& path) const = 0;
    // The names of the files and folders directly in `folder` ("" is the top), sorted; empty when
    // there is no such folder.
    virtual std::vector<std::string> list(const std::string& folder) const = 0;
    // The whole file; nothing, and why in `error`, when it is missing, not a file, larger than
    // `maxBytes` or cannot be read.
    virtual std::optional<std::string> read(const std::string& path, std::string* error = nullptr,
                                            std::size_t maxBytes = kMaxFileBytes) const = 0;
    // The file opened for SDL to read in pieces (fonts); nullptr and why when it cannot be opened.
    // The caller closes it (SDL_RWclose); it keeps this content open until then.
    virtual SDL_RWops* openStream(const std::string& path, std::string* error = nullptr) const = 0;

    // The content paths of every file below `folder` whose name ends in `suffix` (".json"),
    // sorted, at most `limit` of them.
    std::vector<std::string> filesBelow(const std::string& folder, const std::string& suffix,
                                        std::size_t limit = 100000) const;

protected:
    ContentFiles(Kind kind, std::filesystem::path location) : kind_(kind), location_(std::move(location)) {}

private:
    Kind kind_;
    std::filesystem::path location_;
};

}  // namespace engine
