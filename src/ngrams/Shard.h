// One share of the sequences when several counters on their own threads
// share the work: a sequence belongs to the share its first word falls in,
// so a sequence and the shorter ones it begins with are counted together.
#pragma once

#include <cstdint>

namespace brixtel {

struct Shard {
  uint32_t index = 0;
  uint32_t count = 1;

  // The hash's high half scaled to [0, count) by a multiplication: asked for
  // every sequence of every word, where a division would cost more.
  bool holds(uint64_t first_word_hash) const {
    return count == 1 || static_cast<uint32_t>(((first_word_hash >> 32) * count) >> 32) == index;
  }
};

}  // namespace brixtel
