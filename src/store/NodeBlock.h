// Memory for one cache block of node records. A block is several megabytes
// and is filled as soon as it is allocated, so it is asked for in huge pages
// where the system offers them: one page fault in place of hundreds.
#pragma once

#include <cstddef>
#include <memory>

#include "store/NodeType.h"

namespace brixtel {

struct NodeBlockRelease {
  size_t bytes = 0;
  void operator()(NODE_TYPE* records) const;
};
using NodeBlock = std::unique_ptr<NODE_TYPE[], NodeBlockRelease>;

// `count` records, each a copy of `fill`. Throws std::bad_alloc.
NodeBlock allocate_node_block(size_t count, const NODE_TYPE& fill);

}  // namespace brixtel
