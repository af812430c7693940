#include "ngrams/SequenceCounter.h"

#include <algorithm>
#include <functional>
#include <limits>

namespace brixtel {

namespace {

constexpr size_t kFirstSlots = size_t{1} << 10;
// The arena of keys stays addressable by 32-bit offsets.
constexpr size_t kMaxKeyBytes = size_t{std::numeric_limits<uint32_t>::max()} - (size_t{1} << 16);

uint64_t hash_of(std::string_view key) { return std::hash<std::string_view>{}(key); }

}  // namespace

SequenceCounter::SequenceCounter(int shortest, int longest, size_t memory_bytes, std::string folder)
    : shortest_(shortest),
      longest_(longest),
      memory_bytes_(memory_bytes),
      slots_(kFirstSlots, kNone),
      runs_(std::move(folder)) {}

void SequenceCounter::start_file(int32_t file) {
  break_sequence();
  file_ = file;
}

void SequenceCounter::break_sequence() {
  recent_.clear();
  starts_.clear();
}

void SequenceCounter::add_word(std::string_view word) {
  // Only the last `longest_` words can begin a sequence ending here.
  if (starts_.size() == static_cast<size_t>(longest_)) {
    const uint32_t dropped = starts_[1];
    recent_.erase(0, dropped);
    starts_.erase(starts_.begin());
    for (uint32_t& start : starts_) start -= dropped;
  }
  if (!starts_.empty()) recent_.push_back(kSeparator);
  starts_.push_back(static_cast<uint32_t>(recent_.size()));
  recent_.append(word);
  const size_t words = starts_.size();
  for (int n = shortest_; n <= longest_ && static_cast<size_t>(n) <= words; ++n)
    count(std::string_view(recent_).substr(starts_[words - static_cast<size_t>(n)]));
}

void SequenceCounter::count(std::string_view key) {
  const uint64_t hash = hash_of(key);
  const size_t mask = slots_.size() - 1;
  size_t slot = static_cast<size_t>(hash) & mask;
  while (slots_[slot] != kNone) {
    Tally& tally = tallies_[slots_[slot]];
    if (tally.hash == hash && key_of(tally) == key) {
      if (tally.file != file_) {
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
    count(key);
    return;
  }
  slots_[slot] = static_cast<uint32_t>(tallies_.size());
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
  return grown(keys_.capacity(), keys_.size(), key_bytes) +
         grown(tallies_.capacity(), tallies_.size(), 1) * sizeof(Tally) + earlier_.capacity() * sizeof(Earlier) +
         slots * sizeof(uint32_t);
}

void SequenceCounter::grow() {
  std::vector<uint32_t> slots(slots_.size() * 2, kNone);
  const size_t mask = slots.size() - 1;
  for (uint32_t i = 0; i < tallies_.size(); ++i) {
    size_t slot = static_cast<size_t>(tallies_[i].hash) & mask;
    while (slots[slot] != kNone) slot = (slot + 1) & mask;
    slots[slot] = i;
  }
  slots_.swap(slots);
}

void SequenceCounter::spill() {
  if (tallies_.empty()) return;
  std::vector<uint32_t> order(tallies_.size());
  for (uint32_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(),
            [this](uint32_t a, uint32_t b) { return key_of(tallies_[a]) < key_of(tallies_[b]); });
  runs_.start_run();
  std::vector<FileTally> counts;
  for (const uint32_t i : order) {
    const Tally& tally = tallies_[i];
    counts.clear();
    for (uint32_t e = tally.earlier; e != kNone; e = earlier_[e].next)
      counts.push_back(FileTally{earlier_[e].file, earlier_[e].count});
    std::reverse(counts.begin(), counts.end());
    counts.push_back(FileTally{tally.file, tally.count});
    const std::string_view key = key_of(tally);
    for (const FileTally& c : counts) runs_.add(key, c.file, c.count);
  }
  runs_.end_run();
  // The buffers keep their room for the next run.
  tallies_.clear();
  earlier_.clear();
  keys_.clear();
  std::fill(slots_.begin(), slots_.end(), kNone);
}

void SequenceCounter::merge(const CountRuns::KeySink& sink) {
  spill();
  runs_.merge(sink);
}

}  // namespace brixtel
