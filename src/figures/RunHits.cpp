/*
 * Collects hits in scan order, then lays them out in one array cut into a slice per node. of()
 * depends on the starts_ table that group() builds, and finds nothing between reset() and group().
 */
#include "figures/RunHits.h"

#include <algorithm>

namespace brixtel {

void RunHits::reset(size_t per_type) {
  per_type_ = per_type;
  files_.clear();
  kept_ = {};
  grouped_.clear();
  starts_.clear();
}

int32_t RunHits::add_file(const std::string& path) {
  files_.push_back(path);
  return static_cast<int32_t>(files_.size() - 1);
}

void RunHits::group() {
  // A counting sort by node keeps each type's hits in scan order.
  int32_t most = -1;
  for (const Kept& kept : kept_) most = std::max(most, kept.node);
  // Nodes 0, 2, 2 give the counts 0, 1, 0, 2 and the running sums 0, 1, 1, 3: node 2 owns places 1
  // and 2, node 1 none. Without hits one slot remains.
  starts_.assign(static_cast<size_t>(most) + 2, 0);
  for (const Kept& kept : kept_) ++starts_[static_cast<size_t>(kept.node) + 1];
  for (size_t i = 1; i < starts_.size(); ++i) starts_[i] += starts_[i - 1];
  grouped_.resize(kept_.size());
  std::vector<size_t> next(starts_.begin(), starts_.end() - 1);
  for (const Kept& kept : kept_) grouped_[next[static_cast<size_t>(kept.node)]++] = kept.hit;
  // kept_ is now empty, so a second group() would discard the grouped hits.
  kept_ = {};
}

std::span<const Hit> RunHits::of(int32_t node) const {
  if (node < 0 || static_cast<size_t>(node) + 1 >= starts_.size()) return {};
  const size_t begin = starts_[static_cast<size_t>(node)];
  return std::span<const Hit>(grouped_).subspan(begin, starts_[static_cast<size_t>(node) + 1] - begin);
}

}  // namespace brixtel
