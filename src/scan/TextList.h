// A growing list of short texts kept in one byte buffer, so that collecting
// many of them costs no allocation per text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brixtel {

class TextList {
 public:
  void add(std::string_view text) {
    bytes_.append(text);
    ends_.push_back(static_cast<uint32_t>(bytes_.size()));
  }
  size_t size() const { return ends_.size(); }
  std::string_view operator[](size_t i) const {
    const uint32_t begin = i == 0 ? 0 : ends_[i - 1];
    return std::string_view(bytes_).substr(begin, ends_[i] - begin);
  }

 private:
  std::string bytes_;
  std::vector<uint32_t> ends_;
};

}  // namespace brixtel
