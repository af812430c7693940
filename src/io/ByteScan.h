// Scans of text many bytes at a time, with the widest vector instructions
// the processor offers (chosen when first called): where the next line end
// lies, how many line ends a text holds, and which of 64 bytes belong to
// two sets of ASCII bytes. The line reader and the tokenizer use them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace brixtel {

// The place of the first CR or LF in text; text.size() when none.
size_t find_line_end(std::string_view text);

// The line ends in text: each CR, LF and CR LF once.
size_t count_line_ends(std::string_view text);

// A set of ASCII bytes, by rows: bit h of rows[l] holds byte 16 h + l.
class AsciiSet {
 public:
  // REQUIRES: byte < 128.
  void add(unsigned char byte) { rows_[byte & 15u] = static_cast<uint8_t>(rows_[byte & 15u] | (1u << (byte >> 4))); }
  bool has(unsigned char byte) const { return byte < 128 && ((rows_[byte & 15u] >> (byte >> 4)) & 1u) != 0; }
  const uint8_t* rows() const { return rows_.data(); }

 private:
  alignas(16) std::array<uint8_t, 16> rows_{};
};

// Of the 64 bytes from p, all readable: bit i of `first` tells whether p[i]
// lies in the first set, bit i of `second` whether it lies in the second.
struct ByteMasks {
  uint64_t first = 0;
  uint64_t second = 0;
};
ByteMasks classify_64(const char* p, const AsciiSet& first, const AsciiSet& second);

}  // namespace brixtel
