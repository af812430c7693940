/*
 * Fills huge-page memory with copies of one record and gives it to an owner that remembers the
 * byte size its release needs.
 */
#include "store/NodeBlock.h"

#include <new>
#include <type_traits>

#include "io/HugePages.h"

namespace brixtel {

static_assert(std::is_trivially_destructible_v<NODE_TYPE>, "blocks are released without destructor calls");

void NodeBlockRelease::operator()(NODE_TYPE* records) const { release_huge(records, bytes); }

NodeBlock allocate_node_block(size_t count, const NODE_TYPE& fill) {
  const size_t bytes = count * sizeof(NODE_TYPE);
  auto* records = static_cast<NODE_TYPE*>(allocate_huge(bytes));
  // Placement new starts each record's lifetime in memory that holds no objects yet.
  for (size_t i = 0; i < count; ++i) new (records + i) NODE_TYPE(fill);
  return NodeBlock(records, NodeBlockRelease{bytes});
}

}  // namespace brixtel
