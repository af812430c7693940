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

bool RunHits::wants(std::string_view type) const {
  if (per_type_ == 0) return false;
  const auto found = by_type_.find(type);
  return found == by_type_.end() || found->second.size() < per_type_;
}

void RunHits::add(std::string_view type, const Hit& hit) {
  if (per_type_ == 0) return;
  auto found = by_type_.find(type);
  if (found == by_type_.end()) found = by_type_.emplace(std::string(type), std::vector<Hit>()).first;
  if (found->second.size() < per_type_) found->second.push_back(hit);
}

const std::vector<Hit>& RunHits::of(std::string_view type) const {
  static const std::vector<Hit> kNone;
  const auto found = by_type_.find(type);
  return found == by_type_.end() ? kNone : found->second;
}

}  // namespace brixtel
