#include "engine/platform/ProcessMemory.h"

#include <cstdint>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace engine {

#if defined(__GLIBC__)
namespace {

// Blocks at least this large (a place's background, a big picture's raster) come from the
// system one by one. Fixing it also stops glibc from raising it each time such a block is freed
// (after which every large block would come from the heap). Smaller ones stay in the heap: the
// software renderer makes and frees blocks of up to 3 MB every frame (scaled copies), and taking
// those from the system every frame costs a third more time a frame.
// Fixing it also keeps glibc's trim threshold at its 128 KB: free memory at the top of the heap
// goes back as soon as it is freed (keeping 32 MB there made a place's RSS grow by up to 16 MB
// while it was played, and drawing no faster).
constexpr int kOwnMappingBytes = 4 << 20;

}  // namespace
#endif

void settleHeap() {
#if defined(__GLIBC__)
    static const bool settled = [] {
        mallopt(M_ARENA_MAX, 1);
        mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
        return true;
    }();
    (void)settled;
#endif
}

void returnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void keepFreedMemory(bool keep) {
#if defined(__GLIBC__)
    mallopt(M_TRIM_THRESHOLD, keep ? 64 << 20 : 128 << 10);  // glibc's own is 128 KB
#else
    (void)keep;
#endif
}

void releasePages(void* begin, size_t bytes) {
#if defined(__linux__)
    static const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const uintptr_t from = (reinterpret_cast<uintptr_t>(begin) + page - 1) / page * page;
    const uintptr_t to = (reinterpret_cast<uintptr_t>(begin) + bytes) / page * page;
    if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
#else
    (void)begin;
    (void)bytes;
#endif
}

}  // namespace engine
