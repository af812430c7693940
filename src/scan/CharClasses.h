// Character classes: which bytes build words, separate them or close a
// sentence. The table comes from the letter settings file "tolvane.txt" in
// G_ROOT or, without it, from the defaults of the build's tokenizer dialect.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/RunSettings.h"

namespace brixtel {

// The class byte of each character code. Codes 1 to 122 have a settable
// entry; code 0 and codes 123 to 255 are always class 0.
struct G_VALID_CHARS_TYPE {
  std::array<uint8_t, 256> classes{};
  uint8_t operator[](unsigned char code) const { return classes[code]; }
  uint8_t operator[](char code) const { return classes[static_cast<unsigned char>(code)]; }
};

// Fills the table from G_ROOT + "tolvane.txt" when that file exists (matched
// ignoring case), otherwise with the defaults of the dialect. Throws IoError
// when the file exists but cannot be read.
void CUSTOMISELETTERS(G_VALID_CHARS_TYPE& G_VALID_CHARS, const std::string& G_ROOT, Dialect dialect);

}  // namespace brixtel
