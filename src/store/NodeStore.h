// The node store: item records by node number. Numbers up to MAX_CACHE stand
// for the memory cache of blocks of 5499 numbers, higher numbers for records
// of the node file "tree.dvp". The records are all kept in memory, compact
// (ItemRecord), and the node file is written in its stored layout only when
// asked for (write_node_file). READ_NODE and WRITE_NODE are the only access,
// and each call is counted by the destination the number stands for; the
// report prints the counts.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "figures/StablePool.h"
#include "io/RecordFile.h"
#include "store/FileCounts.h"
#include "store/ItemRecord.h"
#include "store/NodeType.h"

namespace brixtel {

// Raised by READ_NODE for a node number the store cannot serve: the store is
// damaged and the program must stop. The catcher logs the message and ends the
// program with a non-zero status.
class DamagedStoreError : public std::runtime_error {
 public:
  DamagedStoreError(std::string whereami, int32_t list_ptr)
      : std::runtime_error("damaged node store"), WHEREAMI(std::move(whereami)), LIST_PTR(list_ptr) {}
  std::string WHEREAMI;
  int32_t LIST_PTR;
};

class NodeStore {
 public:
  static constexpr int32_t kMaxCache = CACHE_PTR_LEN * CACHE_ARRAY_LEN - 1;  // 49490

  NodeStore() = default;

  // Run-start reset: creates the node file empty at node_file, sets SIZEOFTREE
  // and the statistics to 0 and forgets every record; block 0 of the cache
  // reads as DUMMY_NODE until written.
  void reset(const std::string& node_file);
  // End-of-report release of the records, their texts and counts; every read
  // fails until the next reset. The file stays open.
  void release_cache();
  // Closes the node file (the caller deletes it).
  void close_file() { file_.close(); }
  bool file_open() const { return file_.is_open(); }

  void WRITE_NODE(int32_t LIST_PTR, const ItemRecord& NODE);
  void READ_NODE(int32_t LIST_PTR, ItemRecord& NODE, const char* WHEREAMI);

  // Forms of the two calls that spare callers a record copy. Each is counted
  // exactly as the call it stands for, and the store ends in the same state.
  // The references stay valid until the next call on the store.
  //
  // READ_NODE without the copy: the record as it is stored.
  const ItemRecord& VIEW_NODE(int32_t LIST_PTR, const char* WHEREAMI);
  // WRITE_NODE of the stored record with some fields changed: the caller
  // changes them through the reference.
  ItemRecord& CHANGE_NODE(int32_t LIST_PTR);
  // READ_NODE of FROM followed by WRITE_NODE of that record as TO.
  void MOVE_NODE(int32_t FROM, int32_t TO, const char* WHEREAMI);
  // A walk made before, again: reads of the records on the way to LIST_PTR
  // and writes of each back as it was, but LIST_PTR, which the caller changes
  // through the reference. Counted as those calls: cache_nodes of the records
  // have cache numbers, file_nodes higher ones. REQUIRES: the same records
  // lie on the way as when the walk was made (so all of them were written).
  ItemRecord& rewalk(int32_t LIST_PTR, int32_t cache_nodes, int32_t file_nodes);
  // Counts the calls that may rewrite records whole (WRITE_NODE, MOVE_NODE)
  // and resets: while it stays the same, no record has changed but through
  // CHANGE_NODE or rewalk.
  int64_t whole_writes() const { return whole_writes_; }

  // Calls visit(record) for each record 1 to SIZEOFTREE held, in number
  // order, without a count: for passes that stand for no call of the store's
  // procedures.
  template <typename Visit>
  void for_each_record(Visit visit) const {
    const size_t last = std::min(static_cast<size_t>(std::max(SIZEOFTREE, 0)), records_.size() - (records_.empty() ? 0 : 1));
    for (size_t n = 1; n <= last; ++n) visit(records_[n]);
  }

  // The record at LIST_PTR as it is stored, without a count: for work on
  // records already viewed that stands for no call, such as formatting them.
  // REQUIRES: LIST_PTR was viewed or written since the last reset.
  const ItemRecord& held_record(int32_t LIST_PTR) const { return records_[static_cast<size_t>(LIST_PTR)]; }

  // text, cut to 255 bytes, in the store's text pool until the next reset.
  std::string_view keep_text(std::string_view text);

  // The record at LIST_PTR in the stored layout (INDEX is LIST_PTR), read
  // without a count. REQUIRES: LIST_PTR was written.
  NODE_TYPE stored_record(int32_t LIST_PTR) const;
  // Writes the records MAX_CACHE + 1 to SIZEOFTREE into the node file in the
  // stored layout, as a store that kept them there would hold them. Throws IoError.
  void write_node_file();

  int32_t SIZEOFTREE = 0;
  ItemRecord DUMMY_NODE;  // the blank record: no text, FREQ 1
  int32_t CACHE_ARRAY_INDEX = 0;  // the highest cache block written
  int32_t MAX_CACHE = kMaxCache;
  // Counts of calls by destination: 64-bit, as a long run makes billions.
  int64_t RCACHE_NODES = 0;
  int64_t WCACHE_NODES = 0;
  int64_t READ_NODES = 0;
  int64_t WRITE_NODES = 0;
  // The items' per-file counts; not node accesses, so not counted.
  ItemFileCounts COUNTS;

 private:
  const ItemRecord& readable(int32_t LIST_PTR, const char* WHEREAMI);  // counts a read
  ItemRecord& writable(int32_t LIST_PTR);                              // counts a write
  // The record a number holds before it is first written.
  ItemRecord blank(int32_t LIST_PTR) const;

  int64_t whole_writes_ = 0;
  std::vector<ItemRecord> records_;                   // by node number
  std::array<bool, CACHE_PTR_LEN + 1> blocks_{};  // cache blocks written to (block 0 from reset)
  StablePool<char> texts_;
  RecordFile file_{kNodeRecordSize};
};

}  // namespace brixtel
