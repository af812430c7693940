// Values kept in blocks that never move, so that views into them stay valid
// however many more are added. A run's figures keep their texts and per-file
// counts here: tens of thousands of small allocations become a few large ones.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

namespace brixtel {

template <class T>
class StablePool {
 public:
  // Copies values into the pool and returns where they now lie.
  std::span<const T> keep(std::span<const T> values) {
    if (values.empty()) return {};
    if (free_ < values.size()) {
      const size_t size = std::max(kBlockValues, values.size());
      blocks_.push_back(std::unique_ptr<T[]>(new T[size]));
      next_ = blocks_.back().get();
      free_ = size;
    }
    T* const at = next_;
    std::copy(values.begin(), values.end(), at);
    next_ += values.size();
    free_ -= values.size();
    return {at, values.size()};
  }

  // Forgets every value; views into the pool become invalid.
  void clear() {
    blocks_.clear();
    next_ = nullptr;
    free_ = 0;
  }

 private:
  static constexpr size_t kBlockValues = std::max<size_t>(1, (size_t{256} << 10) / sizeof(T));

  std::vector<std::unique_ptr<T[]>> blocks_;
  T* next_ = nullptr;  // the first free value of the last block
  size_t free_ = 0;
};

}  // namespace brixtel
