#include "ngrams/SequenceWindow.h"

#include <functional>

namespace brixtel {

namespace {

// The text of words no longer held is cut off once it is this long.
constexpr size_t kCutBytes = 4096;

// A sequence's hash taken on by one word: order matters.
uint64_t extended(uint64_t hash, uint64_t word) {
  hash = (hash ^ word) * 0x9e3779b97f4a7c15ull;
  return hash ^ (hash >> 29);
}

}  // namespace

SequenceWindow::SequenceWindow(int longest, bool keys)
    : longest_(static_cast<size_t>(longest)),
      keys_(keys),
      starts_(longest_),
      hashes_(longest_),
      word_hashes_(longest_) {}

void SequenceWindow::clear() {
  held_ = 0;
  oldest_ = 0;
  recent_.clear();
}

void SequenceWindow::add(std::string_view word) {
  if (held_ == longest_) {
    oldest_ = wrapped(oldest_ + 1);
    --held_;
  }
  const size_t slot = wrapped(oldest_ + held_);
  if (keys_) {
    if (held_ == 0) {
      recent_.clear();
    } else {
      if (starts_[oldest_] >= kCutBytes) {
        const uint32_t cut = starts_[oldest_];
        recent_.erase(0, cut);
        for (size_t i = 0; i < held_; ++i) starts_[wrapped(oldest_ + i)] -= cut;
      }
      recent_.push_back(kSeparator);
    }
    starts_[slot] = static_cast<uint32_t>(recent_.size());
    recent_.append(word);
  }
  const uint64_t word_hash = std::hash<std::string_view>{}(word);
  for (size_t i = 0; i < held_; ++i) {
    uint64_t& hash = hashes_[wrapped(oldest_ + i)];
    hash = extended(hash, word_hash);
  }
  hashes_[slot] = extended(0, word_hash);
  word_hashes_[slot] = word_hash;
  ++held_;
}

}  // namespace brixtel
