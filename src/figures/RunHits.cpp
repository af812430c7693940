#include "figures/RunHits.h"

namespace brixtel {

void RunHits::reset(size_t per_type) {
  per_type_ = per_type;
  files_.clear();
  by_type_.clear();
}

int32_t RunHits::add_file(const std::string& path) {
  files_.push_back(path);
  return static_cast<int32_t>(files_.size() - 1);
}

std::vector<Hit>& RunHits::hits_of(std::string_view type) {
  const auto found = by_type_.find(type);
  if (found != by_type_.end()) return found->second;
  return by_type_.emplace(std::string(type), std::vector<Hit>()).first->second;
}

const std::vector<Hit>& RunHits::of(std::string_view type) const {
  static const std::vector<Hit> kNone;
  const auto found = by_type_.find(type);
  return found == by_type_.end() ? kNone : found->second;
}

}  // namespace brixtel
