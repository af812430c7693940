// A word's hash for counting sequences: the hash of its text (TextHash, as
// the tokenizer hands it on) with its bits mixed, so that each bit depends on
// every byte: the shares, the filter and the tables each take other bits of
// it. Never kBreak, which a stream of word codes uses for a break.
#pragma once

#include <cstdint>

namespace brixtel {

inline constexpr uint64_t kBreak = ~uint64_t{0};

constexpr uint64_t word_hash(uint64_t text_hash) {
  uint64_t h = text_hash;
  h = (h ^ (h >> 33)) * 0xff51afd7ed558ccdull;
  h = (h ^ (h >> 33)) * 0xc4ceb9fe1a85ec53ull;
  h ^= h >> 33;
  return h == kBreak ? 0 : h;
}

}  // namespace brixtel
