// "Make Head Collocation List": writes the head collocations of one list, each
// with its count, to another file. Reads the list with rules of its own, not
// with the family parsing of the base lists; the list is never changed.
#pragma once

#include <string>
#include <string_view>

#include "run/RunContext.h"
#include "tools/ListText.h"

namespace brixtel::make_head_words {

// The dialog's controls with their defaults.
struct MakeHeadWordsSettings {
  std::string FileCopyFrom = "baseCollo1";
  std::string FileCopyTo = "headCollo";
};

// One list line as the head list reads it.
struct ParsedLine {
  std::string WRD;         // collocation, one space, count digits; at most 255 characters
  bool GOOD_LINE = false;  // the line holds a letter "a" to "z" (after lower-casing)
  bool MEMBER = false;     // the line starts with a TAB, a space or "*"
};

ParsedLine PARSE_BASE_LINE(std::string_view LINE, const ListText& text = ListText());

// The count digits of a line: the digits after its last letter, in order.
std::string GETFREQ(std::string_view S, const ListText& text = ListText());

// The "OK" button: appends the heads of G_ROOT + FileCopyFrom + ".txt" to
// G_ROOT + FileCopyTo + ".txt" (created when missing), which is replaced
// whole by its old content and the heads. Refuses, with ABORT set, a target
// that is the list itself and a folder whose lists another command is
// changing (run/ListsLock.h). A stop request (tools/StoppableTool.h) before
// the target is replaced leaves it as it was. Throws IoError.
void COPYOKCLICK(RunContext& ctx, const MakeHeadWordsSettings& settings);

}  // namespace brixtel::make_head_words
