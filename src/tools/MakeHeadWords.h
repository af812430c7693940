// "Make Head Collocation List": writes the head collocations of one list, each
// with its count, to another file.
#pragma once

#include <string>

#include "app/RunContext.h"

namespace brixtel::make_head_words {

// The dialog's controls with their defaults.
struct MakeHeadWordsSettings {
  std::string FileCopyFrom = "baseCollo1";
  std::string FileCopyTo = "headCollo";
};

// The "OK" button. Throws IoError.
void COPYOKCLICK(RunContext& ctx, const MakeHeadWordsSettings& settings);

}  // namespace brixtel::make_head_words
