// The two readings of a candidates run over its input files, as one run's
// progress (the per-file bar and the run's line over both). The first hands
// each word on as its word_hash() and its text; the second hands on the
// number of each frequent word and a break for every other one. Where the
// first reading's codes fit in the memory given, the second takes them from
// memory; else it reads the files again, and a file that changed since the
// first would give counts of neither text: it fails the run.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "candidates/CorpusWords.h"
#include "candidates/FrequentWords.h"
#include "candidates/KeptCodes.h"
#include "candidates/ParallelWords.h"
#include "io/FileStamp.h"
#include "run/RunContext.h"

namespace brixtel {

class CorpusReadings {
 public:
  // The first reading's codes are kept in up to `keep_bytes`. REQUIRES:
  // ctx.G_VALID_CHARS is filled; ctx and files outlive this.
  CorpusReadings(RunContext& ctx, const std::vector<std::string>& files, size_t keep_bytes);

  // Hands each word's word_hash() and text to the sinks, on their threads.
  // Returns each file's running words, as a profile counts them, and logs
  // them. Throws IoError, StopReached.
  std::vector<int64_t> first(const std::vector<CountingSink*>& sinks);
  // The bytes the first reading's codes take, 0 when they were not kept.
  size_t kept_bytes() const { return kept_.held() ? kept_.bytes() : 0; }
  // The second reading reads the files again: for words that share a hash.
  void let_go_of_kept() { kept_.drop(); }
  // Hands each word's number in `frequent`, or kBreak, to the sinks. Throws
  // IoError (a file changed since the first reading), StopReached.
  // REQUIRES: with codes kept, no two words of the corpus share a hash.
  void second(const std::vector<CountingSink*>& sinks, const FrequentWords& frequent);

 private:
  // The second reading from the codes kept.
  void second_from_memory(ParallelWords& out, const FrequentWords& frequent);
  // Reads every file into `feed`, which hands on to `out`.
  std::vector<int64_t> read_files(int reading, ParallelWords& out, WordSink& feed);
  // The per-file bar and the whole run's line: file `file` of reading
  // `reading` (from 0) is read through `fraction`. The line names the file
  // and its bytes as in one reading of the list.
  void advance(int reading, size_t file, double fraction);
  // Throws IoError when file `file` is not as the first reading found it.
  void check_unchanged(size_t file) const;

  RunContext& ctx_;
  const std::vector<std::string>& files_;
  KeptCodes kept_;
  std::vector<std::optional<FileStamp>> stamps_;  // as the first reading began each file
  int percent_ = -1;  // the per-file bar's last
};

}  // namespace brixtel
