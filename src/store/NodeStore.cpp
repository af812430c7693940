/*
 * Keeps the item records in one vector indexed by node number and books reads and writes as cache
 * or node-file accesses by comparing the number with MAX_CACHE. Reads pass through readable and
 * writes through writable; both extend the vector with blank records up to the number asked for,
 * which can move the records and end earlier references. The node file gets its records only in
 * write_node_file. A reset must come before the first read.
 */
#include "store/NodeStore.h"

#include <algorithm>

namespace brixtel {

void NodeStore::reset(const std::string& node_file) {
  file_.create(node_file);
  // The count goes on across resets: starting again at 0 could match a value noted earlier and
  // make outdated walks look current.
  ++whole_writes_;
  SIZEOFTREE = 0;
  RCACHE_NODES = WCACHE_NODES = READ_NODES = WRITE_NODES = 0;
  DUMMY_NODE = ItemRecord{};
  DUMMY_NODE.FREQ = 1;
  records_.clear();
  texts_.clear();
  COUNTS.clear();
  blocks_.fill(false);
  blocks_[0] = true;
  CACHE_ARRAY_INDEX = 0;
  MAX_CACHE = kMaxCache;
}

void NodeStore::release_cache() {
  ++whole_writes_;
  records_ = {};
  texts_.clear();
  COUNTS.clear();
  blocks_.fill(false);
  CACHE_ARRAY_INDEX = 0;
}

ItemRecord NodeStore::blank(int32_t LIST_PTR) const {
  if (LIST_PTR > MAX_CACHE) {  // a record of the node file never written: zero bytes
    ItemRecord zero;
    // Zero bytes mean links of 0 here, not the -1 of a fresh ItemRecord.
    zero.LEFTPTR = zero.RIGHTPTR = 0;
    return zero;
  }
  if (LIST_PTR < CACHE_ARRAY_LEN) return DUMMY_NODE;  // block 0 is filled with it at reset
  return ItemRecord{};
}

const ItemRecord& NodeStore::readable(int32_t LIST_PTR, const char* WHEREAMI) {
  if (LIST_PTR > MAX_CACHE) {
    // Checked before counting, so a refused read leaves the statistics alone.
    if (LIST_PTR > SIZEOFTREE) throw DamagedStoreError(WHEREAMI, LIST_PTR);
    ++READ_NODES;
  } else {
    if (LIST_PTR < 0) throw DamagedStoreError(WHEREAMI, LIST_PTR);
    const int32_t block = LIST_PTR / CACHE_ARRAY_LEN;
    // Number 5498 still falls in block 0, while 5499 is the first of block 1 and is refused until
    // a write has marked that block.
    if (block > CACHE_ARRAY_INDEX || !blocks_[static_cast<size_t>(block)]) throw DamagedStoreError(WHEREAMI, LIST_PTR);
    ++RCACHE_NODES;
  }
  const auto at = static_cast<size_t>(LIST_PTR);
  while (records_.size() <= at) records_.push_back(blank(static_cast<int32_t>(records_.size())));
  return records_[at];
}

ItemRecord& NodeStore::writable(int32_t LIST_PTR) {
  if (LIST_PTR > MAX_CACHE) {
    ++WRITE_NODES;
  } else {
    // A block counts as there from its first write; numbers are handed out in
    // increasing order, so this happens block after block.
    const int32_t block = LIST_PTR / CACHE_ARRAY_LEN;
    blocks_[static_cast<size_t>(block)] = true;
    CACHE_ARRAY_INDEX = std::max(CACHE_ARRAY_INDEX, block);
    ++WCACHE_NODES;
  }
  const auto at = static_cast<size_t>(LIST_PTR);
  while (records_.size() <= at) records_.push_back(blank(static_cast<int32_t>(records_.size())));
  return records_[at];
}

void NodeStore::WRITE_NODE(int32_t LIST_PTR, const ItemRecord& NODE) {
  const ItemRecord copy = NODE;  // NODE may be a record of the store itself
  ++whole_writes_;
  writable(LIST_PTR) = copy;
}

void NodeStore::READ_NODE(int32_t LIST_PTR, ItemRecord& NODE, const char* WHEREAMI) {
  NODE = readable(LIST_PTR, WHEREAMI);
}

const ItemRecord& NodeStore::VIEW_NODE(int32_t LIST_PTR, const char* WHEREAMI) { return readable(LIST_PTR, WHEREAMI); }

ItemRecord& NodeStore::CHANGE_NODE(int32_t LIST_PTR) { return writable(LIST_PTR); }

void NodeStore::MOVE_NODE(int32_t FROM, int32_t TO, const char* WHEREAMI) {
  // A copy, because writable may grow the vector and leave a reference into it dangling.
  const ItemRecord copy = readable(FROM, WHEREAMI);
  ++whole_writes_;
  writable(TO) = copy;
}

// Neither checks the number nor grows the vector, relying on the walk's records having been
// written. whole_writes_ stays unchanged, or every repeat would outdate the walks. A way of 17
// records, 15 with cache numbers, adds 15 to both cache counts and 2 to both file counts.
ItemRecord& NodeStore::rewalk(int32_t LIST_PTR, int32_t cache_nodes, int32_t file_nodes) {
  RCACHE_NODES += cache_nodes;
  WCACHE_NODES += cache_nodes;
  READ_NODES += file_nodes;
  WRITE_NODES += file_nodes;
  return records_[static_cast<size_t>(LIST_PTR)];
}

std::string_view NodeStore::keep_text(std::string_view text) {
  if (text.empty()) return "";
  const std::span<const char> kept = texts_.keep(std::span<const char>(text.data(), std::min<size_t>(text.size(), 255)));
  return {kept.data(), kept.size()};
}

NODE_TYPE NodeStore::stored_record(int32_t LIST_PTR) const {
  const ItemRecord& item = records_.at(static_cast<size_t>(LIST_PTR));
  NODE_TYPE stored;
  stored.INDEX = LIST_PTR;
  stored.BAL = item.BAL;
  stored.WRD = item.WRD();
  stored.FREQ = item.FREQ;
  stored.FAM_COUNT = item.FAM_COUNT;
  stored.WHICH_BASE = item.WHICH_BASE;
  stored.LEFTPTR = item.LEFTPTR;
  stored.RIGHTPTR = item.RIGHTPTR;
  for (const FileCount& pair : COUNTS.of(item.COUNTS_KEY)) {
    if (pair.file <= MAX_FILES_NUM)
      stored.COUNTS[pair.file] = pair.count;
    else
      stored.LATER_KEY = item.COUNTS_KEY;  // the counts past the slots stay with the store
  }
  return stored;
}

void NodeStore::write_node_file() {
  // Node MAX_CACHE + 1 becomes file record 1. With SIZEOFTREE at or below MAX_CACHE nothing is
  // written.
  for (int32_t n = MAX_CACHE + 1; n <= SIZEOFTREE; ++n)
    record_in_place(file_.write(n - MAX_CACHE)) = stored_record(n);
}

}  // namespace brixtel
