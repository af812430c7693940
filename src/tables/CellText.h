// Cells as text for the delimited tables: numbers in plain digits with "."
// as the decimal point whatever the locale, texts in UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace brixtel {

// The most characters decimal_chars writes.
inline constexpr size_t kDecimalChars = 64;

// Writes the value with `places` decimals ("12.41") from `first`, which has
// room for kDecimalChars; returns the end. A value that rounds to zero has no
// sign.
char* decimal_chars(char* first, double value, int places);

// The same as a string.
std::string decimal_text(double value, int places);

bool is_utf8(std::string_view text);

// The text itself when it is valid UTF-8; else its bytes read as Latin-1.
std::string utf8_text(std::string_view text);

}  // namespace brixtel
