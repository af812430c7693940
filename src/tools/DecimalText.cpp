/*
 * Reads a whole text as one signed 64-bit number, or gives nothing.
 */
#include "tools/DecimalText.h"

#include <charconv>

namespace brixtel {

std::optional<int64_t> read_int64(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  // from_chars takes a "-" but no "+".
  if (i + 1 < text.size() && text[i] == '+' && text[i + 1] != '-') ++i;
  int64_t value = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data() + i, end, value);
  // Digits alone are not enough: "12x" stops at the "x", short of the end, and is refused.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace brixtel
