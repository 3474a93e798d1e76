/*
 * Tunes glibc's malloc, then allocates, marks and frees two 28 MiB stretches.
 */
#include "platform/heap.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdlib>
#include <initializer_list>

namespace quandrel {

void PrepareHeap() {
#ifdef __GLIBC__
  constexpr int kMebibyte = 1 << 20;
  constexpr int kLargePage = 2 * kMebibyte, kStretch = 28 * kMebibyte;
  // A 28 MiB request with its 2 MiB alignment stays below this, so it comes from the heap, not
  // from a mapping of its own.
  mallopt(M_MMAP_THRESHOLD, 32 * kMebibyte);  // the most that it accepts
  // The two stretches make 56 MiB, too little for freeing them to trim the heap.
  mallopt(M_TRIM_THRESHOLD, 96 * kMebibyte);
  void* first = std::aligned_alloc(kLargePage, kStretch);
  void* second = std::aligned_alloc(kLargePage, kStretch);
  for (void* stretch : {second, first}) {
    if (stretch) madvise(stretch, kStretch, MADV_HUGEPAGE);
    std::free(stretch);
  }
#endif
}

}  // namespace quandrel
