// The compact first count of a two-pass count of sequences: a saturating
// counter a hash, so that the exact count (SequenceCounter) keeps only the
// sequences that may reach a least frequency. Counters shared by several
// sequences only overstate, so no sequence that reaches it is turned away;
// a filter too small for its corpus merely lets more through. Once filled,
// the filter is settled into one bit a counter, small enough to stay in the
// processor's cache while the second pass asks it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "ngrams/SequenceWindow.h"
#include "ngrams/Shard.h"

namespace brixtel {

class SequenceFilter {
 public:
  // Sequences of `shortest` to `longest` words; about `bytes` of counters.
  SequenceFilter(int shortest, int longest, size_t bytes);

  // Only the sequences of this share from here on.
  void keep_to(Shard shard) { shard_ = shard; }

  // The next word of the stream, by its hash (its bits well mixed).
  void add_word(uint64_t word_hash);
  void break_sequence() { window_.clear(); }

  // Ends the filling: from here on may_reach tells whether a sequence may
  // have been met `times` times or more. REQUIRES: 1 <= times <= 255.
  void settle(int times);
  // REQUIRES: settled.
  void prefetch(uint64_t hash) const { __builtin_prefetch(&passes_[slot_of(hash) / 64]); }
  bool may_reach(uint64_t hash) const {
    const size_t slot = slot_of(hash);
    return (passes_[slot / 64] >> (slot % 64)) & 1;
  }

 private:
  // Counts are added a few sequences late, so that the counters they touch
  // are fetched from memory meanwhile.
  static constexpr size_t kPending = 16;

  size_t slot_of(uint64_t hash) const { return static_cast<size_t>(hash >> shift_); }
  void add(size_t slot) {
    uint8_t& counter = counters_[slot];
    if (counter < 255) ++counter;
  }

  const size_t shortest_;
  const size_t longest_;
  int shift_ = 0;
  std::vector<uint8_t> counters_;
  std::vector<uint64_t> passes_;  // once settled: a bit a counter
  std::array<size_t, kPending> pending_{};
  size_t pending_count_ = 0;
  SequenceWindow window_;
  Shard shard_;
};

}  // namespace brixtel
