#include "ngrams/KeyCounter.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace brixtel {

namespace {

constexpr size_t kFirstSlots = 64;

// The first eight bytes of key, the first the highest, 0 for those beyond
// its end: numbers in the order of the keys, but for keys that share them.
uint64_t leading_bytes(std::string_view key) {
  uint64_t value = 0;
  for (size_t i = 0; i < 8; ++i) value = (value << 8) | (i < key.size() ? static_cast<uint8_t>(key[i]) : 0u);
  return value;
}

// The order a run's tallies are sorted in: by the keys' first sixteen bytes
// as two numbers, the whole keys compared only where those agree.
struct SortEntry {
  uint64_t first;
  uint64_t second;
  uint32_t slot;
};

// The capacity of a buffer of `capacity` once `size` + `more` are in it.
size_t grown(size_t capacity, size_t size, size_t more) {
  return size + more > capacity ? std::max(2 * capacity, size + more) : capacity;
}

}  // namespace

KeyCounter::KeyCounter(size_t memory_bytes, std::string folder, const StopRequest* stop)
    : memory_bytes_(memory_bytes), slots_(kFirstSlots), runs_(std::move(folder), stop) {}

std::string_view KeyCounter::key_of(const Tally& tally) const {
  if (tally.length <= kShortKey) return std::string_view(reinterpret_cast<const char*>(tally.key.data()), tally.length);
  return std::string_view(long_keys_).substr(static_cast<size_t>(tally.key[0]), tally.length);
}

bool KeyCounter::holds(const Tally& tally, std::string_view key, const Packed& packed) const {
  if (tally.length != key.size()) return false;
  if (key.size() > kShortKey) return key_of(tally) == key;
  return tally.key[0] == packed[0] && tally.key[1] == packed[1] && tally.key[2] == packed[2];
}

void KeyCounter::add(std::string_view key, uint64_t hash) {
  Packed packed{};
  if (key.size() <= kShortKey) std::memcpy(packed.data(), key.data(), key.size());
  const size_t mask = slots_.size() - 1;
  size_t slot = static_cast<size_t>(hash) & mask;
  for (; slots_[slot].file != kEmpty; slot = (slot + 1) & mask) {
    Tally& tally = slots_[slot];
    if (tally.hash != hash || !holds(tally, key, packed)) continue;
    if (tally.file != file_) {
      // A fuller list of earlier files must fit too.
      if (earlier_.size() == earlier_.capacity() && memory_after(0, 0, 1) > memory_bytes_) {
        spill();
        add(key, hash);
        return;
      }
      earlier_.push_back(Earlier{static_cast<uint32_t>(slot), tally.file, tally.count});
      tally.file = file_;
      tally.count = 0;
    }
    ++tally.count;
    return;
  }
  const size_t long_bytes = key.size() > kShortKey ? key.size() : 0;
  if (used_ > 0 && memory_after(1, long_bytes, 0) > memory_bytes_) {
    spill();
    add(key, hash);
    return;
  }
  Tally& tally = slots_[slot];
  tally.hash = hash;
  tally.count = 1;
  tally.file = file_;
  tally.length = static_cast<uint32_t>(key.size());
  if (long_bytes == 0) {
    tally.key = packed;
  } else {
    tally.key = Packed{long_keys_.size()};
    long_keys_.append(key);
  }
  ++used_;
  if (2 * used_ > slots_.size()) grow();
}

size_t KeyCounter::memory_after(size_t more_tallies, size_t more_key_bytes, size_t more_earlier) const {
  const size_t tallies = used_ + more_tallies;
  const size_t slots = 2 * tallies > slots_.size() ? 2 * slots_.size() : slots_.size();
  const size_t earlier = grown(earlier_.capacity(), earlier_.size(), more_earlier);
  // Sorting for a run: an entry and a place a tally, a slot's place, and
  // the counts by file gathered in order.
  const size_t sorting = tallies * (sizeof(SortEntry) + sizeof(size_t) + sizeof(FileTally)) +
                         slots * sizeof(uint32_t) + earlier * sizeof(FileTally);
  return slots * sizeof(Tally) + grown(long_keys_.capacity(), long_keys_.size(), more_key_bytes) +
         earlier * sizeof(Earlier) + sorting;
}

void KeyCounter::grow() {
  std::vector<Tally> slots(slots_.size() * 2);
  const size_t mask = slots.size() - 1;
  // Where each tally went, for the earlier counts that name it.
  std::vector<uint32_t> moved(slots_.size());
  for (size_t from = 0; from < slots_.size(); ++from) {
    if (slots_[from].file == kEmpty) continue;
    size_t slot = static_cast<size_t>(slots_[from].hash) & mask;
    while (slots[slot].file != kEmpty) slot = (slot + 1) & mask;
    slots[slot] = slots_[from];
    moved[from] = static_cast<uint32_t>(slot);
  }
  for (Earlier& e : earlier_) e.slot = moved[e.slot];
  slots_.swap(slots);
}

void KeyCounter::sorted(const CountRuns::KeySink& sink) const {
  std::vector<SortEntry> order;
  order.reserve(used_);
  for (size_t slot = 0; slot < slots_.size(); ++slot) {
    if (slots_[slot].file == kEmpty) continue;
    const std::string_view key = key_of(slots_[slot]);
    order.push_back({leading_bytes(key), key.size() > 8 ? leading_bytes(key.substr(8)) : 0,
                     static_cast<uint32_t>(slot)});
  }
  std::sort(order.begin(), order.end(), [this](const SortEntry& a, const SortEntry& b) {
    if (a.first != b.first) return a.first < b.first;
    if (a.second != b.second) return a.second < b.second;
    return key_of(slots_[a.slot]) < key_of(slots_[b.slot]);
  });
  // Each tally's counts by file gathered in one pass over the earlier counts
  // (made in file order), its last file's after them: a tally's counts lie
  // together, in the tallies' order.
  std::vector<uint32_t> place(slots_.size());
  for (uint32_t p = 0; p < order.size(); ++p) place[order[p].slot] = p;
  std::vector<size_t> start(order.size() + 1, 0);
  for (const Earlier& e : earlier_) ++start[place[e.slot] + 1];
  for (size_t p = 0; p < order.size(); ++p) start[p + 1] += start[p] + 1;
  std::vector<FileTally> counts(earlier_.size() + order.size());
  {
    std::vector<size_t> next(start.begin(), start.end() - 1);
    for (const Earlier& e : earlier_) counts[next[place[e.slot]]++] = FileTally{e.file, e.count};
  }
  for (size_t p = 0; p < order.size(); ++p) {
    const Tally& tally = slots_[order[p].slot];
    counts[start[p + 1] - 1] = FileTally{tally.file, tally.count};
    sink(key_of(tally), std::span<const FileTally>(counts).subspan(start[p], start[p + 1] - start[p]));
  }
}

void KeyCounter::clear_tallies() {
  // The buffers keep their room for the next run.
  std::fill(slots_.begin(), slots_.end(), Tally());
  used_ = 0;
  earlier_.clear();
  long_keys_.clear();
}

void KeyCounter::spill() {
  if (used_ == 0) return;
  runs_.start_run();
  sorted([this](std::string_view key, std::span<const FileTally> counts) {
    for (const FileTally& c : counts) runs_.add(key, c.file, c.count);
  });
  runs_.end_run();
  clear_tallies();
}

void KeyCounter::merge(const CountRuns::KeySink& sink) {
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
