#include "candidates/ShareCount.h"

#include <algorithm>

namespace brixtel {

namespace {

constexpr int64_t kMostFilterTimes = 255;

}  // namespace

// The filter takes a quarter of the memory throughout (a bit a counter once
// settled); the words a quarter in the first reading, the sequences the rest
// in the second. Unfiltered, the filter is left at its smallest.
ShareCount::ShareCount(Shard shard, int longest, size_t memory_bytes, const std::string& folder,
                       const StopRequest& stop, bool filtered)
    : shard_(shard),
      longest_(longest),
      memory_bytes_(memory_bytes),
      folder_(folder),
      stop_(stop),
      filtered_(filtered),
      words_(std::make_unique<KeyCounter>(memory_bytes / 4, folder, &stop)),
      filter_(2, longest, filtered ? memory_bytes / 4 : 0) {
  filter_.keep_to(shard);
}

void ShareCount::start_file(int32_t file) {
  if (numbers_ != nullptr)
    sequences_->start_file(file);
  else
    filter_.break_sequence();
}

void ShareCount::take(const WordBatch& batch) {
  if (numbers_ == nullptr)
    take_first(batch);
  else
    take_second(batch);
}

void ShareCount::take_first(const WordBatch& batch) {
  size_t ahead = 0;
  for (size_t i = 0; i < batch.codes.size(); ++i) {
    const uint64_t code = batch.codes[i];
    if (code == kBreak) {
      filter_.break_sequence();
      continue;
    }
    if (filtered_) filter_.add_word(code);
    if (!shard_.holds(code)) continue;
    words_->prefetch(code);
    Ahead& next = ahead_[ahead++ % kAhead];
    if (ahead > kAhead) words_->add(next.text, next.hash);
    next = Ahead{batch.word(i), code};
  }
  // The texts are the batch's: all counted before it goes.
  for (size_t i = 0; i < std::min(ahead, kAhead); ++i) words_->add(ahead_[i].text, ahead_[i].hash);
}

void ShareCount::take_second(const WordBatch& batch) {
  for (const uint64_t code : batch.codes) {
    if (code == kBreak) {
      sequences_->break_sequence();
    } else {
      const auto word = static_cast<uint32_t>(code);
      sequences_->add_word(word, numbers_->hash(word));
    }
  }
}

void ShareCount::merge_words(const CountRuns::KeySink& sink) {
  words_->merge(sink);
  words_.reset();
}

void ShareCount::start_second_reading(int64_t times, const FrequentWords& words, size_t taken) {
  numbers_ = &words;
  sequences_ = std::make_unique<SequenceCounter>(2, longest_, memory_bytes_ - memory_bytes_ / 4 - taken, folder_, &stop_);
  sequences_->keep_to(shard_);
  if (!filtered_) return;
  filter_.settle(static_cast<int>(std::min(times, kMostFilterTimes)));
  sequences_->count_only(filter_);
}

}  // namespace brixtel
