#include "store/NodeStore.h"

namespace brixtel {

void NodeStore::reset(const std::string& node_file) {
  file_.create(node_file);
  SIZEOFTREE = 0;
  RCACHE_NODES = WCACHE_NODES = READ_NODES = WRITE_NODES = 0;
  DUMMY_NODE = NODE_TYPE{};
  DUMMY_NODE.INDEX = -1;
  DUMMY_NODE.FREQ = 1;
  for (NodeBlock& block : CACHE_ARRAY) block.reset();
  CACHE_ARRAY[0] = allocate_node_block(kBlockSlots, DUMMY_NODE);
  CACHE_ARRAY_INDEX = 0;
  MAX_CACHE = kMaxCache;
  LATER_COUNTS.clear();
}

void NodeStore::release_cache() {
  for (NodeBlock& block : CACHE_ARRAY) block.reset();
  CACHE_ARRAY_INDEX = 0;
}

const NODE_TYPE& NodeStore::readable(int32_t LIST_PTR, const char* WHEREAMI) {
  if (LIST_PTR > MAX_CACHE) {
    if (LIST_PTR > SIZEOFTREE) throw DamagedStoreError(WHEREAMI, LIST_PTR);
    ++READ_NODES;
    return record_in_place(file_.read(LIST_PTR - MAX_CACHE));
  }
  if (LIST_PTR < 0) throw DamagedStoreError(WHEREAMI, LIST_PTR);
  const auto block = static_cast<size_t>(LIST_PTR / CACHE_ARRAY_LEN);
  if (static_cast<int32_t>(block) > CACHE_ARRAY_INDEX || !CACHE_ARRAY[block]) throw DamagedStoreError(WHEREAMI, LIST_PTR);
  ++RCACHE_NODES;
  return CACHE_ARRAY[block][LIST_PTR % CACHE_ARRAY_LEN];
}

NODE_TYPE& NodeStore::writable(int32_t LIST_PTR) {
  if (LIST_PTR > MAX_CACHE) {
    ++WRITE_NODES;
    return record_in_place(file_.write(LIST_PTR - MAX_CACHE));
  }
  const int32_t block = LIST_PTR / CACHE_ARRAY_LEN;
  // Blocks are allocated on the first write into them; numbers are handed
  // out in increasing order, so this happens block after block.
  if (block > CACHE_ARRAY_INDEX || !CACHE_ARRAY[static_cast<size_t>(block)]) {
    CACHE_ARRAY[static_cast<size_t>(block)] = allocate_node_block(kBlockSlots, NODE_TYPE{});
    if (block > CACHE_ARRAY_INDEX) CACHE_ARRAY_INDEX = block;
  }
  ++WCACHE_NODES;
  return CACHE_ARRAY[static_cast<size_t>(block)][LIST_PTR % CACHE_ARRAY_LEN];
}

void NodeStore::WRITE_NODE(int32_t LIST_PTR, const NODE_TYPE& NODE) {
  NODE_TYPE& stored = writable(LIST_PTR);
  stored = NODE;
  stored.INDEX = LIST_PTR;  // stamped with the node number, whatever the caller passed
}

void NodeStore::READ_NODE(int32_t LIST_PTR, NODE_TYPE& NODE, const char* WHEREAMI) {
  NODE = readable(LIST_PTR, WHEREAMI);
}

const NODE_TYPE& NodeStore::VIEW_NODE(int32_t LIST_PTR, const char* WHEREAMI) { return readable(LIST_PTR, WHEREAMI); }

NODE_TYPE& NodeStore::CHANGE_NODE(int32_t LIST_PTR) {
  NODE_TYPE& stored = writable(LIST_PTR);
  stored.INDEX = LIST_PTR;
  return stored;
}

void NodeStore::MOVE_NODE(int32_t FROM, int32_t TO, const char* WHEREAMI) {
  if (FROM == TO) {
    readable(FROM, WHEREAMI);
    CHANGE_NODE(TO);
    return;
  }
  // Two windows of the node file may be involved; the source is copied out
  // before the target is reached, so neither view outlives the other's call.
  if (FROM > MAX_CACHE || TO > MAX_CACHE) {
    NODE_TYPE copy = readable(FROM, WHEREAMI);
    WRITE_NODE(TO, copy);
    return;
  }
  const NODE_TYPE& source = readable(FROM, WHEREAMI);
  NODE_TYPE& target = writable(TO);
  target = source;
  target.INDEX = TO;
}

}  // namespace brixtel
