// The counting of one share of a corpus's words and sequences (Shard), on a
// thread of its own behind ParallelWords, in two readings of the corpus: in
// the first the words come as their word_hash() and their texts, the share's
// words are counted and every sequence fills the compact filter; in the
// second they come as their numbers among the frequent words
// (FrequentWords), and the sequences the filter lets through are counted
// exactly.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "candidates/FrequentWords.h"
#include "candidates/ParallelWords.h"
#include "core/StopRequest.h"
#include "ngrams/KeyCounter.h"
#include "ngrams/SequenceCounter.h"
#include "ngrams/SequenceFilter.h"
#include "ngrams/Shard.h"

namespace brixtel {

class ShareCount : public CountingSink {
 public:
  // The share's words and its sequences of 2 to `longest` words in about
  // `memory_bytes`, runs in `folder`, their merges looking at `stop`;
  // `filtered`: whether the first reading fills a filter (else every
  // sequence is counted).
  ShareCount(Shard shard, int longest, size_t memory_bytes, const std::string& folder, const StopRequest& stop,
             bool filtered);

  void start_file(int32_t file) override;
  void take(const WordBatch& batch) override;

  // After the first reading: the share's words, once, in key order, their
  // memory given back afterwards. Throws IoError, StopReached.
  void merge_words(const CountRuns::KeySink& sink);
  // Starts the second reading, whose codes are numbers of `words`: only
  // sequences the filter says may be met `times` times are counted, in the
  // memory given less `taken` elsewhere. REQUIRES: words outlives the
  // counting; taken is at most a quarter of the memory.
  void start_second_reading(int64_t times, const FrequentWords& words, size_t taken);
  // After the second reading. Throws IoError, StopReached.
  void merge_sequences(const CountRuns::KeySink& sink) { sequences_->merge(sink); }

 private:
  // Words are counted a few words after they come, once their slot has been
  // fetched from memory.
  static constexpr size_t kAhead = 8;
  struct Ahead {
    std::string_view text;
    uint64_t hash = 0;
  };

  void take_first(const WordBatch& batch);
  void take_second(const WordBatch& batch);

  const Shard shard_;
  const int longest_;
  const size_t memory_bytes_;
  const std::string folder_;
  const StopRequest& stop_;
  const bool filtered_;
  const FrequentWords* numbers_ = nullptr;  // in the second reading
  std::unique_ptr<KeyCounter> words_;
  std::array<Ahead, kAhead> ahead_;
  SequenceFilter filter_;
  std::unique_ptr<SequenceCounter> sequences_;  // from the second reading on
};

}  // namespace brixtel
