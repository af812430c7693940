// Small text helpers shared by every module: 8-bit lower-casing, trimming of
// blanks and control characters, and the "#,#" number pattern.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace brixtel {

// Lower-cases A to Z only; every other byte is kept, so text in any 8-bit
// encoding (UTF-8 included) passes through unharmed.
std::string to_lower(std::string_view text);
void lower_in_place(std::string& text);

// True when every byte is below 128. Reads eight bytes at a time: text of
// ASCII alone takes the byte paths of Unicode text, so this runs on every
// line and file.
bool is_ascii(std::string_view text);

// Removes leading and trailing characters with codes up to 32.
std::string_view trim(std::string_view text);

// True when the text holds nothing but characters with codes up to 32.
inline bool is_blank(std::string_view text) { return trim(text).empty(); }

// A UTF-8 byte-order mark at the start of a text, which some editors write.
// Readers of lists, inputs and the letter settings skip it: it is no text.
inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
inline bool starts_with_bom(std::string_view text) { return text.substr(0, kUtf8Bom.size()) == kUtf8Bom; }
inline void drop_bom(std::string& text) {
  if (starts_with_bom(text)) text.erase(0, kUtf8Bom.size());
}

// The number pattern "#,#": digits grouped in threes with "," between groups;
// 0 is written "0", negative numbers with a leading "-".
std::string format_grouped(int64_t value);

// A decimal integer right-aligned in a field of width places; written in full
// when longer.
std::string pad_left(int64_t value, int width);

}  // namespace brixtel
