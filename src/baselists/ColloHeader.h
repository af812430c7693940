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
};

// "#" in the first or second column.
bool is_comment(const std::string& line);

// One line to collocation text and count. Positions INDEX to FINISH are
// 1-based; WTAB tells a member line. COUNT is left unchanged when no text is
// found. A bad count is reported through log and becomes 0.
bool GOT_BASE_WRD(const std::string& LINE, std::string& WRD, int32_t& COUNT, bool& WTAB, int32_t LINENUM,
                  int32_t INDEX, int32_t FINISH, const G_VALID_CHARS_TYPE& G_VALID_CHARS, MessageLog& log);

// Advances LINENUM past the next head line with a collocation text.
bool GOT_HEAD_WRD(const ParseInput& in, int32_t& LINENUM, std::string& WRD, int32_t& COUNT);

// Advances LINENUM past the next member of the current family; false at a
// head line (LINENUM left on it) or at the end.
bool GOT_MEMBER_WRD(const ParseInput& in, int32_t& LINENUM, std::string& WRD, int32_t& COUNT);

// Advances LINENUM past the members and comments of the current family.
void SKIP_MEMBERS(const std::vector<std::string>& BASELINES, int32_t& LINENUM);

}  // namespace brixtel
