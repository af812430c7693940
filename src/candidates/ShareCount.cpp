#include "candidates/ShareCount.h"

#include <algorithm>

namespace brixtel {

namespace {

constexpr int64_t kMostFilterTimes = 255;

}  // namespace

// The filter takes a quarter of the memory throughout; the single words a
// quarter in the first reading, the sequences the rest in the second. With
// one reading the filter is left at its smallest.
ShareCount::ShareCount(Shard shard, int longest, size_t memory_bytes, const std::string& folder, bool one_reading)
    : one_reading_(one_reading),
      filter_(2, longest, one_reading ? 0 : memory_bytes / 4),
      words_(std::make_unique<SequenceCounter>(1, 1, memory_bytes / 4, folder)),
      sequences_(2, longest, memory_bytes - memory_bytes / 4, folder) {
  filter_.keep_to(shard);
  words_->keep_to(shard);
  sequences_.keep_to(shard);
}

void ShareCount::start_file(int32_t file) {
  if (!second_) words_->start_file(file);
  if (counting_sequences())
    sequences_.start_file(file);
  else
    filter_.break_sequence();
}

void ShareCount::word(std::string_view text) {
  if (!second_) words_->add_word(text);
  if (counting_sequences())
    sequences_.add_word(text);
  else
    filter_.add_word(text);
}

void ShareCount::boundary() {
  if (counting_sequences())
    sequences_.break_sequence();
  else
    filter_.break_sequence();
}

void ShareCount::merge_words(const CountRuns::KeySink& sink) {
  words_->merge(sink);
  words_.reset();
}

void ShareCount::start_second_reading(int64_t times) {
  second_ = true;
  if (times <= 1) return;
  filter_.settle(static_cast<int>(std::min(times, kMostFilterTimes)));
  sequences_.count_only(filter_);
}

}  // namespace brixtel
