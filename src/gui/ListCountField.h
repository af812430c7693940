// BASEWRDNUMCHANGE's reading of the "Number of Basecollo Files" text: what a
// change of the text does to G_BASEWRDMAX.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "baselists/ColloHeader.h"

namespace brixtel {

// List numbers from OFFSET on would collide with the family numbers
// (list number x OFFSET) of the lists below them.
inline constexpr int32_t kMaxListCount = OFFSET - 1;

struct ListCountChange {
  enum class Kind {
    kKeep,    // empty, or not starting with a digit: the number stays
    kSet,     // value is the new G_BASEWRDMAX
    kRefuse,  // starts with a digit but is no usable number: error box, the number stays
  };
  Kind kind = Kind::kKeep;
  int32_t value = 0;
  std::string error;  // kRefuse: the text of the error box
};

ListCountChange read_list_count(std::string_view text);

}  // namespace brixtel
