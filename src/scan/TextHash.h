// A polynomial hash of byte strings that extends by concatenation in constant
// time: hash(a + b) = hash(a) * B^|b| + hash(b). The search set and the line
// matcher share it, so the matcher can hash a candidate built from tokens
// without hashing its bytes again.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace brixtel {

inline constexpr uint64_t kHashBase = 0x100000001B3ULL;

// Hashes of text are computed modulo 2^64; each byte enters as its value + 1
// so that a NUL byte still changes the hash.
constexpr uint64_t hash_byte(uint64_t hash, unsigned char byte) { return hash * kHashBase + byte + 1u; }

constexpr uint64_t hash_text(uint64_t hash, std::string_view text) {
  for (char c : text) hash = hash_byte(hash, static_cast<unsigned char>(c));
  return hash;
}

// B^n for n from 0 to 255, the lengths a token can have.
inline constexpr std::array<uint64_t, 256> kHashPowers = [] {
  std::array<uint64_t, 256> powers{};
  uint64_t p = 1;
  for (uint64_t& slot : powers) {
    slot = p;
    p *= kHashBase;
  }
  return powers;
}();

// The hash of prefix + " " + token, from the hashes of both parts.
// REQUIRES: token_length <= 255.
constexpr uint64_t hash_join(uint64_t prefix_hash, uint64_t token_hash, size_t token_length) {
  return hash_byte(prefix_hash, ' ') * kHashPowers[token_length] + token_hash;
}

}  // namespace brixtel
