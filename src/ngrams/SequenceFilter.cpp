/*
 * Counts sequences by the top bits of their hashes in one-byte counters, then packs these into
 * pass bits. Words must all be added before settle, which counts the slots still waiting and gives
 * up the counters.
 */
#include "ngrams/SequenceFilter.h"

#include <algorithm>

namespace brixtel {

SequenceFilter::SequenceFilter(int shortest, int longest, size_t bytes)
    : shortest_(static_cast<size_t>(shortest)), longest_(static_cast<size_t>(longest)), window_(longest, false) {
  // The largest power of two within bytes, but at least 1024: 3,000,000 bytes give 21 bits, so
  // 2,097,152 counters and a shift of 43.
  int bits = 10;
  while (bits < 40 && bits + 2 < static_cast<int>(8 * sizeof(size_t)) && (uint64_t{2} << bits) <= bytes) ++bits;
  shift_ = 64 - bits;
  counters_.assign(size_t{1} << bits, 0);
}

void SequenceFilter::add_word(uint64_t word_hash) {
  window_.add(word_hash);
  for (size_t n = shortest_; n <= longest_ && n <= window_.size(); ++n) {
    if (!shard_.holds(window_.first_word_hash(n))) continue;
    const size_t slot = slot_of(window_.hash(n));
    __builtin_prefetch(&counters_[slot], 1);
    size_t& pending = pending_[pending_count_++ % kPending];
    // The 17th slot number pushes out the first, which is counted only now.
    if (pending_count_ > kPending) add(pending);
    pending = slot;
  }
}

void SequenceFilter::settle(int times) {
  for (size_t i = 0; i < std::min(pending_count_, kPending); ++i) add(pending_[i]);
  pending_count_ = 0;
  // 64 counters a bit word, with no branch, so that the loop is vectorised.
  passes_.assign(counters_.size() / 64, 0);
  const auto least = static_cast<uint8_t>(times);
  for (size_t word = 0; word < passes_.size(); ++word) {
    const uint8_t* counters = counters_.data() + 64 * word;
    uint64_t bits = 0;
    for (size_t i = 0; i < 64; ++i) bits |= static_cast<uint64_t>(counters[i] >= least) << i;
    passes_[word] = bits;
  }
  std::vector<uint8_t>().swap(counters_);
}

}  // namespace brixtel
