// Cells as text for the delimited tables: numbers in plain digits with "."
// as the decimal point whatever the locale, texts in UTF-8.
#pragma once

#include <string>
#include <string_view>

#include "tables/Table.h"

namespace brixtel {

// The value with `places` decimals ("12.41").
std::string decimal_text(double value, int places);

// The text itself when it is valid UTF-8; else its bytes read as Latin-1.
std::string utf8_text(std::string_view text);

// The cell's text before any quoting or escaping.
std::string cell_text(const Cell& cell);

}  // namespace brixtel
