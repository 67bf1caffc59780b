#pragma once
// The process's heap and the system: what the program freed is handed back, so that the memory
// a place used does not stay with the program after the child has left it.
//
// On glibc: one heap for every thread (a heap per thread keeps what each freed), the largest
// blocks (a background's raster and texture) taken from the system one by one, so that freeing
// one returns it at once instead of leaving a hole in the heap, and the heap's free pages handed
// back when asked (at a change of place, after rasterising). Elsewhere these do nothing.
// Any thread; settleHeap is idempotent.

#include <cstddef>

namespace engine {

// Sets the heap's rules above, once for the process (later calls do nothing).
void settleHeap();
// Hands the free pages of the heap back to the system (a few milliseconds for a large heap).
void returnFreedMemory();
// While `keep` is true, memory freed at the top of the heap stays there for the next block
// instead of going back to the system at every free (a burst of blocks made and freed, as when
// a place's pictures are rasterised, then does not grow and shrink the heap block by block);
// false puts back glibc's own threshold (returnFreedMemory hands back what was kept).
void keepFreedMemory(bool keep);
// Hands the whole pages inside [begin, begin + bytes) back to the system although their block
// is still allocated: for a large block whose contents are no longer needed and that is about
// to be freed (the rows of a picture already copied into its texture). Reading them afterwards
// gives zeros, writing them is allowed. Does nothing where the system offers no such call.
void releasePages(void* begin, size_t bytes);

}  // namespace engine
