#include "ngrams/SequenceCounter.h"

#include <algorithm>
#include <utility>
#include <limits>

namespace brixtel {

namespace {

constexpr size_t kFirstSlots = size_t{1} << 10;
// The arena of keys stays addressable by 32-bit offsets.
constexpr size_t kMaxKeyBytes = size_t{std::numeric_limits<uint32_t>::max()} - (size_t{1} << 16);

// The first eight bytes of key, the first the highest, 0 for those beyond
// its end: numbers in the order of the keys, but for keys that share them.
uint64_t leading_bytes(std::string_view key) {
  uint64_t value = 0;
  for (size_t i = 0; i < 8; ++i) value = (value << 8) | (i < key.size() ? static_cast<uint8_t>(key[i]) : 0u);
  return value;
}

}  // namespace

SequenceCounter::SequenceCounter(int shortest, int longest, size_t memory_bytes, std::string folder)
    : shortest_(shortest),
      longest_(longest),
      memory_bytes_(memory_bytes),
      window_(longest),
      slots_(kFirstSlots, kEmptySlot),
      runs_(std::move(folder)) {}

void SequenceCounter::start_file(int32_t file) {
  break_sequence();
  flush();
  file_ = file;
}

void SequenceCounter::break_sequence() { window_.clear(); }

void SequenceCounter::add_word(std::string_view word) {
  window_.add(word);
  for (size_t n = static_cast<size_t>(shortest_); n <= static_cast<size_t>(longest_) && n <= window_.size(); ++n) {
    if (!shard_.holds(window_.first_word_hash(n))) continue;
    const uint64_t hash = window_.hash(n);
    // Looked at a few sequences later, once the filter's bit and the table's
    // slot have been fetched from memory.
    if (filter_ != nullptr) filter_->prefetch(hash);
    __builtin_prefetch(&slots_[static_cast<size_t>(hash) & (slots_.size() - 1)]);
    Pending& pending = pending_[pending_count_++ % kPending];
    if (pending_count_ > kPending) take(pending);
    pending.hash = hash;
    pending.key.assign(window_.key(n));
  }
}

void SequenceCounter::take(const Pending& pending) {
  if (filter_ == nullptr || filter_->may_reach(pending.hash)) count(pending.key, pending.hash);
}

void SequenceCounter::flush() {
  for (size_t i = 0; i < std::min(pending_count_, kPending); ++i) take(pending_[i]);
  pending_count_ = 0;
}

void SequenceCounter::count(std::string_view key, uint64_t hash) {
  const size_t mask = slots_.size() - 1;
  const uint64_t tag = hash & kTagMask;
  size_t slot = static_cast<size_t>(hash) & mask;
  while (slots_[slot] != kEmptySlot) {
    // The tally is looked at only when the slot's part of the hash agrees.
    if ((slots_[slot] & kTagMask) != tag) {
      slot = (slot + 1) & mask;
      continue;
    }
    Tally& tally = tallies_[static_cast<uint32_t>(slots_[slot])];
    if (tally.hash == hash && key_of(tally) == key) {
      if (tally.file != file_) {
        // A fuller list of earlier files must fit too.
        if (earlier_.size() == earlier_.capacity() &&
            memory_after(0) + earlier_.capacity() * sizeof(Earlier) > memory_bytes_) {
          spill();
          count(key, hash);
          return;
        }
        earlier_.push_back(Earlier{tally.file, tally.earlier, tally.count});
        tally.earlier = static_cast<uint32_t>(earlier_.size() - 1);
        tally.file = file_;
        tally.count = 0;
      }
      ++tally.count;
      return;
    }
    slot = (slot + 1) & mask;
  }
  if (!tallies_.empty() && (memory_after(key.size()) > memory_bytes_ || keys_.size() + key.size() > kMaxKeyBytes)) {
    spill();
    count(key, hash);
    return;
  }
  slots_[slot] = tag | static_cast<uint32_t>(tallies_.size());
  tallies_.push_back(Tally{hash, static_cast<uint32_t>(keys_.size()), static_cast<uint32_t>(key.size()), file_, kNone, 1});
  keys_.append(key);
  // At most half the slots in use.
  if (2 * tallies_.size() > slots_.size()) grow();
}

namespace {

// The capacity of a buffer of `capacity` once `size` + `more` are in it.
size_t grown(size_t capacity, size_t size, size_t more) {
  return size + more > capacity ? std::max(2 * capacity, size + more) : capacity;
}

}  // namespace

size_t SequenceCounter::memory_after(size_t key_bytes) const {
  const size_t slots = 2 * (tallies_.size() + 1) > slots_.size() ? 2 * slots_.size() : slots_.size();
  static_assert(sizeof(slots_[0]) == sizeof(uint64_t));
  return grown(keys_.capacity(), keys_.size(), key_bytes) +
         grown(tallies_.capacity(), tallies_.size(), 1) * sizeof(Tally) + earlier_.capacity() * sizeof(Earlier) +
         slots * sizeof(uint64_t);
}

void SequenceCounter::grow() {
  std::vector<uint64_t> slots(slots_.size() * 2, kEmptySlot);
  const size_t mask = slots.size() - 1;
  for (uint32_t i = 0; i < tallies_.size(); ++i) {
    size_t slot = static_cast<size_t>(tallies_[i].hash) & mask;
    while (slots[slot] != kEmptySlot) slot = (slot + 1) & mask;
    slots[slot] = (tallies_[i].hash & kTagMask) | i;
  }
  slots_.swap(slots);
}

void SequenceCounter::sorted(const CountRuns::KeySink& sink) const {
  // Sorted by the keys' first sixteen bytes as two numbers, the whole keys
  // compared only where those agree (sequences often share their first
  // word or two).
  struct Entry {
    uint64_t first;
    uint64_t second;
    uint32_t tally;
  };
  std::vector<Entry> order(tallies_.size());
  for (uint32_t i = 0; i < order.size(); ++i) {
    const std::string_view key = key_of(tallies_[i]);
    order[i] = {leading_bytes(key), key.size() > 8 ? leading_bytes(key.substr(8)) : 0, i};
  }
  std::sort(order.begin(), order.end(), [this](const Entry& a, const Entry& b) {
    if (a.first != b.first) return a.first < b.first;
    if (a.second != b.second) return a.second < b.second;
    return key_of(tallies_[a.tally]) < key_of(tallies_[b.tally]);
  });
  std::vector<FileTally> counts;
  for (const Entry& entry : order) {
    const Tally& tally = tallies_[entry.tally];
    counts.clear();
    for (uint32_t e = tally.earlier; e != kNone; e = earlier_[e].next)
      counts.push_back(FileTally{earlier_[e].file, earlier_[e].count});
    std::reverse(counts.begin(), counts.end());
    counts.push_back(FileTally{tally.file, tally.count});
    sink(key_of(tally), counts);
  }
}

void SequenceCounter::clear_tallies() {
  // The buffers keep their room for the next run.
  tallies_.clear();
  earlier_.clear();
  keys_.clear();
  std::fill(slots_.begin(), slots_.end(), kEmptySlot);
}

void SequenceCounter::spill() {
  if (tallies_.empty()) return;
  runs_.start_run();
  sorted([this](std::string_view key, std::span<const FileTally> counts) {
    for (const FileTally& c : counts) runs_.add(key, c.file, c.count);
  });
  runs_.end_run();
  clear_tallies();
}

void SequenceCounter::merge(const CountRuns::KeySink& sink) {
  flush();
  // All in memory: no run to write and read back.
  if (runs_.runs() == 0) {
    sorted(sink);
    clear_tallies();
    return;
  }
  spill();
  runs_.merge(sink);
}

}  // namespace brixtel
