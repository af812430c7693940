#include "figures/RunHits.h"

#include <algorithm>

namespace brixtel {

void RunHits::reset(size_t per_type) {
  per_type_ = per_type;
  files_.clear();
  by_type_.clear();
  by_number_.clear();
}

int32_t RunHits::add_file(const std::string& path) {
  files_.push_back(path);
  return static_cast<int32_t>(files_.size() - 1);
}

std::vector<Hit>& RunHits::hits_of(int32_t number, std::string_view type) {
  const auto index = static_cast<size_t>(number);
  if (index >= by_number_.size()) by_number_.resize(std::max(index + 1, 2 * by_number_.size()), nullptr);
  std::vector<Hit>*& hits = by_number_[index];
  if (hits == nullptr) hits = &by_type_.try_emplace(std::string(type)).first->second;
  return *hits;
}

const std::vector<Hit>& RunHits::of(std::string_view type) const {
  static const std::vector<Hit> kNone;
  const auto found = by_type_.find(type);
  return found == by_type_.end() ? kNone : found->second;
}

}  // namespace brixtel
