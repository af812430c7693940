// The two readings of a candidates run over its input files, as one run's
// progress (the per-file bar and the run's line over both). The first counts
// the words and hands each on as its word_hash(); the second hands on the
// number of each frequent word and a break for every other one. A file that
// changes between the readings would give counts of neither text: it fails
// the run.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "candidates/CorpusWords.h"
#include "candidates/FrequentWords.h"
#include "candidates/ParallelWords.h"
#include "io/FileStamp.h"
#include "run/RunContext.h"

namespace brixtel {

class CorpusReadings {
 public:
  // REQUIRES: ctx.G_VALID_CHARS is filled; ctx and files outlive this.
  CorpusReadings(RunContext& ctx, const std::vector<std::string>& files);

  // Hands each word's word_hash() and text to the sinks, on their threads.
  // Returns each file's running words, as a profile counts them, and logs
  // them. Throws IoError, StopReached.
  std::vector<int64_t> first(const std::vector<CountingSink*>& sinks);
  // Hands each word's number in `frequent`, or kBreak, to the sinks. Throws
  // IoError (a file changed since the first reading), StopReached.
  void second(const std::vector<CountingSink*>& sinks, const FrequentWords& frequent);

 private:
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
  std::vector<std::optional<FileStamp>> stamps_;  // as the first reading began each file
  int percent_ = -1;  // the per-file bar's last
};

}  // namespace brixtel
