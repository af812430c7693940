// Writing what a candidates run found: candidates.tsv (or .csv) in the
// tables folder of the result name, the workbook candidates.xlsx when asked,
// and a base list of the candidates no list holds. All files take their
// places together once every one is written, so a failure leaves each as it
// was.
#pragma once

#include <string>
#include <vector>

#include "candidates/Candidates.h"
#include "run/RunContext.h"

namespace brixtel {

struct CandidateOutputs {
  bool workbook = false;
  std::string as_list;  // the base list to write, "" for none
};

// The files save_candidates writes for result name ctx.G_SAVENAME.
std::vector<std::string> candidate_files(const RunContext& ctx, const CandidateOutputs& outputs);

// Throws IoError.
void save_candidates(RunContext& ctx, const CandidateFigures& figures, const CandidateOutputs& outputs);

}  // namespace brixtel
