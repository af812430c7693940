// Memory in huge pages where the system offers them, for large tables that
// are filled as soon as they are allocated: a few page faults in place of
// thousands. Smaller requests take the usual heap.
#pragma once

#include <cstddef>
#include <new>

namespace brixtel {

// Requests of at least this many bytes are served in huge pages.
inline constexpr size_t kHugePageBytes = size_t{2} << 20;

// bytes of zero-filled memory, aligned for any type. Throws std::bad_alloc.
void* allocate_huge(size_t bytes);
// Releases memory of allocate_huge, given the same size.
void release_huge(void* memory, size_t bytes) noexcept;

// A standard allocator over allocate_huge, for containers.
template <typename T>
struct HugePageAllocator {
  using value_type = T;
  HugePageAllocator() = default;
  template <typename U>
  HugePageAllocator(const HugePageAllocator<U>&) noexcept {}  // NOLINT: rebinding converts implicitly
  T* allocate(size_t n) { return static_cast<T*>(allocate_huge(n * sizeof(T))); }
  void deallocate(T* memory, size_t n) noexcept { release_huge(memory, n * sizeof(T)); }
  template <typename U>
  bool operator==(const HugePageAllocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace brixtel
