// The run state a profiling run shares: the flags record, the counters record
// and the run globals. Plain data; SETUPRUN resets it at every run start.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Constants.h"

namespace brixtel {

struct FLAGS_REC {
  bool ABORT = false;          // the run stops; no further file, no report
  bool AUTO = false;
  bool SKIP_MEMBER = false;
  bool SKIP_WRD = false;
  bool FAMILY_LIST = false;    // the family lists are written
  bool BASELISTS = false;      // BASEONE or BASETWO or BASETHREE
  bool BASEONE = false;
  bool BASETWO = false;
  bool BASETHREE = false;
  bool WRITE_NUMBERS = false;  // number columns of item lines are written
  bool UPDATE_BASE = false;    // counts are written back into the lists
  bool ZERO_BASE = false;      // the write-back replaces the stored counts
};

// Per-list counters, indexed 1 to NOT_BASE_WRD by list number. 64-bit: the
// token totals sum the occurrences of a whole corpus.
struct COUNT_ARRAY {
  std::array<int64_t, NOT_BASE_WRD> values{};
  int64_t& operator[](int32_t list) { return values[static_cast<size_t>(list - 1)]; }
  int64_t operator[](int32_t list) const { return values[static_cast<size_t>(list - 1)]; }
};

struct COUNTERS_REC {
  COUNT_ARRAY BASE_TYPE_FOUND;
  int64_t TYPE_TOTAL = 0;
  COUNT_ARRAY BASE_FAM_FOUND;
  int64_t FAMILY_TOTAL = 0;
  COUNT_ARRAY BASE_TOKEN_TOTAL;
  COUNT_ARRAY BASE_WORDS_COVERED;  // running words list I's occurrences cover, for the coverage line
  int64_t TOTAL_COUNT = 0;
  int64_t EXCEPTION_COUNT = 0;
  int64_t EXCEPTION_UNIQUE = 0;
  COUNT_ARRAY BASE_TYPE_INPUT;
  COUNT_ARRAY BASE_FAM_INPUT;
  int64_t WRDS_IN_TREE = 0;
};

// Items occurring in exactly N input files, N from 1 to the number of input
// files; grows as the tally reaches higher N.
struct RANGE_ARRAY_TYPE {
  std::vector<int32_t> values;
  int32_t& operator[](int32_t files) {
    const auto index = static_cast<size_t>(files - 1);
    if (index >= values.size()) values.resize(std::max<size_t>(index + 1, MAX_FILES_NUM));
    return values[index];
  }
  int32_t operator[](int32_t files) const {
    const auto index = static_cast<size_t>(files - 1);
    return index < values.size() ? values[index] : 0;
  }
};

struct RunState {
  FLAGS_REC FLAGS;
  COUNTERS_REC COUNTERS;
  int32_t G_FILENUM = 0;     // input files taken so far; the current file's number
  int32_t START_TIME = 0;    // seconds since midnight at the button press
  int32_t FINISH_TIME = 0;   // elapsed seconds, worked out by the report
  // The run's totals: 64-bit, a corpus may hold more than 2^31 words.
  int64_t WHOLE_LINES = 0;
  int64_t WHOLE_WORDS = 0;
  int64_t WHOLE_COLLOS = 0;
  // With Unicode text off: the words read that held bytes above 127, and
  // the first of them as written (in UTF-8, bytes that are not read as
  // Windows-1252), for the warning at the run's end.
  int64_t non_ascii_words = 0;
  std::string non_ascii_example;
  RANGE_ARRAY_TYPE TYPE_RANGE_ARRAY;
  RANGE_ARRAY_TYPE FAM_RANGE_ARRAY;
  int32_t WRD_LIST_PTR = -1;  // passed to the list loader and updater, unused by them
  int32_t SORT_PTR = -1;
};

}  // namespace brixtel
