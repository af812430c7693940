// Sorted runs of counts on scratch files, and their merge: how sequences are
// counted in bounded memory. A counter that has filled its memory writes its
// tallies as one run, sorted by key, and starts afresh; at the end the runs
// are merged, so each key comes out once with its counts of every file. The
// scratch files are removed from their folder as soon as they are made, so
// nothing is left behind, however the program ends.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/StopRequest.h"

namespace brixtel {

// A key's count in one input file (files numbered from 0).
struct FileTally {
  int32_t file = 0;
  int64_t count = 0;
};

class CountRuns {
 public:
  // folder: where the scratch files are made ("" for the current folder).
  // stop, when given: the merges of runs look at it every few hundred keys
  // (throwing StopReached), as they may take long on a large corpus.
  explicit CountRuns(std::string folder, const StopRequest* stop = nullptr);
  ~CountRuns();
  CountRuns(const CountRuns&) = delete;
  CountRuns& operator=(const CountRuns&) = delete;

  // Starts a new run. Its records must come in key order (bytes compared
  // unsigned), a key's counts in file order. Throws IoError.
  void start_run();
  void add(std::string_view key, int32_t file, int64_t count);
  // Throws IoError, StopReached (when runs are merged to keep few).
  void end_run();

  // Runs ended so far, those merged into others included.
  size_t runs() const { return runs_ended_; }

  // Every key of every run, once, in key order, with its counts by file in
  // file order (the counts of one file in several runs added up). Runs must
  // have been made in file order. Leaves no run behind. Throws IoError,
  // StopReached.
  using KeySink = std::function<void(std::string_view key, std::span<const FileTally> counts)>;
  void merge(const KeySink& sink);

 private:
  class File;
  class Reader;

  // Merges runs [0, count) into one run in their place.
  void merge_front(size_t count);
  void merge_runs(std::vector<std::unique_ptr<File>> runs, const KeySink& sink);

  std::string folder_;
  const StopRequest* stop_;
  std::vector<std::unique_ptr<File>> runs_;
  std::unique_ptr<File> writing_;
  size_t runs_ended_ = 0;
};

}  // namespace brixtel
