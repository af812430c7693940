// The system's named constants and limits, and the four line-parsing
// operations that every reader of the family structure of a base list shares.
// Base list format: a head line, then its members indented by TAB, space or
// "*"; "#" in the first or second column marks a comment.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/MessageLog.h"
#include "scan/CharClasses.h"

namespace brixtel {

inline constexpr char HASH = '#';
inline constexpr char TAB = '\t';
inline constexpr char SPACE = ' ';
inline constexpr char STAR = '*';
inline constexpr char HYPHEN = '-';
inline constexpr char QUOTE = '\'';
inline constexpr char COMMA = ',';
inline constexpr char DOT = '.';
inline constexpr char RETURN = '\r';
inline constexpr std::string_view EXTENSION = ".txt";      // extension of list files
inline constexpr std::string_view RES_STRING = "_collo.";  // marks a result file name
inline constexpr char START_CHR = 'a';   // first initial letter with a tree
inline constexpr char FINISH_CHR = 'z';  // last initial letter with a tree
inline constexpr int32_t MAX_FILES_NUM = 256;   // input files of one run; per-file counts of an item
inline constexpr int32_t STOP_WRD = 257;        // list number reserved for stop words
inline constexpr int32_t NOT_BASE_WRD = 258;    // list number of a found type no list claims
inline constexpr int32_t OFFSET = 100;          // family records carry list number x OFFSET
inline constexpr int32_t MAX_WRD_LENGTH = 255;  // longest collocation text
inline constexpr int32_t CACHE_PTR_LEN = 9;     // highest block index of the node cache
inline constexpr int32_t CACHE_ARRAY_LEN = 5499;  // highest slot index of a cache block
inline constexpr int32_t SPACING = 30;          // text column of the type tables
inline constexpr int32_t MAX_LINES = 650000;    // lines of one input file the job table holds
inline constexpr int32_t G_MAXTHREAD = 1000;
inline constexpr int32_t G_BLOCKSIZE = 1000;    // a progress line every so many input lines

// The lines of one list as its caller prepared them, and what parsing needs.
struct ParseInput {
  const std::vector<std::string>& BASELINES;
  const G_VALID_CHARS_TYPE& G_VALID_CHARS;
  MessageLog& log;
};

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
