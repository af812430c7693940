// The words of a corpus found at least a least number of times, in the
// order of their bytes, each known by its place in that order: its number.
// Only they can be part of a sequence found as often, so the second reading
// of a candidates run hands on these numbers and breaks sequences at every
// other word; as numbers keep the order of the words, sequences keyed by
// their words' numbers sort as their texts do.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brixtel {

class FrequentWords {
 public:
  static constexpr uint32_t kNone = 0xffffffffu;

  // REQUIRES: words come in increasing order (bytes compared unsigned),
  // before index().
  void add(std::string_view word, int64_t frequency);
  // Ends the adding; find() from here on.
  void index();

  // The number of word, given its word_hash(); kNone for a word not held.
  uint32_t find(std::string_view word, uint64_t hash) const {
    for (size_t slot = static_cast<size_t>(hash) & mask_;; slot = (slot + 1) & mask_) {
      const uint32_t held = slots_[slot];
      if (held == kNone) return kNone;
      if (hashes_[held] == hash && text(held) == word) return held;
    }
  }

  // The same by the hash alone. REQUIRES: no two words of the text the
  // hash comes from share a hash, so that a hash held is that word's.
  uint32_t find_hash(uint64_t hash) const {
    for (size_t slot = static_cast<size_t>(hash) & mask_;; slot = (slot + 1) & mask_) {
      const uint32_t held = slots_[slot];
      if (held == kNone || hashes_[held] == hash) return held;
    }
  }

  size_t size() const { return frequencies_.size(); }
  std::string_view text(uint32_t word) const {
    return std::string_view(texts_).substr(starts_[word], starts_[word + 1] - starts_[word]);
  }
  int64_t frequency(uint32_t word) const { return frequencies_[word]; }
  // Its word_hash().
  uint64_t hash(uint32_t word) const { return hashes_[word]; }

 private:
  std::string texts_;
  std::vector<size_t> starts_ = {0};  // of each word in texts_, and the end
  std::vector<int64_t> frequencies_;
  std::vector<uint64_t> hashes_;
  std::vector<uint32_t> slots_;  // an open-addressing table of numbers by hash
  size_t mask_ = 0;
};

}  // namespace brixtel
