// "Move/Copy Base Collocations": gathers the families of the base lists that
// pass a frequency filter into a target list file, optionally moving them out
// of their lists.
#pragma once

#include <string>

#include "app/RunContext.h"

namespace brixtel::copy_head_words {

enum class Operator { greater_than, equal_to, less_than };

// The dialog's controls with their defaults.
struct CopyHeadWordsSettings {
  std::string FileCopyFrom = "*";              // "source file name"
  std::string FileCopyTo = "basecollo_user";   // "save file name"
  Operator op = Operator::equal_to;
  std::string FilterNum = "0";
  bool usefamilytotal = false;  // "Use Family Total"
  bool Copy_Words = false;      // "Copy Collocations"
  bool headwrds_only = false;   // "Head Collocations Only"
  bool appendtofile = true;     // "Append to file"
};

// The "OK" button. Throws IoError.
void COPYOKCLICK(RunContext& ctx, const CopyHeadWordsSettings& settings);

}  // namespace brixtel::copy_head_words
