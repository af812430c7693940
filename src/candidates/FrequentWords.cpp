/*
 * Stores the words end to end in one string and builds the hash table that find() probes.
 */
#include "candidates/FrequentWords.h"

#include "ngrams/WordHash.h"
#include "scan/TextHash.h"

namespace brixtel {

void FrequentWords::add(std::string_view word, int64_t frequency) {
  texts_.append(word);
  starts_.push_back(texts_.size());
  frequencies_.push_back(frequency);
  hashes_.push_back(word_hash(hash_text(0, word)));
}

void FrequentWords::index() {
  // At most half the slots in use.
  size_t slots = 16;
  while (slots < 2 * size()) slots *= 2;
  slots_.assign(slots, kNone);
  // A power of two, so masking picks the slot: 100 words take 256 slots and mask 255.
  mask_ = slots - 1;
  for (uint32_t word = 0; word < size(); ++word) {
    size_t slot = static_cast<size_t>(hashes_[word]) & mask_;
    while (slots_[slot] != kNone) slot = (slot + 1) & mask_;
    slots_[slot] = word;
  }
}

}  // namespace brixtel
