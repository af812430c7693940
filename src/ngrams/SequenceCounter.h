// Counts every sequence of shortest to longest words of a word stream, input
// file by input file, in bounded memory: tallies are kept in a table of
// fixed budget, written out as a sorted run when it is full (CountRuns), and
// merged at the end. A sequence's key is its words joined by a 0 byte
// (SequenceWindow). With a filter, only the sequences it lets through are
// counted.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ngrams/CountRuns.h"
#include "ngrams/SequenceFilter.h"
#include "ngrams/SequenceWindow.h"
#include "ngrams/Shard.h"

namespace brixtel {

class SequenceCounter {
 public:
  static constexpr char kSeparator = SequenceWindow::kSeparator;

  // Sequences of `shortest` to `longest` words, with tallies of at most about
  // `memory_bytes`; runs go to scratch files in `folder`.
  // REQUIRES: 1 <= shortest <= longest.
  SequenceCounter(int shortest, int longest, size_t memory_bytes, std::string folder);

  // Counts only the sequences `filter` lets through. REQUIRES: the filter is
  // settled and outlives the counter.
  void count_only(const SequenceFilter& filter) { filter_ = &filter; }

  // The words from here on are of input file `file`. REQUIRES: files come in
  // increasing order.
  void start_file(int32_t file);
  // The next word of the stream. REQUIRES: not empty, no 0 byte.
  // Only the sequences of this share from here on.
  void keep_to(Shard shard) { shard_ = shard; }

  void add_word(std::string_view word);
  // No sequence runs across this point (a line end, a sentence end).
  void break_sequence();

  // Every sequence counted, in key order, with its counts by file in file
  // order. Once only. Throws IoError.
  void merge(const CountRuns::KeySink& sink);

  // Runs written so far.
  size_t runs() const { return runs_.runs(); }

 private:
  struct Tally {
    uint64_t hash;
    uint32_t key;       // offset in keys_
    uint32_t length;
    int32_t file;       // the file counted last
    uint32_t earlier;   // the counts of earlier files in earlier_, latest first; kNone for none
    int64_t count;      // in `file`
  };
  struct Earlier {
    int32_t file;
    uint32_t next;
    int64_t count;
  };
  // A sequence met, counted a few sequences later (see add_word).
  struct Pending {
    uint64_t hash = 0;
    std::string key;
  };
  static constexpr size_t kPending = 16;
  static constexpr uint32_t kNone = 0xffffffffu;
  // A slot: the high half of its tally's hash, and the tally's index.
  static constexpr uint64_t kTagMask = 0xffffffff00000000ull;
  static constexpr uint64_t kEmptySlot = ~uint64_t{0};

  void take(const Pending& pending);
  // Counts every sequence still pending.
  void flush();
  void count(std::string_view key, uint64_t hash);
  // The bytes the table would take with one more tally of key_bytes.
  size_t memory_after(size_t key_bytes) const;
  void grow();
  // Every tally in key order, with its counts by file in file order.
  void sorted(const CountRuns::KeySink& sink) const;
  void clear_tallies();
  // Writes the tallies as a run and starts afresh.
  void spill();
  std::string_view key_of(const Tally& tally) const { return std::string_view(keys_).substr(tally.key, tally.length); }

  const int shortest_;
  const int longest_;
  const size_t memory_bytes_;
  int32_t file_ = 0;
  SequenceWindow window_;
  Shard shard_;
  const SequenceFilter* filter_ = nullptr;
  std::array<Pending, kPending> pending_;
  size_t pending_count_ = 0;
  // The table: slots_ index tallies_ by hash.
  std::vector<uint64_t> slots_;
  std::vector<Tally> tallies_;
  std::vector<Earlier> earlier_;
  std::string keys_;
  CountRuns runs_;
};

}  // namespace brixtel
