// ItemRecord, the record of one item (a collocation type or family) as the
// node store keeps it in memory: tree links, balance, counts, its text in the
// store's text pool and a key to its per-file counts; 40 bytes (28 in a 32-bit
// build) where the stored layout (NODE_TYPE) takes 1312.
#pragma once

#include <cstdint>
#include <string_view>

namespace brixtel {

struct ItemRecord {
  const char* text = "";   // item text, in the store's pool; at most 255 bytes
  int32_t FREQ = 0;        // occurrences (family: of its head)
  int32_t FAM_COUNT = 0;   // family: total of head and members
  int32_t WHICH_BASE = 0;  // list number, NOT_BASE_WRD, or list number x OFFSET
  int32_t LEFTPTR = -1;
  int32_t RIGHTPTR = -1;
  int32_t COUNTS_KEY = 0;  // key of its per-file counts in the store (ItemFileCounts); 0 none
  uint8_t length = 0;      // of text
  int8_t BAL = 0;          // height of right subtree minus left

  std::string_view WRD() const { return {text, length}; }
  // REQUIRES: kept is in the store's pool (NodeStore::keep_text).
  void set_WRD(std::string_view kept) {
    text = kept.data();
    length = static_cast<uint8_t>(kept.size());
  }
};

}  // namespace brixtel
