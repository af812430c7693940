// An input file as a run reads it, block by block, so that a file of any size
// is held a few blocks at a time: its bytes without a UTF-8 byte-order mark,
// or, with Unicode text on, decoded into UTF-8. Each block is whole lines,
// or a piece of a line longer than a block; split one by one, with a line
// that pieces carry on joined, the blocks give the lines of the whole text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "io/LineBlocks.h"
#include "io/TextDecoding.h"
#include "io/Utf16Blocks.h"

namespace brixtel {

class InputText {
 public:
  static constexpr size_t kBlockBytes = size_t{4} << 20;

  // Opens the file and reads its first block. A file larger than a block is
  // read through once beforehand to count its lines (and, with the encoding
  // "auto", to see whether it is all UTF-8). UTF-16 is read in blocks of
  // whole lines of its own (Utf16LineBlocks). Throws IoError.
  InputText(const std::string& path, const TextReading& reading, size_t block_bytes = kBlockBytes);

  // Replaces block with the next block of the text; false at its end.
  // Throws IoError.
  bool next(std::string& block);
  // Whether the block handed out last ends inside a line that the next
  // block goes on with.
  bool line_open() const { return open_; }

  // The lines of the whole text.
  int64_t lines() const { return lines_; }
  // Invalid sequences met in decoding, and the line of the first of them (0
  // when none): complete once every block has been handed out.
  size_t invalid() const { return invalid_; }
  size_t first_invalid_line() const { return first_invalid_line_; }

 private:
  enum class Reading { kBytes, kDecoded };

  void read_ahead(const std::string& path, bool check_utf8);
  void open_utf16(const std::string& path, std::string_view head);

  const size_t block_bytes_;
  Reading reading_ = Reading::kBytes;
  Encoding encoding_ = Encoding::kUtf8;  // kDecoded: kUtf8 (checked) or kWindows1252
  std::optional<LineBlockReader> reader_;
  std::optional<Utf16LineBlocks> utf16_;  // in place of reader_ for UTF-16
  std::optional<std::string> first_;  // read, not yet handed out
  bool first_open_ = false;
  bool open_ = false;
  int64_t lines_ = 0;
  int64_t lines_handed_ = 0;
  size_t invalid_ = 0;
  size_t first_invalid_line_ = 0;
};

}  // namespace brixtel
