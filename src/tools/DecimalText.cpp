/*
 * Parses by hand so that trailing text or an out-of-range value gives an empty result instead of
 * part of a number.
 */
#include "tools/DecimalText.h"

#include <limits>

namespace brixtel {

std::optional<int32_t> read_int32(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i == text.size()) return std::nullopt;
  constexpr int64_t kLimit = int64_t{std::numeric_limits<int32_t>::max()} + 1;  // magnitude of the minimum
  int64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    magnitude = magnitude * 10 + (text[i] - '0');
    // Tested after each digit, so magnitude cannot overflow however long the digit run is.
    // 2147483648 passes here, and the later test accepts it only with a minus sign.
    if (magnitude > kLimit) return std::nullopt;
  }
  const int64_t value = negative ? -magnitude : magnitude;
  if (value > std::numeric_limits<int32_t>::max()) return std::nullopt;
  return static_cast<int32_t>(value);
}

}  // namespace brixtel
