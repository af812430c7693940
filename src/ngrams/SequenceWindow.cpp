#include "ngrams/SequenceWindow.h"

#include <functional>

namespace brixtel {

namespace {

// A sequence's hash taken on by one word: order matters.
uint64_t extended(uint64_t hash, uint64_t word) {
  hash = (hash ^ word) * 0x9e3779b97f4a7c15ull;
  return hash ^ (hash >> 29);
}

}  // namespace

SequenceWindow::SequenceWindow(int longest) : longest_(static_cast<size_t>(longest)) {
  starts_.reserve(longest_);
  hashes_.reserve(longest_);
  word_hashes_.reserve(longest_);
}

void SequenceWindow::clear() {
  recent_.clear();
  starts_.clear();
  hashes_.clear();
  word_hashes_.clear();
}

void SequenceWindow::add(std::string_view word) {
  if (starts_.size() == longest_) {
    const uint32_t dropped = longest_ > 1 ? starts_[1] : static_cast<uint32_t>(recent_.size());
    recent_.erase(0, dropped);
    starts_.erase(starts_.begin());
    hashes_.erase(hashes_.begin());
    word_hashes_.erase(word_hashes_.begin());
    for (uint32_t& start : starts_) start -= dropped;
  }
  if (!starts_.empty()) recent_.push_back(kSeparator);
  starts_.push_back(static_cast<uint32_t>(recent_.size()));
  recent_.append(word);
  const uint64_t word_hash = std::hash<std::string_view>{}(word);
  for (uint64_t& hash : hashes_) hash = extended(hash, word_hash);
  hashes_.push_back(extended(0, word_hash));
  word_hashes_.push_back(word_hash);
}

}  // namespace brixtel
