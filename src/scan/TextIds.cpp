/*
 * Maps byte strings to numbers by linear probing. Lookup and insertion share one probe, which
 * stops at the matching text or at the empty slot where it belongs. Insertion keeps the table at
 * most half full, so every probe ends.
 */
#include "scan/TextIds.h"

#include "scan/TextHash.h"

namespace brixtel {

uint64_t TextIds::hash_of(std::string_view text) {
  // The polynomial hash, mixed: its low bits alone are weak.
  uint64_t hash = hash_text(0, text);
  hash ^= hash >> 31;
  hash *= 0xBF58476D1CE4E5B9ULL;
  return hash ^ (hash >> 29);
}

size_t TextIds::slot_of(std::string_view text, uint64_t hash) const {
  const size_t mask = slots_.size() - 1;
  for (size_t i = static_cast<size_t>(hash) & mask;; i = (i + 1) & mask) {
    const uint32_t id = slots_[i];
    if (id == kNone) return i;
    const Text& known = texts_[id];
    if (known.hash == hash && std::string_view(bytes_).substr(known.offset, known.length) == text) return i;
  }
}

// An empty slot holds kNone, so a miss needs no separate test.
uint32_t TextIds::find(std::string_view text) const { return slots_[slot_of(text, hash_of(text))]; }

std::pair<uint32_t, bool> TextIds::add(std::string_view text) {
  const uint64_t hash = hash_of(text);
  const size_t slot = slot_of(text, hash);
  if (slots_[slot] != kNone) return {slots_[slot], false};
  const uint32_t id = size();
  texts_.push_back(Text{hash, static_cast<uint32_t>(bytes_.size()), static_cast<uint32_t>(text.size())});
  bytes_.append(text);
  slots_[slot] = id;
  // The 33rd text makes 66 > 64 and doubles the table to 128; slot is stale after that.
  if (2 * texts_.size() > slots_.size()) grow();
  return {id, true};
}

void TextIds::grow() {
  slots_.assign(2 * slots_.size(), kNone);
  const size_t mask = slots_.size() - 1;
  // Stored texts are distinct, so the kept hashes suffice and no bytes are compared.
  for (uint32_t id = 0; id < size(); ++id) {
    size_t i = static_cast<size_t>(texts_[id].hash) & mask;
    while (slots_[i] != kNone) i = (i + 1) & mask;
    slots_[i] = id;
  }
}

void TextIds::clear() {
  bytes_.clear();
  texts_.clear();
  // The size must stay a power of two for the probe's mask.
  slots_.assign(64, kNone);
}

}  // namespace brixtel
