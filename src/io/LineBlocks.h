// A file read in blocks of whole lines (a line ends at CR, LF or CR LF), so
// that a file of any size is read with a bounded buffer: a block ends just
// after a line end, and never between the CR and the LF of a CR LF. A line
// longer than a block makes its block longer: the block ends with that line.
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

class LineBlockReader {
 public:
  // Reads the file up to the size it has now. Throws IoError.
  LineBlockReader(const std::filesystem::path& path, size_t block_bytes);
  ~LineBlockReader();
  LineBlockReader(const LineBlockReader&) = delete;
  LineBlockReader& operator=(const LineBlockReader&) = delete;

  // Replaces block with the next block of whole lines (at the end of the
  // file, the rest); false when nothing is left. Throws IoError.
  bool next(std::string& block);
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
};

}  // namespace brixtel
