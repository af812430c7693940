#include "ngrams/SequenceWindow.h"

#include <cstring>

namespace brixtel {

namespace {

// The key bytes room for this many words: moved back once in so many.
constexpr size_t kKeyWords = 256;

// A sequence's hash taken on by one word: order matters. A sequence starts
// from a seed that no word's hash undoes, a word hashed 0 included.
constexpr uint64_t kSeed = 0x2545f4914f6cdd1dull;
uint64_t extended(uint64_t hash, uint64_t word) {
  hash = (hash ^ word) * 0x9e3779b97f4a7c15ull;
  return hash ^ (hash >> 29);
}

}  // namespace

SequenceWindow::SequenceWindow(int longest, bool keys)
    : longest_(static_cast<size_t>(longest)), keys_(keys), key_bytes_(keys ? kKeyWords * kWordBytes : 0) {}

uint32_t SequenceWindow::word_of(std::string_view key, size_t index) {
  uint32_t word = 0;
  for (size_t i = 0; i < kWordBytes; ++i) word = (word << 8) | static_cast<uint8_t>(key[index * kWordBytes + i]);
  return word;
}

void SequenceWindow::append_word(std::string& key, uint32_t word) {
  for (size_t i = kWordBytes; i-- > 0;) key.push_back(static_cast<char>((word >> (8 * i)) & 0xff));
}

void SequenceWindow::add(uint64_t word_hash, uint32_t word) {
  if (held_ == longest_) {
    oldest_ = wrapped(oldest_ + 1);
    --held_;
  }
  const size_t slot = wrapped(oldest_ + held_);
  for (size_t i = 0; i < held_; ++i) {
    uint64_t& hash = hashes_[wrapped(oldest_ + i)];
    hash = extended(hash, word_hash);
  }
  hashes_[slot] = extended(kSeed, word_hash);
  word_hashes_[slot] = word_hash;
  ++held_;
  if (!keys_) return;
  if (key_end_ == key_bytes_.size()) {
    const size_t kept = (held_ - 1) * kWordBytes;
    std::memmove(key_bytes_.data(), key_bytes_.data() + key_end_ - kept, kept);
    key_end_ = kept;
  }
  for (size_t i = kWordBytes; i-- > 0; word >>= 8) key_bytes_[key_end_ + i] = static_cast<char>(word & 0xff);
  key_end_ += kWordBytes;
}

}  // namespace brixtel
