// An item's counts per input file, holding only the files it occurred in:
// most items occur in a few of a run's files, so a run's figures stay small
// however many files it reads. The counts lie in the run's figures
// (RunFigures::keep_counts), which outlive them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "store/FileCounts.h"

namespace brixtel {

class FileCounts {
 public:
  FileCounts() = default;
  // Counts over `files` input files: `found`, the files with a count (from
  // 1, in increasing order, none above files, no count 0).
  FileCounts(int32_t files, std::span<const FileCount> found) : files_(files), found_(found) {}

  // The number of input files the counts cover.
  int32_t files() const { return files_; }
  // The files with a count, in file order.
  std::span<const FileCount> found() const { return found_; }
  // The number of files with a count.
  int64_t range() const { return static_cast<int64_t>(found_.size()); }
  // The counts of every file, 0 where none: file k's at k - 1.
  std::vector<int64_t> all() const;

 private:
  int32_t files_ = 0;
  std::span<const FileCount> found_;
};

}  // namespace brixtel
