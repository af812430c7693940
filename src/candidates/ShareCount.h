// The counting of one share of a corpus's sequences (Shard), on a thread of
// its own behind ParallelWords, in two readings of the corpus: the first
// counts the single words and fills the compact filter with the longer
// sequences, the second counts exactly the sequences the filter lets through.
// Where every sequence is to be counted (a least frequency of 1), one
// reading counts the words and the sequences, with no filter.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "candidates/ParallelWords.h"
#include "ngrams/SequenceCounter.h"
#include "ngrams/SequenceFilter.h"
#include "ngrams/Shard.h"

namespace brixtel {

class ShareCount : public CountingSink {
 public:
  // Sequences of 2 to `longest` words in about `memory_bytes`, runs in
  // `folder`; `one_reading`: all of them, in the first reading.
  ShareCount(Shard shard, int longest, size_t memory_bytes, const std::string& folder, bool one_reading);

  void start_file(int32_t file) override;
  void word(std::string_view text) override;
  void boundary() override;

  // After the first reading: the single words, once, their memory given back
  // afterwards. Throws IoError.
  void merge_words(const CountRuns::KeySink& sink);
  // Starts the second reading: only sequences the filter says may be met
  // `times` times are counted (all of them for 1). REQUIRES: not one_reading.
  void start_second_reading(int64_t times);
  // After the second reading (with one_reading, the first). Throws IoError.
  void merge_sequences(const CountRuns::KeySink& sink) { sequences_.merge(sink); }

 private:
  // The sequences are counted exactly: in the second reading, or in the
  // only one.
  bool counting_sequences() const { return second_ || one_reading_; }

  const bool one_reading_;
  bool second_ = false;
  SequenceFilter filter_;
  std::unique_ptr<SequenceCounter> words_;
  SequenceCounter sequences_;
};

}  // namespace brixtel
