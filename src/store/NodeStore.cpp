#include "store/NodeStore.h"

namespace brixtel {

void NodeStore::reset(const std::string& node_file) {
  file_.create(node_file);
  SIZEOFTREE = 0;
  RCACHE_NODES = WCACHE_NODES = READ_NODES = WRITE_NODES = 0;
  DUMMY_NODE = NODE_TYPE{};
  DUMMY_NODE.INDEX = -1;
  DUMMY_NODE.FREQ = 1;
  for (Block& block : CACHE_ARRAY) block.reset();
  CACHE_ARRAY[0] = std::make_unique<NODE_TYPE[]>(kBlockSlots);
  for (int32_t s = 0; s < kBlockSlots; ++s) CACHE_ARRAY[0][s] = DUMMY_NODE;
  CACHE_ARRAY_INDEX = 0;
  MAX_CACHE = kMaxCache;
}

void NodeStore::release_cache() {
  for (Block& block : CACHE_ARRAY) block.reset();
  CACHE_ARRAY_INDEX = 0;
}

void NodeStore::WRITE_NODE(int32_t LIST_PTR, const NODE_TYPE& NODE) {
  if (LIST_PTR > MAX_CACHE) {
    unsigned char* record = file_.write(LIST_PTR - MAX_CACHE);
    encode_node(NODE, record);
    // INDEX, the first field, is stamped with the node number, whatever the caller passed.
    std::memcpy(record, &LIST_PTR, sizeof LIST_PTR);
    ++WRITE_NODES;
    return;
  }
  const int32_t block = LIST_PTR / CACHE_ARRAY_LEN;
  const int32_t slot = LIST_PTR % CACHE_ARRAY_LEN;
  if (block > CACHE_ARRAY_INDEX || !CACHE_ARRAY[static_cast<size_t>(block)]) {
    CACHE_ARRAY[static_cast<size_t>(block)] = std::make_unique<NODE_TYPE[]>(kBlockSlots);
    if (block > CACHE_ARRAY_INDEX) CACHE_ARRAY_INDEX = block;
  }
  NODE_TYPE& stored = CACHE_ARRAY[static_cast<size_t>(block)][slot];
  stored = NODE;
  stored.INDEX = LIST_PTR;
  ++WCACHE_NODES;
}

void NodeStore::READ_NODE(int32_t LIST_PTR, NODE_TYPE& NODE, const char* WHEREAMI) {
  if (LIST_PTR > MAX_CACHE) {
    if (LIST_PTR > SIZEOFTREE) throw DamagedStoreError(WHEREAMI, LIST_PTR);
    decode_node(file_.read(LIST_PTR - MAX_CACHE), NODE);
    ++READ_NODES;
    return;
  }
  if (LIST_PTR < 0) throw DamagedStoreError(WHEREAMI, LIST_PTR);
  const int32_t block = LIST_PTR / CACHE_ARRAY_LEN;
  if (block > CACHE_ARRAY_INDEX || !CACHE_ARRAY[static_cast<size_t>(block)])
    throw DamagedStoreError(WHEREAMI, LIST_PTR);
  NODE = CACHE_ARRAY[static_cast<size_t>(block)][LIST_PTR % CACHE_ARRAY_LEN];
  ++RCACHE_NODES;
}

}  // namespace brixtel
