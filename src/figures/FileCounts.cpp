/*
 * Spreads the sparse counts over one slot per file: 4 files with 7 in file 3 give 0, 0, 7, 0.
 */
#include "figures/FileCounts.h"

namespace brixtel {

std::vector<int64_t> FileCounts::all() const {
  std::vector<int64_t> counts(static_cast<size_t>(files_));
  for (const FileCount& in : found_) counts[static_cast<size_t>(in.file - 1)] = in.count;
  return counts;
}

}  // namespace brixtel
