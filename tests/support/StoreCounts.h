// An item's count in one input file, from the store's per-file counts.
#pragma once

#include <cstdint>

#include "store/NodeStore.h"

namespace brixtel::test {

inline int32_t file_count(const NodeStore& store, const ItemRecord& item, int32_t file) {
  for (const FileCount& pair : store.COUNTS.of(item.COUNTS_KEY))
    if (pair.file == file) return pair.count;
  return 0;
}

}  // namespace brixtel::test
