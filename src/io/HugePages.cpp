/*
 * Serves requests below kHugePageBytes from the heap and the rest by mmap; release_huge picks the
 * matching way from the size alone.
 */
#include "io/HugePages.h"

#include <sys/mman.h>

#include <cstdlib>

namespace brixtel {

namespace {

// Rounds up to a multiple of 2 MiB: 3 MiB gives 4 MiB, while exactly 2 MiB stays.
size_t whole_huge_pages(size_t bytes) { return (bytes + kHugePageBytes - 1) / kHugePageBytes * kHugePageBytes; }

}  // namespace

void* allocate_huge(size_t bytes) {
  if (bytes < kHugePageBytes) {
    void* memory = std::calloc(bytes == 0 ? 1 : bytes, 1);
    if (memory == nullptr) throw std::bad_alloc();
    return memory;
  }
  const size_t mapped = whole_huge_pages(bytes);
  // Anonymous pages start out zeroed, as calloc's memory does.
  void* memory = ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
  ::madvise(memory, mapped, MADV_HUGEPAGE);  // a hint: without it the memory still works
#endif
  return memory;
}

void release_huge(void* memory, size_t bytes) noexcept {
  if (memory == nullptr) return;
  if (bytes < kHugePageBytes) {
    std::free(memory);
    return;
  }
  ::munmap(memory, whole_huge_pages(bytes));
}

}  // namespace brixtel
