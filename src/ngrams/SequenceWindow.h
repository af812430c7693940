// The last words of a stream of words, up to a length, and the sequences
// ending at the newest: their keys (words joined by a 0 byte, which no word
// holds, so that a sequence sorts just before the longer ones it begins) and
// their hashes, kept up to date word by word. The words held are a ring; the
// keys' text is appended to and cut back only now and then.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brixtel {

class SequenceWindow {
 public:
  static constexpr char kSeparator = '\0';

  // REQUIRES: longest >= 1. keys: whether key() is asked for (a window of
  // hashes only keeps no text).
  explicit SequenceWindow(int longest, bool keys = true);

  // The next word of the stream. REQUIRES: not empty, no 0 byte.
  void add(std::string_view word);
  // No sequence runs across this point.
  void clear();

  // The words held: sequences of 1 to size() words end at the newest.
  size_t size() const { return held_; }
  // The sequence of the last n words. REQUIRES: 1 <= n <= size(), keys.
  std::string_view key(size_t n) const { return std::string_view(recent_).substr(starts_[slot_of(n)]); }
  uint64_t hash(size_t n) const { return hashes_[slot_of(n)]; }
  // The hash of the first word of that sequence.
  uint64_t first_word_hash(size_t n) const { return word_hashes_[slot_of(n)]; }

 private:
  // The ring's slot of the word that begins the sequence of the last n words.
  size_t slot_of(size_t n) const { return wrapped(oldest_ + held_ - n); }
  // REQUIRES: index < 2 * longest_.
  size_t wrapped(size_t index) const { return index >= longest_ ? index - longest_ : index; }

  const size_t longest_;
  const bool keys_;
  size_t oldest_ = 0;  // the ring's slot of the oldest word held
  size_t held_ = 0;
  std::string recent_;            // the words, joined, from the oldest held on (and some before)
  std::vector<uint32_t> starts_;  // by slot: where each word begins in recent_
  std::vector<uint64_t> hashes_;  // by slot: of the words from it to the newest
  std::vector<uint64_t> word_hashes_;  // by slot: of the word
};

}  // namespace brixtel
