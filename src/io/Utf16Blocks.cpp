#include "io/Utf16Blocks.h"

#include <algorithm>

namespace brixtel {

namespace {

// The code units of UTF-16 bytes in either byte order.
class Units {
 public:
  Units(std::string_view bytes, bool big_endian)
      : bytes_(reinterpret_cast<const unsigned char*>(bytes.data())), size_(bytes.size() / 2),
        high_(big_endian ? 0 : 1) {}
  size_t size() const { return size_; }
  char16_t operator[](size_t k) const {
    return static_cast<char16_t>(bytes_[2 * k + high_] << 8 | bytes_[2 * k + 1 - high_]);
  }
  bool line_end(size_t k) const { return (*this)[k] == u'\n' || (*this)[k] == u'\r'; }

 private:
  const unsigned char* bytes_;
  size_t size_;
  size_t high_;  // which byte of a unit holds its high eight bits
};

}  // namespace

size_t utf16_block_end(std::string_view bytes, bool big_endian, bool at_end) {
  if (at_end) return bytes.size();
  const Units units(bytes, big_endian);
  size_t end = units.size();
  // A CR at the very end may be the first half of a CR LF.
  if (end > 0 && units[end - 1] == u'\r') --end;
  while (end > 0 && !units.line_end(end - 1)) --end;
  return 2 * end;
}

int64_t count_utf16_lines(std::string_view bytes, bool big_endian) {
  const Units units(bytes, big_endian);
  const size_t n = units.size();
  int64_t lines = 0;
  for (size_t k = 0; k < n;) {
    while (k < n && !units.line_end(k)) ++k;
    ++lines;
    if (k < n) k += (units[k] == u'\r' && k + 1 < n && units[k + 1] == u'\n') ? 2 : 1;
  }
  // An odd last byte decodes to U+FFFD, which starts a line after a line end.
  if (bytes.size() % 2 != 0 && (n == 0 || units.line_end(n - 1))) ++lines;
  return lines;
}

Utf16LineBlocks::Utf16LineBlocks(const std::string& path, size_t skip, bool big_endian,
                                 size_t block_bytes)
    : chunks_(path, block_bytes),
      skip_(skip),
      big_endian_(big_endian),
      block_bytes_(std::max<size_t>(block_bytes, 1)) {}

bool Utf16LineBlocks::read_on() {
  std::string chunk;
  if (!chunks_.next(chunk)) return false;
  const size_t skipped = std::min(skip_, chunk.size());
  skip_ -= skipped;
  pending_.append(chunk, skipped);
  return true;
}

bool Utf16LineBlocks::next(std::string& block) {
  while (pending_.size() < block_bytes_ && read_on()) {
  }
  open_ = false;
  for (;;) {
    const bool at_end = chunks_.done();
    const size_t end = utf16_block_end(std::string_view(pending_).substr(searched_), big_endian_, at_end);
    if (end > 0) {
      block.assign(pending_, 0, searched_ + end);
      pending_.erase(0, searched_ + end);
      searched_ = 0;
      return true;
    }
    if (at_end) return false;
    // A line longer than a block: a piece of it, its last unit left (a CR
    // there may be the first half of a CR LF), and a surrogate pair kept whole.
    const Units units(pending_, big_endian_);
    if (pending_.size() >= block_bytes_ && units.size() > 1) {
      size_t piece = std::min(block_bytes_ / 2, units.size() - 1);
      if (piece > 0 && units[piece - 1] >= 0xD800 && units[piece - 1] < 0xDC00) --piece;
      if (piece > 0) {
        block.assign(pending_, 0, 2 * piece);
        pending_.erase(0, 2 * piece);
        searched_ = 0;
        open_ = true;
        return true;
      }
    }
    // Read on, searching only the new bytes and the last unit.
    searched_ = pending_.size() < 2 ? 0 : (pending_.size() / 2 - 1) * 2;
    read_on();
  }
}

}  // namespace brixtel
