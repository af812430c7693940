#include "figures/FileCounts.h"

namespace brixtel {

std::vector<int64_t> FileCounts::all() const {
  std::vector<int64_t> counts(static_cast<size_t>(files_));
  for (const InFile& in : found_) counts[static_cast<size_t>(in.file)] = in.count;
  return counts;
}

}  // namespace brixtel
