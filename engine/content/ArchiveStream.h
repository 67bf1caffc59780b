#pragma once
// An SDL_RWops over a file opened by PhysicsFS, so that SDL's own readers (fonts, and anything
// that streams) read straight from the archive. Read-only.

#include <memory>

struct SDL_RWops;
struct PHYSFS_File;

namespace engine {

class ContentFiles;

// Takes `file` (closed by SDL_RWclose, or at once when the stream cannot be made) and keeps
// `owner` alive until then, so the archive stays mounted while SDL reads.
SDL_RWops* archiveStream(PHYSFS_File* file, std::shared_ptr<const ContentFiles> owner);

}  // namespace engine
