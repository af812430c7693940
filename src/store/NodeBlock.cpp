#include "store/NodeBlock.h"

#include <sys/mman.h>

#include <new>
#include <type_traits>

namespace brixtel {

namespace {

constexpr size_t kHugePage = size_t{2} << 20;

}  // namespace

static_assert(std::is_trivially_destructible_v<NODE_TYPE>, "blocks are unmapped without destructor calls");

void NodeBlockRelease::operator()(NODE_TYPE* records) const { ::munmap(records, bytes); }

NodeBlock allocate_node_block(size_t count, const NODE_TYPE& fill) {
  const size_t bytes = (count * sizeof(NODE_TYPE) + kHugePage - 1) / kHugePage * kHugePage;
  void* memory = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
  ::madvise(memory, bytes, MADV_HUGEPAGE);  // a hint: without it the block still works
#endif
  auto* records = static_cast<NODE_TYPE*>(memory);
  for (size_t i = 0; i < count; ++i) new (records + i) NODE_TYPE(fill);
  return NodeBlock(records, NodeBlockRelease{bytes});
}

}  // namespace brixtel
