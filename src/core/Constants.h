// The system's named constants and limits: the characters of the list format,
// the run's limits and the node cache's dimensions. Every layer may use them.
#pragma once

#include <cstdint>
#include <string_view>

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
inline constexpr int32_t MAX_FILES_NUM = 256;   // per-file count slots of a stored item record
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

}  // namespace brixtel
