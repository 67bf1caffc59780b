/*
 * Wraps an open PhysicsFS file as a read-only SDL_RWops. The Held record behind each stream
 * carries the file and a shared owner, and the callbacks translate SDL's conventions for sizes,
 * seeks and errors into PhysicsFS calls. Closing the stream releases both.
 */
#include "engine/content/ArchiveStream.h"

#include <SDL.h>
#include <physfs.h>

namespace engine {

namespace {

struct Held {
    PHYSFS_File* file;
    std::shared_ptr<const ContentFiles> owner;
};

Held* held(SDL_RWops* rw) { return static_cast<Held*>(rw->hidden.unknown.data1); }

Sint64 streamSize(SDL_RWops* rw) { return PHYSFS_fileLength(held(rw)->file); }

// PhysicsFS seeks only from the start, so the target is worked out first: in a 100-byte file,
// offset -10 from RW_SEEK_END gives 90. SDL_SetError returns -1, which is also the failure result
// here.
Sint64 streamSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    PHYSFS_File* f = held(rw)->file;
    Sint64 base = 0;
    if (whence == RW_SEEK_CUR) base = PHYSFS_tell(f);
    if (whence == RW_SEEK_END) base = PHYSFS_fileLength(f);
    if (base < 0) return SDL_SetError("the archive cannot tell the position");
    Sint64 to = base + offset;
    if (to < 0) return SDL_SetError("seek before the start of the file");
    if (!PHYSFS_seek(f, static_cast<PHYSFS_uint64>(to)))
        return SDL_SetError("%s", PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode()));
    return to;
}

size_t streamRead(SDL_RWops* rw, void* out, size_t size, size_t count) {
    if (size == 0 || count == 0) return 0;
    PHYSFS_sint64 got = PHYSFS_readBytes(held(rw)->file, out, static_cast<PHYSFS_uint64>(size) * count);
    if (got < 0) {
        SDL_SetError("%s", PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode()));
        return 0;
    }
    // SDL counts whole items: with size 4 and 10 bytes left, this returns 2, though all 10 bytes
    // have been consumed.
    return static_cast<size_t>(got) / size;
}

size_t streamWrite(SDL_RWops*, const void*, size_t, size_t) {
    SDL_SetError("content in an archive is read-only");
    return 0;
}

int streamClose(SDL_RWops* rw) {
    Held* h = held(rw);
    // The file must close before the record goes, since dropping the last owner unmounts the
    // archive.
    int ok = PHYSFS_close(h->file);
    delete h;
    SDL_FreeRW(rw);
    return ok ? 0 : -1;
}

}  // namespace

SDL_RWops* archiveStream(PHYSFS_File* file, std::shared_ptr<const ContentFiles> owner) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        PHYSFS_close(file);
        return nullptr;
    }
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->size = streamSize;
    rw->seek = streamSeek;
    rw->read = streamRead;
    rw->write = streamWrite;
    rw->close = streamClose;
    rw->hidden.unknown.data1 = new Held{file, std::move(owner)};
    return rw;
}

}  // namespace engine
