#include "figures/RunHits.h"

#include <algorithm>

namespace brixtel {

void RunHits::reset(size_t per_type) {
  per_type_ = per_type;
  files_.clear();
  kept_.clear();
  named_.clear();
  texts_.clear();
  grouped_.clear();
  by_type_.clear();
}

int32_t RunHits::add_file(const std::string& path) {
  files_.push_back(path);
  return static_cast<int32_t>(files_.size() - 1);
}

void RunHits::keep(int32_t number, std::string_view text, bool first, const Hit& hit) {
  if (first) {
    named_.push_back(Named{number, texts_.size(), text.size()});
    texts_.append(text);
  }
  kept_.push_back(Kept{number, hit});
}

void RunHits::group() {
  if (kept_.empty()) return;
  // A counting sort by number keeps each type's hits in scan order.
  int32_t most = 0;
  for (const Kept& kept : kept_) most = std::max(most, kept.number);
  std::vector<size_t> start(static_cast<size_t>(most) + 2, 0);
  for (const Kept& kept : kept_) ++start[static_cast<size_t>(kept.number) + 1];
  for (size_t i = 1; i < start.size(); ++i) start[i] += start[i - 1];
  grouped_.resize(kept_.size());
  std::vector<size_t> next(start.begin(), start.end() - 1);
  for (const Kept& kept : kept_) grouped_[next[static_cast<size_t>(kept.number)]++] = kept.hit;
  by_type_.reserve(named_.size());
  for (const Named& named : named_) {
    const auto number = static_cast<size_t>(named.number);
    by_type_.emplace(std::string_view(texts_).substr(named.text_at, named.text_size),
                     Range{start[number], start[number + 1]});
  }
  kept_.clear();
  kept_.shrink_to_fit();
  named_.clear();
}

std::span<const Hit> RunHits::of(std::string_view type) const {
  const auto found = by_type_.find(type);
  if (found == by_type_.end()) return {};
  return std::span<const Hit>(grouped_).subspan(found->second.begin, found->second.end - found->second.begin);
}

}  // namespace brixtel
