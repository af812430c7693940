/*
 * Stateless helpers that test, change or format short texts byte by byte, by fixed code ranges and
 * without a locale. What trim returns is a view into the caller's text, so it must not outlive
 * that text.
 */
#include "io/Text.h"

#include <cstring>

namespace brixtel {

bool is_ascii(std::string_view text) {
  constexpr uint64_t kHighBits = 0x8080808080808080u;
  const char* p = text.data();
  size_t left = text.size();
  for (; left >= 32; p += 32, left -= 32) {
    uint64_t words[4];
    std::memcpy(words, p, sizeof words);
    // A byte of 128 or more has its top bit set, and the OR keeps it, so one test covers all 32
    // bytes.
    if ((words[0] | words[1] | words[2] | words[3]) & kHighBits) return false;
  }
  uint8_t high = 0;
  for (; left > 0; ++p, --left) high |= static_cast<uint8_t>(*p);
  return high < 0x80;
}

void lower_in_place(std::string& text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
}

std::string to_lower(std::string_view text) {
  std::string out(text);
  lower_in_place(out);
  return out;
}

std::string_view trim(std::string_view text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && static_cast<unsigned char>(text[begin]) <= 32) ++begin;
  while (end > begin && static_cast<unsigned char>(text[end - 1]) <= 32) --end;
  return text.substr(begin, end - begin);
}

std::string format_grouped(int64_t value) {
  const bool negative = value < 0;
  // Negating as unsigned also covers the smallest int64_t, whose magnitude 9223372036854775808 has
  // no signed form.
  const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  const std::string digits = std::to_string(magnitude);
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes where a multiple of three digits is left: 1234567 gets one at i = 1 and one at
    // i = 4, giving 1,234,567.
    if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
    out.push_back(digits[i]);
  }
  return negative ? "-" + out : out;
}

std::string pad_left(int64_t value, int width) {
  std::string text = std::to_string(value);
  if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<size_t>(width) - text.size(), ' ');
  return text;
}

}  // namespace brixtel
