// Dense numbers for distinct byte strings: the first text added is 0, the
// next new one 1, and so on. The texts are kept in one buffer and found
// through an open-addressing table of their numbers, so that the many short
// words of a forms source or a list cost no allocation each and a lookup is
// mostly one probe.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brixtel {

class TextIds {
 public:
  static constexpr uint32_t kNone = UINT32_MAX;

  // The number of text, kNone when it was never added.
  uint32_t find(std::string_view text) const;
  // The number of text, added when new; true when it was.
  std::pair<uint32_t, bool> add(std::string_view text);

  std::string_view text(uint32_t id) const { return std::string_view(bytes_).substr(texts_[id].offset, texts_[id].length); }
  uint32_t size() const { return static_cast<uint32_t>(texts_.size()); }
  void clear();

 private:
  struct Text {
    uint64_t hash;
    uint32_t offset;
    uint32_t length;
  };
  static uint64_t hash_of(std::string_view text);
  // Where text's number is in slots_, or the empty slot where it would go.
  size_t slot_of(std::string_view text, uint64_t hash) const;
  void grow();

  std::string bytes_;
  std::vector<Text> texts_;
  std::vector<uint32_t> slots_ = std::vector<uint32_t>(64, kNone);  // numbers; a power of two in size
};

}  // namespace brixtel
