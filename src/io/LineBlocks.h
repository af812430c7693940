// A file read in blocks of whole lines (a line ends at CR, LF or CR LF), so
// that a file of any size is read with a bounded buffer: a block ends just
// after a line end, and never between the CR and the LF of a CR LF. A line
// longer than a block is handed out in pieces of at most a block, each cut
// between two characters of UTF-8 and never before the line's end.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace brixtel {

// Where a block of text may end: just after its last line end, a CR at the
// very end not counted unless at_end (its LF may follow); at_end, the end of
// the text. 0 when it holds no usable line end.
size_t line_block_end(std::string_view text, bool at_end);

// The lines of a block of whole lines, as an input file's lines are split.
int64_t count_lines(std::string_view block);

// Where a piece of at most max_bytes may be cut from text, which holds no
// line end but perhaps a CR as its last byte and goes on after its end: at
// a character boundary of UTF-8, leaving at least one byte. 0 when no such
// place lies within max_bytes.
size_t line_piece_end(std::string_view text, size_t max_bytes);

class LineBlockReader {
 public:
  // Reads the file up to the size it has now. Throws IoError.
  LineBlockReader(const std::string& path, size_t block_bytes);
  ~LineBlockReader();
  LineBlockReader(const LineBlockReader&) = delete;
  LineBlockReader& operator=(const LineBlockReader&) = delete;

  // Replaces block with the next block of whole lines (at the end of the
  // file, the rest), or with the next piece of a line longer than a block;
  // false when nothing is left. Throws IoError.
  bool next(std::string& block);
  // Whether the block handed out last ends inside a line that the next
  // block goes on with.
  bool open() const { return open_; }
  // Whether every block has been handed out.
  bool done() const { return at_end_ && pending_.empty(); }

 private:
  void read_more(size_t bytes);  // appends to pending_; sets at_end_

  std::FILE* file_ = nullptr;
  std::string path_;
  size_t block_bytes_;
  uint64_t left_ = 0;    // bytes of the file not yet read
  std::string pending_;  // read, not yet handed out
  bool at_end_ = false;
  bool open_ = false;
};

}  // namespace brixtel
