#pragma once
// PhysicsFS reads an archive through a PHYSFS_Io; this one reads it through SDL_RWops, so the
// archive is opened the way SDL opens files on every platform: a file on the desktop, and the
// packed asset inside the app on a phone (where the archive is no file of the file system).

#include <string>

struct PHYSFS_Io;

namespace engine {

// The archive at `path` (as SDL_RWFromFile names it), or nullptr and why. PhysicsFS owns the
// result once it is mounted; before that, `io->destroy(io)` frees it. Each copy PhysicsFS makes
// (one per file it opens in the archive) opens the archive again.
PHYSFS_Io* archiveSource(const std::string& path, std::string* error);

}  // namespace engine
