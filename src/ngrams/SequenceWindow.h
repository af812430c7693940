// The last words of a stream of words, up to a length, and the sequences
// ending at the newest: their keys (words joined by a 0 byte, which no word
// holds, so that a sequence sorts just before the longer ones it begins) and
// their hashes, kept up to date word by word.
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

  // REQUIRES: longest >= 1.
  explicit SequenceWindow(int longest);

  // The next word of the stream. REQUIRES: not empty, no 0 byte.
  void add(std::string_view word);
  // No sequence runs across this point.
  void clear();

  // The words held: sequences of 1 to size() words end at the newest.
  size_t size() const { return starts_.size(); }
  // The sequence of the last n words. REQUIRES: 1 <= n <= size().
  std::string_view key(size_t n) const { return std::string_view(recent_).substr(starts_[size() - n]); }
  uint64_t hash(size_t n) const { return hashes_[size() - n]; }
  // The hash of the first word of that sequence.
  uint64_t first_word_hash(size_t n) const { return word_hashes_[size() - n]; }

 private:
  const size_t longest_;
  std::string recent_;            // the words, joined
  std::vector<uint32_t> starts_;  // where each begins
  std::vector<uint64_t> hashes_;  // of the words from each to the newest
  std::vector<uint64_t> word_hashes_;  // of each word
};

}  // namespace brixtel
