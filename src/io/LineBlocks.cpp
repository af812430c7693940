#include "io/LineBlocks.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <optional>

#include "io/ByteScan.h"
#include "io/Env.h"
#include "io/FaultHook.h"
#include "io/IoError.h"

namespace brixtel {

size_t line_block_end(std::string_view text, bool at_end) {
  if (at_end) return text.size();
  size_t end = text.size();
  // A CR at the very end may be the first half of a CR LF.
  if (end > 0 && text[end - 1] == '\r') --end;
  while (end > 0 && text[end - 1] != '\n' && text[end - 1] != '\r') --end;
  return end;
}

int64_t count_lines(std::string_view block) {
  // Every line end ends a line; so does the block's end after other bytes.
  const bool unended = !block.empty() && block.back() != '\n' && block.back() != '\r';
  return static_cast<int64_t>(count_line_ends(block)) + (unended ? 1 : 0);
}

size_t line_piece_end(std::string_view text, size_t max_bytes) {
  if (text.empty()) return 0;
  // The last byte stays: it may be a CR whose LF comes next, or a character's first byte.
  const size_t limit = std::min(max_bytes, text.size() - 1);
  const auto continues = [&](size_t i) { return (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80; };
  // Up to three continuation bytes are stepped back over to the character's
  // first byte. A piece begins at a character boundary, so continuation bytes
  // found all the way back, or four in a row, belong to no character.
  size_t end = limit;
  for (int back = 0; back < 3 && end > 0 && continues(end); ++back) --end;
  return continues(end) ? limit : end;
}

LineBlockReader::LineBlockReader(const std::string& path, size_t block_bytes)
    : path_(path), block_bytes_(std::max<size_t>(block_bytes, 1)) {
  file_ = fault_injected(FileStep::kOpen, path_) ? nullptr : Env::system().open(path_, "rb");
  if (file_ == nullptr) throw IoError::from_errno("cannot open", path_);
  // A regular file is read up to the size it has now, so one that grows
  // meanwhile ends where it ended at the start; only a regular file's size
  // means its length.
  left_ = std::numeric_limits<uint64_t>::max();
  if (const std::optional<FileInfo> info = Env::system().info(file_); info && info->regular)
    left_ = static_cast<uint64_t>(info->size);
}

LineBlockReader::~LineBlockReader() {
  if (file_ != nullptr) std::fclose(file_);
}

void LineBlockReader::read_more(size_t bytes) {
  const size_t start = pending_.size();
  const size_t wanted = static_cast<size_t>(std::min<uint64_t>(bytes, left_));
  pending_.resize(start + wanted);
  size_t got = 0;
  bool failed = false;
  while (got < wanted) {
    failed = fault_injected(FileStep::kRead, path_);
    const size_t step = std::min<size_t>(wanted - got, size_t{1} << 16);
    const size_t n = failed ? 0 : std::fread(pending_.data() + start + got, 1, step, file_);
    if (n == 0) break;
    got += n;
  }
  pending_.resize(start + got);
  left_ -= got;
  failed = failed || std::ferror(file_) != 0;
  if (failed) throw IoError("cannot read", path_, std::strerror(errno));
  if (got < wanted || left_ == 0) at_end_ = true;
}

bool LineBlockReader::next(std::string& block) {
  if (!at_end_ && pending_.size() < block_bytes_) read_more(block_bytes_ - pending_.size());
  size_t end = line_block_end(pending_, at_end_);
  // A line longer than a block: a piece of it, or, in the rare text where no
  // character boundary lies within the block, read on.
  open_ = false;
  if (end == 0 && !at_end_) {
    end = line_piece_end(pending_, block_bytes_);
    open_ = end > 0;
  }
  while (end == 0 && !at_end_) {
    read_more(std::max(pending_.size(), block_bytes_));
    end = line_block_end(pending_, at_end_);
  }
  if (end == 0) return false;
  block.assign(pending_, 0, end);
  pending_.erase(0, end);
  return true;
}

}  // namespace brixtel
