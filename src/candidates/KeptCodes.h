// The codes of a reading's words (ParallelWords), file by file, kept in
// memory up to a budget, so that a second pass over a corpus that fits need
// not read and split its files again. Held in blocks, so that growing never
// holds a copy; past the budget they are let go.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace brixtel {

class KeptCodes {
 public:
  explicit KeptCodes(size_t budget_bytes) : budget_(budget_bytes) {}

  // The codes from here on are of the next file.
  void start_file() { file_starts_.push_back(size_); }
  void add(uint64_t code) {
    if (!held_) return;
    if (size_ % kBlock == 0 && !new_block()) return;
    blocks_.back()[size_ % kBlock] = code;
    ++size_;
  }
  // Whether every code given is held.
  bool held() const { return held_; }
  void drop() {
    held_ = false;
    blocks_.clear();
    blocks_.shrink_to_fit();
  }
  size_t bytes() const { return blocks_.size() * kBlock * sizeof(uint64_t); }

  // REQUIRES: held().
  size_t codes_of(size_t file) const { return end_of(file) - file_starts_[file]; }
  // The codes of file `file` (from 0), in pieces of at most a block, to
  // `take`. REQUIRES: held().
  template <typename Take>
  void each_piece(size_t file, const Take& take) const {
    const size_t end = end_of(file);
    for (size_t at = file_starts_[file]; at < end;) {
      const size_t piece = std::min(end - at, kBlock - at % kBlock);
      take(std::span<const uint64_t>(blocks_[at / kBlock].get() + at % kBlock, piece));
      at += piece;
    }
  }

 private:
  static constexpr size_t kBlock = size_t{1} << 16;

  size_t end_of(size_t file) const { return file + 1 < file_starts_.size() ? file_starts_[file + 1] : size_; }
  bool new_block() {
    if ((blocks_.size() + 1) * kBlock * sizeof(uint64_t) > budget_) {
      drop();
      return false;
    }
    blocks_.push_back(std::make_unique_for_overwrite<uint64_t[]>(kBlock));
    return true;
  }

  const size_t budget_;
  bool held_ = true;
  std::vector<std::unique_ptr<uint64_t[]>> blocks_;
  std::vector<size_t> file_starts_;
  size_t size_ = 0;
};

}  // namespace brixtel
