// Reading a signed decimal number out of list text and dialog fields, with
// the one rule the list tools share for what counts as a number.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace brixtel {

// Optional spaces or TABs, an optional "+" or "-", one or more decimal digits
// and nothing after. Empty for any other text and for a value outside the
// 64-bit signed range.
std::optional<int64_t> read_int64(std::string_view text);

}  // namespace brixtel
