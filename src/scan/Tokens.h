// The word tokens of one input line, with the TextHash hash of each, kept in
// one reusable byte buffer so that a line costs no allocation once the buffers
// have grown. A token may be empty; none is longer than MAX_WRD_LENGTH.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brixtel {

class Tokens {
 public:
  void clear() {
    bytes_.clear();
    tokens_.clear();
  }
  void add(std::string_view text, uint64_t hash) {
    tokens_.push_back(Token{static_cast<uint32_t>(bytes_.size()), static_cast<uint32_t>(text.size()), hash});
    bytes_.append(text);
  }

  size_t size() const { return tokens_.size(); }
  std::string_view text(size_t i) const {
    return std::string_view(bytes_).substr(tokens_[i].offset, tokens_[i].length);
  }
  uint64_t hash(size_t i) const { return tokens_[i].hash; }

 private:
  struct Token {
    uint32_t offset;
    uint32_t length;
    uint64_t hash;
  };
  std::string bytes_;
  std::vector<Token> tokens_;
};

}  // namespace brixtel
