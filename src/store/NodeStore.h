// The node store: item records by node number. Numbers up to MAX_CACHE live in
// memory blocks allocated on first write; higher numbers live in the node file
// "tree.dvp" as 1312-byte records. READ_NODE and WRITE_NODE are the only access,
// and each call is counted by destination; the report prints the counts.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "io/RecordFile.h"
#include "store/FileCounts.h"
#include "store/NodeBlock.h"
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
  static constexpr int32_t kBlockSlots = CACHE_ARRAY_LEN + 1;  // 5500 records a block
  static constexpr int32_t kMaxCache = CACHE_PTR_LEN * CACHE_ARRAY_LEN - 1;  // 49490

  NodeStore() = default;

  // Run-start reset: creates the node file empty at node_file, sets SIZEOFTREE
  // and the statistics to 0, sets DUMMY_NODE and fills a new block 0 with it.
  void reset(const std::string& node_file);
  // End-of-report release of the cache blocks; the file stays open.
  void release_cache();
  // Closes the node file (the caller deletes it).
  void close_file() { file_.close(); }
  bool file_open() const { return file_.is_open(); }

  void WRITE_NODE(int32_t LIST_PTR, const NODE_TYPE& NODE);
  void READ_NODE(int32_t LIST_PTR, NODE_TYPE& NODE, const char* WHEREAMI);

  // Forms of the two calls that spare callers a whole-record copy. Each is
  // counted exactly as the call it stands for, and the store ends in the same
  // state, so the statistics and the records are those of the plain calls.
  // The references stay valid until the next call on the store.
  //
  // READ_NODE without the copy: the record as it is stored.
  const NODE_TYPE& VIEW_NODE(int32_t LIST_PTR, const char* WHEREAMI);
  // WRITE_NODE of the stored record with some fields changed: the caller
  // changes them through the reference. REQUIRES: the record was written before.
  NODE_TYPE& CHANGE_NODE(int32_t LIST_PTR);
  // READ_NODE of FROM followed by WRITE_NODE of that record as TO.
  void MOVE_NODE(int32_t FROM, int32_t TO, const char* WHEREAMI);

  int32_t SIZEOFTREE = 0;
  NODE_TYPE DUMMY_NODE;
  int32_t CACHE_ARRAY_INDEX = 0;
  int32_t MAX_CACHE = kMaxCache;
  // Counts of calls by destination: 64-bit, as a long run makes billions.
  int64_t RCACHE_NODES = 0;
  int64_t WCACHE_NODES = 0;
  int64_t READ_NODES = 0;
  int64_t WRITE_NODES = 0;
  // Counts of input files past MAX_FILES_NUM, which the records have no
  // slots for; not node accesses, so not counted.
  LaterFileCounts LATER_COUNTS;

 private:
  const NODE_TYPE& readable(int32_t LIST_PTR, const char* WHEREAMI);  // counts a read
  NODE_TYPE& writable(int32_t LIST_PTR);                              // counts a write

  std::array<NodeBlock, CACHE_PTR_LEN + 1> CACHE_ARRAY;
  RecordFile file_{kNodeRecordSize};
};

}  // namespace brixtel
