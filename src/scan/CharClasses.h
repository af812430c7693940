// Character classes: which bytes build words, separate them or close a
// sentence. The table comes from the letter settings file "tolvane.txt" in
// G_ROOT or, without it, from the defaults of the build's tokenizer dialect.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/RunSettings.h"

namespace brixtel {

// The class byte of each character code. Codes 1 to 122 have a settable
// entry; code 0 and codes 123 to 255 are always class 0.
//
// With Unicode text on, text is UTF-8 and every character above 127 has a
// class too: the one the settings file gives it, else 2 for letters and
// combining marks, 1 for decimal digits, 9 for the sentence terminals of
// every script, 3 for other punctuation, symbols and spaces, 0 for the rest.
// Without a settings file the ASCII punctuation and symbols the defaults
// leave at 0 are class 3 then too.
struct G_VALID_CHARS_TYPE {
  std::array<uint8_t, 256> classes{};
  bool unicode = false;
  std::unordered_map<char32_t, uint8_t> named;  // characters above 127 the settings file names
  // class_of() of every character below U+10000, looked up once when the
  // table is filled; empty with Unicode text off.
  std::vector<uint8_t> plane0;

  uint8_t operator[](unsigned char code) const { return classes[code]; }
  uint8_t operator[](char code) const { return classes[static_cast<unsigned char>(code)]; }

  // The class of a character above 127. REQUIRES: unicode.
  uint8_t class_of(char32_t c) const;
  // The class of the character that starts at text[pos] and its length in
  // bytes: always one byte with Unicode text off. An invalid sequence is
  // one byte of class 0.
  uint8_t class_at(std::string_view text, size_t pos, size_t& length) const;
};

// Fills the table from G_ROOT + "tolvane.txt" when that file exists (matched
// ignoring case), otherwise with the defaults of the dialect. With Unicode
// text on, the file is decoded and a line may name any character. Throws
// IoError when the file exists but cannot be read.
void CUSTOMISELETTERS(G_VALID_CHARS_TYPE& G_VALID_CHARS, const std::string& G_ROOT, Dialect dialect,
                      const TextReading& reading = {});

}  // namespace brixtel
