// Counts every sequence of shortest to longest words of a word stream, input
// file by input file, in bounded memory: tallies are kept in a table of
// fixed budget, written out as a sorted run when it is full (CountRuns), and
// merged at the end. A sequence's key is its words joined by a 0 byte, which
// no word holds, so that a sequence sorts just before the longer ones it
// begins.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ngrams/CountRuns.h"

namespace brixtel {

class SequenceCounter {
 public:
  static constexpr char kSeparator = '\0';

  // Sequences of `shortest` to `longest` words, with tallies of at most about
  // `memory_bytes`; runs go to scratch files in `folder`.
  // REQUIRES: 1 <= shortest <= longest.
  SequenceCounter(int shortest, int longest, size_t memory_bytes, std::string folder);

  // The words from here on are of input file `file`. REQUIRES: files come in
  // increasing order.
  void start_file(int32_t file);
  // The next word of the stream. REQUIRES: not empty, no 0 byte.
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
  static constexpr uint32_t kNone = 0xffffffffu;

  void count(std::string_view key);
  // The bytes the table would take with one more tally of key_bytes.
  size_t memory_after(size_t key_bytes) const;
  void grow();
  void spill();
  std::string_view key_of(const Tally& tally) const { return std::string_view(keys_).substr(tally.key, tally.length); }

  const int shortest_;
  const int longest_;
  const size_t memory_bytes_;
  int32_t file_ = 0;
  // The current sequence's last words: their text, joined, and where each begins.
  std::string recent_;
  std::vector<uint32_t> starts_;
  // The table: slots_ index tallies_ (kNone for an empty slot), by hash.
  std::vector<uint32_t> slots_;
  std::vector<Tally> tallies_;
  std::vector<Earlier> earlier_;
  std::string keys_;
  CountRuns runs_;
};

}  // namespace brixtel
