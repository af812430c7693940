// The word tokens of one input line, with the TextHash hash of each, kept in
// one reusable byte buffer so that a line costs no allocation once the buffers
// have grown. A token may be empty; none is longer than MAX_WRD_LENGTH. Each
// token also keeps where it lies in the line the tokenizer split: the bytes
// from its first kept byte to just after its last (for a line split in
// parts, counted on from part to part, modulo 2^32).
#pragma once

#include <cstddef>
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
  void add(std::string_view text, uint64_t hash, uint32_t begin, uint32_t end) {
    tokens_.push_back(
        Token{static_cast<uint32_t>(bytes_.size()), static_cast<uint32_t>(text.size()), begin, end, hash});
    bytes_.append(text);
  }
  // Drops the first count tokens.
  void drop_front(size_t count) {
    if (count == 0) return;
    if (count >= tokens_.size()) {
      clear();
      return;
    }
    const uint32_t dropped = tokens_[count].offset;
    bytes_.erase(0, dropped);
    tokens_.erase(tokens_.begin(), tokens_.begin() + static_cast<std::ptrdiff_t>(count));
    for (Token& token : tokens_) token.offset -= dropped;
  }

  size_t size() const { return tokens_.size(); }
  std::string_view text(size_t i) const {
    return std::string_view(bytes_).substr(tokens_[i].offset, tokens_[i].length);
  }
  uint64_t hash(size_t i) const { return tokens_[i].hash; }
  uint32_t begin(size_t i) const { return tokens_[i].begin; }
  uint32_t end(size_t i) const { return tokens_[i].end; }

 private:
  struct Token {
    uint32_t offset;
    uint32_t length;
    uint32_t begin;  // in the line split
    uint32_t end;
    uint64_t hash;
  };
  std::string bytes_;
  std::vector<Token> tokens_;
};

}  // namespace brixtel
