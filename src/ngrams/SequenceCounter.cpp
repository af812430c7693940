/*
 * Turns each word into the sequences that end at it and passes them through two short queues, the
 * first skipped without a filter, to the exact counts. What waits there belongs to the current
 * file, so a new file and the final merge both flush first.
 */
#include "ngrams/SequenceCounter.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace brixtel {

SequenceCounter::SequenceCounter(int shortest, int longest, size_t memory_bytes, std::string folder,
                                 const StopRequest* stop)
    : shortest_(static_cast<size_t>(shortest)),
      longest_(static_cast<size_t>(longest)),
      window_(longest),
      counts_(memory_bytes, std::move(folder), stop) {}

void SequenceCounter::start_file(int32_t file) {
  break_sequence();
  flush();
  counts_.start_file(file);
}

void SequenceCounter::add_word(uint32_t word, uint64_t word_hash) {
  window_.add(word_hash, word);
  Pending pending;
  // With lengths 2 to 4, the third word after a break gives n = 2 and 3 only.
  for (size_t n = shortest_; n <= longest_ && n <= window_.size(); ++n) {
    if (!shard_.holds(window_.first_word_hash(n))) continue;
    const std::string_view key = window_.key(n);
    pending.hash = window_.hash(n);
    pending.length = key.size();
    // A copy, as the window's key bytes may move before the sequence is counted.
    std::memcpy(pending.key.data(), key.data(), key.size());
    if (filter_ != nullptr)
      to_filter(pending);
    else
      to_count(pending);
  }
}

void SequenceCounter::to_filter(const Pending& pending) {
  filter_->prefetch(pending.hash);
  const Pending* asked = filtering_.put(pending);
  if (asked != nullptr && filter_->may_reach(asked->hash)) to_count(*asked);
}

void SequenceCounter::to_count(const Pending& pending) {
  counts_.prefetch(pending.hash);
  const Pending* counted = counting_.put(pending);
  if (counted != nullptr) counts_.add(counted->view(), counted->hash);
}

void SequenceCounter::flush() {
  // The filter's queue goes first, as what it lets through joins counting_, which must be emptied
  // last.
  filtering_.drain([this](const Pending& pending) {
    if (filter_->may_reach(pending.hash)) to_count(pending);
  });
  counting_.drain([this](const Pending& pending) { counts_.add(pending.view(), pending.hash); });
}

void SequenceCounter::merge(const CountRuns::KeySink& sink) {
  flush();
  counts_.merge(sink);
}

}  // namespace brixtel
