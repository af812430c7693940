// How much of the corpus each active list covers: an occurrence covers as
// many running words as its collocation has words. Worked out from the run's
// figures for the summary and files tables and the log's coverage line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "run/RunContext.h"

namespace brixtel {

struct ListCoverage {
  int32_t list = 0;
  int64_t tokens = 0;                  // occurrences of the list's types
  int64_t covered = 0;                 // running words they cover
  std::vector<int64_t> covered_by_file;  // the same per input file
};

// The active lists in list order.
std::vector<ListCoverage> list_coverage(const RunContext& ctx);

// The active lists in list order, from the run's counters: tokens and running
// words covered, without the per-file counts (which only the figures hold).
std::vector<ListCoverage> counted_coverage(const RunContext& ctx);

// The running words of all input files of the run.
int64_t corpus_words(const RunFigures& figures);

// "Coverage: list 1 12.41 %, lists 1-2 15.02 % of 473,071 running words".
// Lists that are not consecutive are joined by "+" ("lists 1+3").
std::string coverage_line(const std::vector<ListCoverage>& coverage, int64_t words);

}  // namespace brixtel
