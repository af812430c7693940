// The guard on a run's outputs: no result file (one per input in batch
// mode), tables folder or file, or concordance file may be, or be found as,
// a file the run reads, writes or keeps: an input, a reference file, a base
// list, the letter settings file, a backup of a list, a scratch file, or
// another output of the run; nor may the concordance file be an existing
// file that is not a concordance. Both front ends check it before a run
// writes anything.
#pragma once

#include <string>
#include <vector>

#include "run/RunContext.h"

namespace brixtel {

// The refusal's text ("The concordance file X is the base list Y") for the
// first output of the run in ctx over inputs that is one of those files;
// "" when none is. Two names are one file when they lead to one file (links
// followed), and also when they name one entry of a folder whichever letter
// case they use, as the lists are looked up, whether or not it exists yet:
// an output spelt "basecollo1.txt" in the lists' folder is list 1.
// Only inputs that are regular files count, and in batch mode only they
// have result files. The results are ctx.G_SAVENAME, or in batch mode one
// beside each input.
std::string output_clash(const RunContext& ctx, const std::vector<std::string>& inputs);

// The same check for the files another command writes from the inputs and
// the lists of ctx ("The output file X is ..."): outputs, in their order. It
// may write a list that it does not read (beyond ctx.G_BASEWRDMAX).
std::string files_clash(const RunContext& ctx, const std::vector<std::string>& outputs,
                        const std::vector<std::string>& inputs);

}  // namespace brixtel
