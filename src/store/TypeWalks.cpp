/*
 * Finds a node number by text and tree index in an open-addressing hash table, and keeps the walk
 * counts in a separate vector by node number. The two are independent: forgetting a walk leaves
 * its type findable, and only clear empties both. Texts are held by pointer, not copied.
 */
#include "store/TypeWalks.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace brixtel {

namespace {

constexpr size_t kInitialSlots = 1024;
const TypeWalks::Walk kUnknown;

}  // namespace

uint64_t TypeWalks::hash_of(std::string_view text) { return std::hash<std::string_view>()(text); }

size_t TypeWalks::slot_of(uint64_t hash, std::string_view text, uint32_t tree) const {
  // The mask serves as a remainder because the slot count is a power of two: 1024, then doubled.
  // The probe ends because at least half the slots stay empty.
  const size_t mask = slots_.size() - 1;
  for (size_t i = static_cast<size_t>(hash) & mask;; i = (i + 1) & mask) {
    const Slot& slot = slots_[i];
    if (slot.text == nullptr) return i;
    if (slot.hash == hash && slot.length == text.size() && slot.tree == tree &&
        std::memcmp(slot.text, text.data(), text.size()) == 0)
      return i;
  }
}

int32_t TypeWalks::node_of(std::string_view text, uint32_t tree) const {
  // With no slots yet, the mask would wrap round and the probe would read outside the vector.
  if (used_ == 0) return -1;
  return slots_[slot_of(hash_of(text), text, tree)].node;
}

void TypeWalks::add_type(std::string_view text, uint32_t tree, int32_t node) {
  if (slots_.empty()) slots_.resize(kInitialSlots);
  const uint64_t hash = hash_of(text);
  slots_[slot_of(hash, text, tree)] = Slot{text.data(), hash, static_cast<uint32_t>(text.size()), tree, node};
  // The 513th type gives 1026 > 1024, so the table doubles to 2048.
  if (++used_ * 2 > slots_.size()) grow();
}

void TypeWalks::grow() {
  std::vector<Slot> old(slots_.size() * 2);
  old.swap(slots_);
  const size_t mask = slots_.size() - 1;
  // The texts filed are distinct, so any empty slot on the probe path will do, without a compare.
  for (const Slot& slot : old) {
    if (slot.text == nullptr) continue;
    size_t i = static_cast<size_t>(slot.hash) & mask;
    while (slots_[i].text != nullptr) i = (i + 1) & mask;
    slots_[i] = slot;
  }
}

const TypeWalks::Walk& TypeWalks::walk(int32_t node) const {
  const auto at = static_cast<size_t>(node);
  return at < walks_.size() ? walks_[at] : kUnknown;
}

void TypeWalks::set_walk(int32_t node, const Walk& walk) {
  const auto at = static_cast<size_t>(node);
  if (at >= walks_.size()) walks_.resize(std::max(at + 1, 2 * walks_.size()));
  walks_[at] = walk;
}

void TypeWalks::forget_walk(int32_t node) {
  const auto at = static_cast<size_t>(node);
  if (at < walks_.size()) walks_[at] = Walk{};
}

void TypeWalks::clear() {
  slots_ = {};
  used_ = 0;
  walks_ = {};
}

}  // namespace brixtel
