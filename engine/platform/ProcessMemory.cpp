#include "engine/platform/ProcessMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

#if defined(__GLIBC__)
namespace {

// Blocks at least this large (a place's background, a big picture's raster) come from the
// system one by one. Fixing it also stops glibc from raising it each time such a block is freed
// (after which every large block would come from the heap). Smaller ones stay in the heap: the
// software renderer makes and frees blocks of up to 3 MB every frame (scaled copies), and taking
// those from the system every frame costs a third more time a frame.
constexpr int kOwnMappingBytes = 4 << 20;
// Free memory kept at the top of the heap between frames, so that a frame's passing blocks do not
// make the heap shrink and grow every frame (returnFreedMemory hands it back at a change of place).
constexpr int kKeptTopBytes = 32 << 20;

}  // namespace
#endif

void settleHeap() {
#if defined(__GLIBC__)
    static const bool settled = [] {
        mallopt(M_ARENA_MAX, 1);
        mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
        mallopt(M_TRIM_THRESHOLD, kKeptTopBytes);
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

}  // namespace engine
