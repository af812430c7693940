// ItemRecord, the record of one item (a collocation type or family) as the
// node store keeps it in memory: tree links, balance, counts, its text in the
// store's text pool with its first bytes beside it, and a key to its per-file
// counts; 48 bytes (40 in a 32-bit build) where the stored layout (NODE_TYPE)
// takes 1312.
#pragma once

#include <cstdint>
#include <string_view>

namespace brixtel {

// The first eight bytes of text as one number, the first byte highest, zeros
// after its end: two texts whose heads differ are in the order of their heads.
constexpr uint64_t text_head(std::string_view text) {
  uint64_t head = 0;
  for (size_t i = 0; i < 8; ++i)
    head = (head << 8) | (i < text.size() ? static_cast<unsigned char>(text[i]) : 0u);
  return head;
}

struct ItemRecord {
  const char* text = "";   // item text, in the store's pool; at most 255 bytes
  uint64_t head = 0;       // text_head(WRD()): most text compares end with it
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
    head = text_head(kept);
  }
  // Negative, zero or positive as WRD() goes before, equals or goes after
  // other in byte order. REQUIRES: other_head is text_head(other).
  int compare_WRD(std::string_view other, uint64_t other_head) const {
    if (head != other_head) return head < other_head ? -1 : 1;
    return WRD().compare(other);
  }
};

}  // namespace brixtel
