// UTF-16 files for tests: code units written in either byte order, with or
// without the byte-order mark that names it.
#pragma once

#include <string>
#include <string_view>

namespace brixtel::test {

inline std::string utf16_bytes(std::u16string_view units, bool big_endian, bool marked = true) {
  std::string bytes = !marked ? "" : big_endian ? "\xFE\xFF" : "\xFF\xFE";
  for (const char16_t unit : units) {
    const auto high = static_cast<char>(unit >> 8);
    const auto low = static_cast<char>(unit & 0xFF);
    bytes.push_back(big_endian ? high : low);
    bytes.push_back(big_endian ? low : high);
  }
  return bytes;
}

}  // namespace brixtel::test
