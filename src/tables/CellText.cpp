/*
 * Formats numbers through std::to_chars, which ignores the locale, and turns byte strings into
 * valid UTF-8. utf8_text asks is_utf8 first and re-encodes only a text that fails, byte by byte;
 * is_utf8 in turn leaves non-ASCII stretches to utf8_sequence.
 */
#include "tables/CellText.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>

namespace brixtel {

namespace {

// The length of the UTF-8 sequence starting at text[i], or 0 when none starts there.
size_t utf8_sequence(std::string_view text, size_t i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) return 1;
  size_t length = 0;
  uint32_t code = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    code = lead & 0x1Fu;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    code = lead & 0x0Fu;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    code = lead & 0x07u;
  } else {
    // A continuation byte (0x80 to 0xBF) or a byte of 0xF8 and above cannot start a sequence.
    return 0;
  }
  if (i + length > text.size()) return 0;
  for (size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(i + k) & 0x3Fu);
  }
  // Overlong forms, surrogates and values beyond U+10FFFF are not UTF-8.
  static constexpr uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  // The bytes C0 AF decode to 0x2F, which needs one byte, not two, and are refused as below 0x80.
  if (code < kSmallest[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return 0;
  return length;
}

}  // namespace

bool is_utf8(std::string_view text) {
  constexpr uint64_t kHighBits = 0x8080808080808080u;
  for (size_t i = 0; i < text.size();) {
    // Runs of ASCII, the common case, are passed eight bytes at a time.
    uint64_t eight = 0;
    if (i + sizeof eight <= text.size()) {
      std::memcpy(&eight, text.data() + i, sizeof eight);
      if ((eight & kHighBits) == 0) {
        i += sizeof eight;
        continue;
      }
    }
    const size_t length = utf8_sequence(text, i);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

char* decimal_chars(char* first, double value, int places) {
  char* const end = std::to_chars(first, first + kDecimalChars, value, std::chars_format::fixed, places).ptr;
  // -0.004 with two places comes out as "-0.00"; with nothing but zeros after the sign, the rest
  // moves one place left and the end with it. -0.01 keeps its sign.
  if (*first == '-' && std::all_of(first + 1, end, [](char c) { return c == '0' || c == '.'; })) {
    std::copy(first + 1, end, first);
    return end - 1;
  }
  return end;
}

std::string decimal_text(double value, int places) {
  char digits[kDecimalChars];
  return std::string(digits, decimal_chars(digits, value, places));
}

std::string utf8_text(std::string_view text) {
  if (is_utf8(text)) return std::string(text);
  std::string out;
  out.reserve(text.size() * 2);
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      out.push_back(c);
    } else {
      // A byte of 0x80 or more becomes two: 0xE9 splits into top bits 11 and low bits 101001,
      // giving C3 A9.
      out.push_back(static_cast<char>(0xC0 | (byte >> 6)));
      out.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
    }
  }
  return out;
}

}  // namespace brixtel
