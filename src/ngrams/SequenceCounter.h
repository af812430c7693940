// Counts every sequence of shortest to longest words of a stream of words,
// input file by input file, in bounded memory (KeyCounter). A word comes as
// its number and its hash; a sequence's key is its words' numbers
// (SequenceWindow). With a filter, only the sequences it lets through are
// counted; with a share, only the sequences of that share.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/StopRequest.h"
#include "ngrams/KeyCounter.h"
#include "ngrams/SequenceFilter.h"
#include "ngrams/SequenceWindow.h"
#include "ngrams/Shard.h"

namespace brixtel {

class SequenceCounter {
 public:
  // Sequences of `shortest` to `longest` words, with tallies of at most about
  // `memory_bytes`; runs go to scratch files in `folder`, their merges look at
  // `stop` when given. REQUIRES: 1 <= shortest <= longest <= SequenceWindow::kMostWords.
  SequenceCounter(int shortest, int longest, size_t memory_bytes, std::string folder,
                  const StopRequest* stop = nullptr);

  // Counts only the sequences `filter` lets through. REQUIRES: the filter is
  // settled and outlives the counter.
  void count_only(const SequenceFilter& filter) { filter_ = &filter; }
  // Only the sequences of this share from here on.
  void keep_to(Shard shard) { shard_ = shard; }

  // The words from here on are of input file `file`. REQUIRES: files come in
  // increasing order.
  void start_file(int32_t file);
  // The next word of the stream: its number and its hash (the same for the
  // same word, its bits well mixed).
  void add_word(uint32_t word, uint64_t word_hash);
  // No sequence runs across this point (a line end, a sentence end).
  void break_sequence() { window_.clear(); }

  // Every sequence counted, in key order, with its counts by file in file
  // order. Once only. Throws IoError, StopReached.
  void merge(const CountRuns::KeySink& sink);

  // Runs written so far.
  size_t runs() const { return counts_.runs(); }

 private:
  // A sequence met, asked of the filter and counted a few sequences later,
  // once the filter's bit and then the table's slot have been fetched from
  // memory: a sequence the filter turns away costs no fetch of its slot.
  struct Pending {
    uint64_t hash = 0;
    size_t length = 0;
    std::array<char, SequenceWindow::kMostWords * SequenceWindow::kWordBytes> key{};
    std::string_view view() const { return std::string_view(key.data(), length); }
  };
  // A few sequences waiting, the oldest given back when a new one comes.
  class Waiting {
   public:
    static constexpr size_t kSize = 16;
    // Puts `pending` in; returns the oldest, when it had to make room.
    const Pending* put(const Pending& pending) {
      Pending& slot = slots_[count_++ % kSize];
      if (count_ <= kSize) {
        slot = pending;
        return nullptr;
      }
      std::swap(slot, out_);
      slot = pending;
      return &out_;
    }
    // Gives back every sequence waiting, and empties.
    template <typename Take>
    void drain(const Take& take) {
      for (size_t i = 0; i < std::min(count_, kSize); ++i) take(slots_[i]);
      count_ = 0;
    }

   private:
    std::array<Pending, kSize> slots_;
    Pending out_;
    size_t count_ = 0;
  };

  void to_filter(const Pending& pending);
  void to_count(const Pending& pending);
  // Counts every sequence still waiting.
  void flush();

  const size_t shortest_;
  const size_t longest_;
  SequenceWindow window_;
  Shard shard_;
  const SequenceFilter* filter_ = nullptr;
  Waiting filtering_;
  Waiting counting_;
  KeyCounter counts_;
};

}  // namespace brixtel
