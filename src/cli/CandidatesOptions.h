// The options of `brixtel candidates`, read from the command line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "candidates/Candidates.h"
#include "candidates/SaveCandidates.h"
#include "core/RunSettings.h"

namespace brixtel::cli {

struct CandidatesOptions {
  std::string root;  // --root as given; empty for the current folder
  int32_t lists = 3;
  RunSettings settings;  // the lists' switches, the tokenizer's and the tables' settings
  std::string out = "candidates";
  CandidateOptions candidates;
  CandidateOutputs outputs;
  std::vector<std::string> inputs;
};

// Throws UsageError.
CandidatesOptions parse_candidates_options(const std::vector<std::string>& args);

}  // namespace brixtel::cli
