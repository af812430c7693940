// A UTF-16 input file read in blocks of whole lines, so that a file of any
// size is decoded a block at a time. A line ends at the code unit CR, LF or
// the pair CR LF, looked for on unit boundaries only (a byte 0x0A or 0x0D may
// be half of any other unit); a block never ends between the CR and the LF of
// a CR LF, nor inside a surrogate pair, which holds no line end. A line
// longer than a block is handed out in pieces of at most a block, cut
// between two code units that are not a surrogate pair. InputText
// reads UTF-16 files through it and decodes each block with decode_utf16.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "io/LineBlocks.h"

namespace brixtel {

// Where a block of UTF-16 bytes may end: just after its last line end unit, a
// CR at the end not counted unless at_end (its LF may follow); at_end, the end
// of the bytes, an odd last byte included. 0 when it holds no usable line end.
size_t utf16_block_end(std::string_view bytes, bool big_endian, bool at_end);

// The lines of the decoded text of a block of whole UTF-16 lines, counted as
// count_lines counts them, without decoding: an odd last byte becomes a
// character of its own.
int64_t count_utf16_lines(std::string_view bytes, bool big_endian);

class Utf16LineBlocks {
 public:
  // Reads the file after its first skip bytes (its byte-order mark), up to
  // the size it has now. Throws IoError.
  Utf16LineBlocks(const std::string& path, size_t skip, bool big_endian, size_t block_bytes);

  // Replaces block with the bytes of the next block of whole lines (at the
  // end of the file, the rest), or of the next piece of a line longer than a
  // block; false when nothing is left. Throws IoError.
  bool next(std::string& block);
  // Whether the block handed out last ends inside a line that the next
  // block goes on with.
  bool open() const { return open_; }
  // Whether every block has been handed out.
  bool done() const { return chunks_.done() && pending_.empty(); }
  bool big_endian() const { return big_endian_; }

 private:
  bool read_on();  // appends a piece of the file to pending_; false at its end

  // The file's bytes in pieces of about a block. Its cuts fall after a byte
  // 0x0A or 0x0D, which means nothing here: only the pieces' order counts.
  LineBlockReader chunks_;
  size_t skip_;
  const bool big_endian_;
  const size_t block_bytes_;
  std::string pending_;  // read, not yet handed out
  size_t searched_ = 0;  // bytes at the start of pending_ known to end no line
  bool open_ = false;
};

}  // namespace brixtel
