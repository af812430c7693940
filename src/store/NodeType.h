// NODE_TYPE, the stored layout of one item record (a collocation type or
// family) in the node file: 1312 bytes, little-endian, the same in every
// build. The store keeps its records compact (ItemRecord) and writes this
// layout only when asked for (NodeStore::write_node_file).
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "core/Constants.h"

namespace brixtel {

// A text of at most 255 bytes held in place, so that copying a record never
// allocates. Longer texts are cut.
class ShortString {
 public:
  ShortString() = default;
  ShortString(std::string_view text) { assign(text); }  // NOLINT: texts convert freely
  void assign(std::string_view text) {
    len_ = static_cast<uint8_t>(text.size() > 255 ? 255 : text.size());
    std::memcpy(data_.data(), text.data(), len_);
  }
  ShortString& operator=(std::string_view text) {
    assign(text);
    return *this;
  }
  std::string_view view() const { return std::string_view(data_.data(), len_); }
  operator std::string_view() const { return view(); }  // NOLINT
  size_t size() const { return len_; }
  bool empty() const { return len_ == 0; }
  char operator[](size_t i) const { return data_[i]; }

 private:
  uint8_t len_ = 0;
  std::array<char, 255> data_{};
};

// Per-file counts, indexed by input file number 1 to MAX_FILES_NUM.
struct FILE_COUNTS_TYPE {
  std::array<int32_t, MAX_FILES_NUM> values{};
  int32_t& operator[](int32_t file) { return values[static_cast<size_t>(file - 1)]; }
  int32_t operator[](int32_t file) const { return values[static_cast<size_t>(file - 1)]; }
};

struct NODE_TYPE {
  int32_t INDEX = -1;     // the record's own node number; -1 blank or not found
  int8_t BAL = 0;         // height of right subtree minus left
  ShortString WRD;        // item text
  int32_t LATER_KEY = 0;  // key of the counts of files past MAX_FILES_NUM (the store's ItemFileCounts); 0 none
  int32_t FREQ = 0;       // occurrences (family: of its head)
  int32_t FAM_COUNT = 0;  // family: total of head and members
  int32_t WHICH_BASE = 0; // list number, NOT_BASE_WRD, or list number x OFFSET
  FILE_COUNTS_TYPE COUNTS;
  int32_t LEFTPTR = -1;
  int32_t RIGHTPTR = -1;
};

inline constexpr size_t kNodeRecordSize = 1312;

// The record stored at bytes (kNodeRecordSize bytes, 4-aligned): the stored
// form and the in-memory one are the same, field for field and byte for byte.
NODE_TYPE& record_in_place(unsigned char* bytes);
const NODE_TYPE& record_in_place(const unsigned char* bytes);

}  // namespace brixtel
