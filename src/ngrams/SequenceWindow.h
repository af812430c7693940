// The last words of a stream of words, up to a length, and the sequences
// ending at the newest: their hashes, kept up to date word by word from the
// words' own hashes, and (for a window of keys) their keys. A word is known
// by a number; a sequence's key is its words' numbers, four bytes each, the
// highest byte first, so that keys sort as the numbers do and a sequence
// sorts just before the longer ones it begins.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brixtel {

class SequenceWindow {
 public:
  static constexpr size_t kMostWords = 8;
  static constexpr size_t kWordBytes = 4;

  // REQUIRES: 1 <= longest <= kMostWords. keys: whether key() is asked for
  // (a window of hashes only keeps no numbers).
  explicit SequenceWindow(int longest, bool keys = true);

  // The next word of the stream: its hash (its bits well mixed) and, for a
  // window of keys, its number.
  void add(uint64_t word_hash, uint32_t word = 0);
  // No sequence runs across this point.
  void clear() { held_ = 0; }

  // The words held: sequences of 1 to size() words end at the newest.
  size_t size() const { return held_; }
  // The key of the sequence of the last n words. REQUIRES: 1 <= n <= size(), keys.
  std::string_view key(size_t n) const {
    return std::string_view(key_bytes_.data() + key_end_ - n * kWordBytes, n * kWordBytes);
  }
  uint64_t hash(size_t n) const { return hashes_[slot_of(n)]; }
  // The hash of the first word of that sequence.
  uint64_t first_word_hash(size_t n) const { return word_hashes_[slot_of(n)]; }

  // The number of the key's word at `index` (from 0).
  static uint32_t word_of(std::string_view key, size_t index);
  // Appends a word's number to a key.
  static void append_word(std::string& key, uint32_t word);

 private:
  // The ring's slot of the word that begins the sequence of the last n words.
  size_t slot_of(size_t n) const { return wrapped(oldest_ + held_ - n); }
  // REQUIRES: index < 2 * longest_.
  size_t wrapped(size_t index) const { return index >= longest_ ? index - longest_ : index; }

  const size_t longest_;
  const bool keys_;
  size_t oldest_ = 0;  // the ring's slot of the oldest word held
  size_t held_ = 0;
  std::array<uint64_t, kMostWords> hashes_{};       // by slot: of the words from it to the newest
  std::array<uint64_t, kMostWords> word_hashes_{};  // by slot: of the word
  // The held words' numbers end at key_end_; moved back to the front now and then.
  std::vector<char> key_bytes_;
  size_t key_end_ = 0;
};

}  // namespace brixtel
