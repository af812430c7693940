// The four line-parsing operations that every reader of the family structure
// of a base list shares (the named constants are in core/Constants.h).
// Base list format: a head line, then its members indented by TAB, space or
// "*"; "#" in the first or second column marks a comment.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Constants.h"
#include "core/MessageLog.h"
#include "scan/CharClasses.h"

namespace brixtel {

// The lines of one list as its caller prepared them, and what parsing needs.
struct ParseInput {
  const std::vector<std::string>& BASELINES;
  const G_VALID_CHARS_TYPE& G_VALID_CHARS;
  MessageLog& log;
  // The line number in the file of each line, when blank lines were left
  // out (read_list_lines); else a line's number is its place.
  const std::vector<int32_t>* numbers = nullptr;

  // The number in the file of line LINENUM (from 1) of BASELINES.
  int32_t file_line(int32_t LINENUM) const {
    const auto at = static_cast<size_t>(LINENUM - 1);
    return numbers != nullptr && LINENUM > 0 && at < numbers->size() ? (*numbers)[at] : LINENUM;
  }
};

// "#" in the first or second column.
bool is_comment(const std::string& line);

// One line to collocation text and count. Positions INDEX to FINISH are
// 1-based; WTAB tells a member line; LINENUM is the line's number for the
// log. COUNT is left unchanged when no text is found. A bad count (not a
// number, or negative) is reported through log and becomes 0. A count too
// large for 64 bits is reported with its line number and reads as the
// largest count; COUNT_TOO_LARGE, when given, tells it, so that an update
// can leave such a line as it is.
bool GOT_BASE_WRD(const std::string& LINE, std::string& WRD, int64_t& COUNT, bool& WTAB, int32_t LINENUM,
                  int32_t INDEX, int32_t FINISH, const G_VALID_CHARS_TYPE& G_VALID_CHARS, MessageLog& log,
                  bool* COUNT_TOO_LARGE = nullptr);

// The log's report of a number on list line LINENUM too large to keep.
// what: the entry ("Entry: make progress").
void report_too_large(MessageLog& log, std::string_view what, int32_t LINENUM, std::string_view digits);

// Advances LINENUM past the next head line with a collocation text.
bool GOT_HEAD_WRD(const ParseInput& in, int32_t& LINENUM, std::string& WRD, int64_t& COUNT);

// Advances LINENUM past the next member of the current family; false at a
// head line (LINENUM left on it) or at the end.
bool GOT_MEMBER_WRD(const ParseInput& in, int32_t& LINENUM, std::string& WRD, int64_t& COUNT);

// Advances LINENUM past the members and comments of the current family.
void SKIP_MEMBERS(const std::vector<std::string>& BASELINES, int32_t& LINENUM);

}  // namespace brixtel
