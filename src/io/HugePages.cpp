/*
 * Serves requests below kHugePageBytes from the C heap and larger ones from mapped memory. The
 * size alone picks the path, so a release must pass the size that was allocated.
 */
#include "io/HugePages.h"

#include <cstdlib>

#include "io/Env.h"

namespace brixtel {

namespace {

// Rounds up to a multiple of 2 MiB: 3 MiB becomes 4 MiB, while 2 MiB stays as it is.
size_t whole_huge_pages(size_t bytes) { return (bytes + kHugePageBytes - 1) / kHugePageBytes * kHugePageBytes; }

}  // namespace

void* allocate_huge(size_t bytes) {
  if (bytes < kHugePageBytes) {
    // calloc may return null for zero bytes, which would look like a failure, so one byte is
    // requested instead.
    void* memory = std::calloc(bytes == 0 ? 1 : bytes, 1);
    if (memory == nullptr) throw std::bad_alloc();
    return memory;
  }
  void* memory = Env::system().map_memory(whole_huge_pages(bytes));
  if (memory == nullptr) throw std::bad_alloc();
  return memory;
}

void release_huge(void* memory, size_t bytes) noexcept {
  if (memory == nullptr) return;
  if (bytes < kHugePageBytes) {
    std::free(memory);
    return;
  }
  Env::system().unmap_memory(memory, whole_huge_pages(bytes));
}

}  // namespace brixtel
