/*
 * Adapts an SDL_RWops to the table of callbacks PhysicsFS reads archives with. archiveSource()
 * opens the file and fills the table, and each callback reaches its SDL handle through the Source
 * stored in opaque. Every PHYSFS_Io owns its own handle, so duplicates keep separate read
 * positions.
 */
#include "engine/content/ArchiveSource.h"

#include <SDL.h>
#include <physfs.h>

namespace engine {

namespace {

struct Source {
    SDL_RWops* rw;
    // Kept only so that sourceDuplicate can open the archive a second time.
    std::string path;
};

Source* sourceOf(PHYSFS_Io* io) { return static_cast<Source*>(io->opaque); }

PHYSFS_sint64 sourceRead(PHYSFS_Io* io, void* buffer, PHYSFS_uint64 length) {
    // SDL reports a failed read as the end of the file; PhysicsFS then finds the entry short.
    return static_cast<PHYSFS_sint64>(SDL_RWread(sourceOf(io)->rw, buffer, 1, static_cast<size_t>(length)));
}

PHYSFS_sint64 sourceWrite(PHYSFS_Io*, const void*, PHYSFS_uint64) {
    PHYSFS_setErrorCode(PHYSFS_ERR_READ_ONLY);
    return -1;
}

// PhysicsFS expects nonzero for success and 0 for failure, the reverse of SDL's negative result on
// error.
int sourceSeek(PHYSFS_Io* io, PHYSFS_uint64 offset) {
    if (SDL_RWseek(sourceOf(io)->rw, static_cast<Sint64>(offset), RW_SEEK_SET) < 0) {
        PHYSFS_setErrorCode(PHYSFS_ERR_IO);
        return 0;
    }
    return 1;
}

PHYSFS_sint64 sourceTell(PHYSFS_Io* io) { return SDL_RWtell(sourceOf(io)->rw); }

PHYSFS_sint64 sourceLength(PHYSFS_Io* io) { return SDL_RWsize(sourceOf(io)->rw); }

// A new handle starts at offset 0, whatever the position of the one it copies. A failed open gives
// nullptr, with the PhysicsFS error code already set by archiveSource.
PHYSFS_Io* sourceDuplicate(PHYSFS_Io* io) { return archiveSource(sourceOf(io)->path, nullptr); }

int sourceFlush(PHYSFS_Io*) { return 1; }

void sourceDestroy(PHYSFS_Io* io) {
    Source* source = sourceOf(io);
    SDL_RWclose(source->rw);
    delete source;
    delete io;
}

}  // namespace

PHYSFS_Io* archiveSource(const std::string& path, std::string* error) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) {
        if (error) *error = "there is no archive file at " + path + " (" + SDL_GetError() + ")";
        PHYSFS_setErrorCode(PHYSFS_ERR_NOT_FOUND);
        return nullptr;
    }
    auto* io = new PHYSFS_Io{};
    io->version = 0;
    io->opaque = new Source{rw, path};
    io->read = sourceRead;
    io->write = sourceWrite;
    io->seek = sourceSeek;
    io->tell = sourceTell;
    io->length = sourceLength;
    io->duplicate = sourceDuplicate;
    io->flush = sourceFlush;
    io->destroy = sourceDestroy;
    return io;
}

}  // namespace engine
