// An item's counts per input file, holding only the files it occurred in:
// most items occur in a few of a run's files, so a run's figures stay small
// however many files it reads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace brixtel {

class FileCounts {
 public:
  struct InFile {
    int32_t file = 0;  // from 0, in file order
    int32_t count = 0;
  };

  FileCounts() = default;
  // Counts over `files` input files, none found yet.
  explicit FileCounts(int32_t files) : files_(files) {}

  // Adds the count of the next file that has one. REQUIRES: files in
  // increasing order, below the number of files, and count not 0.
  void add(int32_t file, int32_t count) { found_.push_back(InFile{file, count}); }

  // The number of input files the counts cover.
  int32_t files() const { return files_; }
  // The files with a count, in file order.
  const std::vector<InFile>& found() const { return found_; }
  // The number of files with a count.
  int64_t range() const { return static_cast<int64_t>(found_.size()); }
  // The counts of every file, 0 where none.
  std::vector<int64_t> all() const;

 private:
  int32_t files_ = 0;
  std::vector<InFile> found_;
};

}  // namespace brixtel
